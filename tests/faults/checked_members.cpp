#include "faults/checked_members.h"

#include <map>
#include <set>

namespace folvane::test {

namespace {

using Members = std::set<std::string_view>;

/// Every member that is not named is always checked.
struct Unchecked {
    Members inPlaces;
    Members everywhere;
};

const Unchecked kReport = {
    .inPlaces =
        {// Collections and texts.
         "get_Count", "get_Item", "get_Sections", "get_ReportObjects", "get_Paragraphs", "get_Lines", "get_Elements",
         "get_RunOrder", "get_PageNumber", "get_GroupPath",
         // Objects and sections.
         "get_Left", "get_Top", "get_Width", "get_Height", "get_Visible", "get_HasHyperlink", "get_HasNavigationLink",
         // Styles.
         "get_Border", "get_FontColor", "get_Font", "get_Color", "get_BackgroundColor", "get_CssClass",
         "get_LeftLineStyle", "get_RightLineStyle", "get_TopLineStyle", "get_BottomLineStyle", "get_HasDropShadow",
         "IsPropertyOverridden",
         // Lines and boxes.
         "get_Bottom", "get_LineStyle", "get_LineWidth", "get_HasTopEdge", "get_HasBottomEdge"},
    .everywhere = {
        // Pages and sections.
        "get_PageWidth", "get_PageHeight", "get_LastPageNumber", "get_Boxes", "get_EnableUnderlaySection",
        // Objects.
        "get_Kind", "get_CanDrillDown", "get_HorizontalAlignment", "get_VerticalAlignment", "get_ContentHeight",
        "get_PictureFormat", "get_IsMovieEmbedded", "get_Content",
        // Texts.
        "get_FirstLine", "get_LastLine", "get_FirstLineIndent", "get_LeftIndent", "get_ReverseRunOrder", "get_RunCount",
        // Styles.
        "get_Size", "get_Weight", "get_Italic", "get_Underline", "get_Strikethrough", "get_BorderColor",
        "get_EnableTightHorizontal",
        // Lines and boxes.
        "get_Name", "get_Right", "get_LineColor", "get_FillColor", "put_Top", "put_Bottom",
        // Grids.
        "get_Header", "get_CrossTab", "get_Cells", "get_GridRow", "get_GridColumn", "get_RowIndex", "get_ColumnIndex",
        "get_FirstRow", "get_LastRow", "get_FirstColumn", "get_LastColumn", "get_IsTopLayer"}};

const std::map<Family, Unchecked> kUnchecked = {
    {Family::Report, kReport},
    {Family::GroupTree, {.inPlaces = {"get_Children", "get_Count", "get_IsVisible"}}},
    {Family::Toolbar, {}},
    {Family::SearchResults, {.inPlaces = {"get_Value"}, .everywhere = {"get_TopToolbar", "get_BottomToolbar"}}},
    {Family::Logon, {.everywhere = {"get_Kind"}}},
    {Family::Parameters, {.inPlaces = {"get_EditMask", "get_AllowCustomValues"}}},
    {Family::Dialog, {}},
};

} // namespace

Checking CheckingOf(Family family, std::string_view member)
{
    const Unchecked& unchecked = kUnchecked.at(family);
    if (unchecked.everywhere.contains(member))
        return Checking::Never;
    // Many interfaces are optional.
    return member == "QueryInterface" || unchecked.inPlaces.contains(member) ? Checking::InPlaces : Checking::Always;
}

bool HasOwnPreset(std::string_view member)
{
    static const Members members = {"get_Visible", "get_IsVisible", "get_BackgroundColor", "get_BorderColor",
                                    "get_AllowCustomValues"};
    return members.contains(member);
}

} // namespace folvane::test
