// The texts of prompts.js. A page loads the file of its own language.
var promptTexts = {
    missingValue: "Please enter a value.",
    badValue: "This is not a valid value: "
};
