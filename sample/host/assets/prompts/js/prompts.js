// What the logon and parameter forms expect of their host. A parameter's fields are named `name` and a suffix; how
// its value is spelled in the hidden field "promptex-" + `name` is for the host to choose.

var valuePatterns = {
    n: /^-?[\d.,\s]*\d$/,
    d: /^Date\(\d+(,\d+){2}\)$/,
    t: /^Time\(\d+(,\d+){2}\)$/,
    dt: /^DateTime\(\d+(,\d+){5}\)$/
};

// The readers below answer null, after telling the user, when something is missing or wrong.
function readBox(box, type) {
    if (box.value && (valuePatterns[type] || /./).test(box.value))
        return type == "text" ? JSON.stringify(box.value) : box.value;
    alert(box.value ? promptTexts.badValue + box.value : promptTexts.missingValue);
    box.focus();
    return null;
}

function readDiscrete(form, type, name) {
    return readBox(form[name + "DiscreteValue"], type);
}

// "[10;20)", with nothing on a side that has no bound.
function readRange(form, type, name) {
    const bound = side => form[name + "No" + side + "BoundCheck"].checked ? "" : readBox(form[name + side + "Bound"], type);
    const lower = bound("Lower");
    const upper = lower === null ? null : bound("Upper");
    if (upper === null)
        return null;
    return (lower && form[name + "LowerCheck"].checked ? "[" : "(") + lower + ";" +
           upper + (upper && form[name + "UpperCheck"].checked ? "]" : ")");
}

function readList(form, type, name) {
    const values = Array.from(form[name + "ListBox"].options, option => option.value);
    if (!values.length)
        alert(promptTexts.missingValue);
    return values.join(",") || null;
}

function setPromptValue(read, form, type, name) {
    const value = form[name + "NULL"]?.checked ? "NULL" : read(form, type, name);
    form["promptex-" + name].value = value ?? "";
    return value !== null;
}

function setPromptSingleValue(form, type, name) { return setPromptValue(readDiscrete, form, type, name); }
function setPromptRangeValue(form, type, name) { return setPromptValue(readRange, form, type, name); }
function setPromptMultipleValue(form, type, name) { return setPromptValue(readList, form, type, name); }

function addToListBox(form, name, value) {
    if (value !== null)
        form[name + "ListBox"].add(new Option(value, value));
}

function addPromptDiscreteValue(form, type, name) { addToListBox(form, name, readDiscrete(form, type, name)); }
function addPromptRangeValue(form, type, name) { addToListBox(form, name, readRange(form, type, name)); }

function removeFromListBox(form, name) {
    Array.from(form[name + "ListBox"].selectedOptions).forEach(option => option.remove());
}

function disableBoundCheck(isUpper, form, name) {
    const side = isUpper ? "Upper" : "Lower";
    form[name + side + "Bound"].disabled = form[name + side + "Check"].disabled =
        form[name + "No" + side + "BoundCheck"].checked;
}

function setSelectedValue(form, dropdownName, boxName) {
    form[boxName].value = form[dropdownName].value;
}

// Enter presses OK. Left to the browser, it could submit the form without its values.
function checkValue(event) {
    if (event.key == "Enter") {
        event.preventDefault();
        checkSetAndSubmitValues();
    }
}

function doNothing() {}

// A real viewer submits the form here. This one shows what would be posted, with stars for passwords.
function postPrompts(formId, argument) {
    const form = document.getElementById(formId);
    const fields = new URLSearchParams(new FormData(form));
    for (const box of form.querySelectorAll("[type=password]"))
        fields.set(box.name, "*".repeat(box.value.length));
    sendCommand(argument + "?" + fields);
}
