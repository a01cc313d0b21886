// What the export, print and record-export dialogs expect of their host.

function isValidNumber(text) {
    return /^0*[1-9][0-9]*$/.test(text);
}

// The page boxes are for a page range only. The record-export dialog has none.
function checkDisableRange() {
    var form = document.forms["dlgform"];
    if (form.isRange)
        form.from.disabled = form.to.disabled = !form.isRange[1].checked;
}

function toggleRangeFields(radioButton) {
    checkDisableRange();
    return true;
}

// The record range reaches the server only through this text, in whatever form the host likes.
function getExportRecordFormat() {
    var form = document.forms["dlgform"];
    return form.exportformat.value + "-" + form.isRecRange.value;
}
