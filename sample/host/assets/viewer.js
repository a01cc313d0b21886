// What the markup expects of the page that hosts it.

// A real viewer posts the command to its server, which answers with the next page. This one shows it.
var sentCommands = [];

function sendCommand(command) {
    sentCommands.push(command);
    var bar = document.getElementById("command-bar");
    if (!bar) {
        bar = document.body.appendChild(document.createElement("p"));
        bar.id = "command-bar";
    }
    bar.textContent = command;
}

function addOnloadFunction(start) {
    window.addEventListener("load", start);
}

// A report page has this run when it has loaded, under the name PostBackControlID + "mrwdInit".
function mrwdInit() {
    scrollToElement("TavirelHighLighted");
}

function scrollToElement(id) {
    var element = document.getElementById(id);
    if (element)
        element.scrollIntoView();
}

function openDialog(url) {
    window.open(url, "dialog", "width=520,height=340");
    return false;
}

// A dialog calls this with the name of the viewer control and the user's choice.
function TavirelEvent(target, argument) {
    sendCommand(target + ": " + argument);
}
