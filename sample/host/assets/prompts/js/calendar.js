// A calendar link sets these two, then opens html/calendar.html, which answers with the chosen day.
var DateTimeFormat = false;
var dateField = null;

function setDateField(formId, boxName) {
    dateField = document.getElementById(formId)[boxName];
}

addEventListener("message", event => {
    if (event.source != top.newWin)
        return;
    const day = event.data.split("-").map(Number);
    dateField.value = DateTimeFormat ? `DateTime(${day},0,0,0)` : `Date(${day})`;
    top.newWin.close();
});
