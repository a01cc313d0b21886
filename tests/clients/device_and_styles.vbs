' Creates the device description and the style sheet manager by ProgID and calls them through IDispatch.
Option Explicit

Sub Expect(what, actual, expected)
    If actual <> expected Then
        WScript.Echo what & " is " & actual & ", not " & expected
        WScript.Quit 1
    End If
End Sub

Const BrowserIE6Up = 5
Dim device, styles, fonts

Set device = CreateObject("TavirelReports.TavirelReportDeviceInfo")
device.InitWithoutRequest BrowserIE6Up, "text/chtml", True, False
Expect "BrowserType", device.BrowserType, BrowserIE6Up
Expect "IsCHTMLClient", device.IsCHTMLClient, True
Expect "IsHTMLClient", device.IsHTMLClient, False

Set styles = CreateObject("TavirelReports13.StyleSheetManager.1")
Expect "FirstStyleSheet", styles.FirstStyleSheet, True
styles.FirstStyleSheet = False
Expect "FirstStyleSheet", styles.FirstStyleSheet, False
Set fonts = styles.getFontColorManager()
fonts.PageNumber = 7
Expect "PageNumber", styles.getFontColorManager().PageNumber, 7

WScript.Echo "PASSED"
WScript.Quit 0
