' The navigation renderers through IDispatch, as a server page uses them.
Option Explicit

Sub Expect(what, actual, expected)
    If actual <> expected Then
        WScript.Echo what & ": expected [" & expected & "], got [" & actual & "]"
        WScript.Quit 1
    End If
End Sub

Sub CheckToolbar(progId, prefix, answer)
    Dim toolbar
    Set toolbar = CreateObject(progId)
    ' By name a script reaches the getter that the toolbar interface declares again, and a put the inherited one.
    toolbar.CommandPrefix = prefix
    Expect progId & " CommandPrefix", toolbar.CommandPrefix, answer
    Expect progId & " default overflow", toolbar.AllowContentOverflow, False
    toolbar.AllowContentOverflow = True
    Expect progId & " overflow", toolbar.AllowContentOverflow, True
End Sub

CheckToolbar "TavirelReports13.ToolbarRndrer.1", "js:go('", "go('"
CheckToolbar "TavirelReports.ToolbarRndrer", "js", ""
CheckToolbar "TavirelReports13.MenuToolbarRndrer.1", "js:go('", "js:go('"

Dim tree
Set tree = CreateObject("TavirelReports13.RptGroupTreeRndrer.1")
Expect "tree flags", tree.EnableNavigation And tree.CanUseScript And Not tree.IsMenuFormat, True
tree.ReportName = "Sales"
tree.GroupPathToDisplay = "2-"
Expect "tree texts", tree.ReportName & "|" & tree.GroupPathToDisplay & "|" & tree.PathToSelectedNode, "Sales|2-|"

Dim credits
Set credits = CreateObject("TavirelReports13.CreditsRndrer.1")
credits.Top = 7
Expect "credits", Left(credits.Render(Nothing), 36), "<div style=""position:absolute;top:7;"

WScript.Echo "PASSED"
WScript.Quit 0
