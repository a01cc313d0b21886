' Renders the print dialog as a classic ASP page would: by ProgID, through IDispatch alone.
Option Explicit

Sub Check(condition, what)
    If Not condition Then
        WScript.Echo "FAILED: " & what
        WScript.Quit 1
    End If
End Sub

Sub CheckHolds(page, part)
    Check InStr(page, part) > 0, part & " is missing from " & page
End Sub

Dim dialog, page
Set dialog = CreateObject("TavirelReports13.PrintDialogRndrer.1")
Check dialog.IsOwnForm, "a new dialog calls its opener"
dialog.name = "viewer"
dialog.StyleSheetFilePath = "dialog.css"
dialog.JsFilePath = "dialog.js"
Check dialog.name = "viewer", "the name reads back"

page = dialog.Render(Nothing)
CheckHolds page, "<TITLE>Print Report</TITLE>"
CheckHolds page, "href='dialog.css'><script type='text/javascript' src='dialog.js'>"
CheckHolds page, "window.opener.TavirelEvent('viewer','tb=tvexport&text=PDF&range='"

Set dialog = CreateObject("TavirelReports.PrintDialogRndrer")
dialog.IsOwnForm = False
dialog.URI = "viewer.asp?id=7"
CheckHolds dialog.Render(Nothing), "window.location = 'viewer.asp?TavirelEventTarget&id=7&tb=tvexport&text=PDF&' + "

WScript.Echo "PASSED"
WScript.Quit 0
