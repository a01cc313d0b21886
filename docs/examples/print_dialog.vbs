' Renders the print dialog as a classic ASP page would: by ProgID, through IDispatch alone.
Dim dialog
Set dialog = CreateObject("TavirelReports13.PrintDialogRndrer.1")
dialog.name = "viewer"
dialog.StyleSheetFilePath = "dialog.css"
dialog.JsFilePath = "dialog.js"
WScript.Echo dialog.Render(Nothing)
