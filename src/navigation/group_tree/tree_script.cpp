#include "navigation/group_tree/tree_script.h"

#include "text/formatter.h"

namespace folvane {

namespace {

// %1 is the command prefix, %2 the command suffix and %3 the image prefix. %4 and %5 are the links of visible and of
// hidden groups, and end their own lines. Hosts match this text, its blanks included.
constexpr std::wstring_view kHeader = LR"js(<script language="Javascript">
<!-- )js"
                                      LR"js(
function tree( indentPatternVector, expandPath, imageName, isVisible, groupPath, name, encodedName, className, tooltip )
{
var node = "<table cellpadding=0 cellspacing=0 border=0><tr>";
if(indentPatternVector) {
 for(var i=0; i<indentPatternVector.length; i++) {
  node +="<td width=17 height=20>";
  if(indentPatternVector.charAt(i) == '0') {
   node +=getImageTag("blank.gif", '');
  } else {
   node +=getImageTag("blankdots.gif", '');
  }
  node +="</td>";
 }
}
node +="<td width=17 height=20>";
if (expandPath == "null") {
 node += getImageTag(imageName, '');
}
else {
 node +="<a href=\"%1grow=";
 node +=expandPath;
 node +="%2\">";
 node += getImageTag(imageName, tooltip);
 node +="</A>";
}
node +="</td><td NOWRAP><a ";
if(isVisible) {
%4} else { )js"
                                      LR"js(
%5}
node +=">";
if(!isVisible) {
 node +=getImageTag("magnify.gif", '');
}
node += "<span class=\"" + className + "\">";
node +=name;
node +="</span></A></td>\r\n</tr></table>";
document.writeln(node);
}
function getImageTag(imageName, tooltip) {
var image ="<img border=0 src='%3";
image +=imageName;
image +="'";
if (tooltip != "") {
 var altText = " alt=\"" + tooltip + "\"";
 image += altText;
}
image +=">";
return(image);
}
//-->
</script>
<script language="Javascript">
)js";

// %3 is the command's key.
constexpr std::wstring_view kGroupLink = LR"js( node +="href=\"%1%3=";
 node +=groupPath;
 node +="&drillname=";
 node +=encodedName;
 node +="%2\"";
)js";

} // namespace

std::wstring TreeScriptHeader(const RenderProperties& properties, bool enableNavigation)
{
    const auto fill = [&](std::wstring_view lines, const auto&... inserts) {
        return FillInserts(ReplaceAll(lines, L"\n", L"\r\n"), properties.commandPrefix, properties.commandSuffix,
                           inserts...);
    };
    return fill(kHeader, properties.imagePrefix, enableNavigation ? fill(kGroupLink, L"grp") : L"",
                properties.enableDrilldown ? fill(kGroupLink, L"brch") : L"");
}

WideStringBuilder MenuClosing(long long selectedNodeIndex, std::wstring_view imagePrefix)
{
    const auto hidden = [](std::wstring_view id, const auto&... value) {
        return Join(LR"(<div style="display:none" id=")", id, L"\">", value..., L"</div>");
    };
    return Join(L"\r\n</div>\r\n<span name=\"groupTree\" id=\"groupTree\">\r\n</span>\r\n",
                hidden(L"treeScrollCurrent", selectedNodeIndex), hidden(L"treeScrollMaxVisible", L"10"),
                hidden(L"treeImageUp", imagePrefix, L"muparrow.gif"),
                hidden(L"treeImageDown", imagePrefix, L"mdownarrow.gif"));
}

} // namespace folvane
