/*
 * Reads a border object once into plain values, hashes them and names their CSS line styles. With
 * the values in hand, two styles can be compared and looked up without calling the COM object
 * again.
 */
#include "styles/border_values.h"

#include "com/get.h"
#include "styles/hash.h"

namespace folvane {

BorderValues BorderValues::Read(IOTVRuntimeBorder* border) noexcept
{
    // Takes the getter from `kBorderSides`, so the side and its property are paired in that one
    // table.
    const auto line = [&](SideIndex side) { return GetOr(border, kBorderSides[side].getLineStyle); };
    // The list must follow the order of `SideIndex`, because `Hash` and other users index `lines`
    // by side. The colours name `kNoColor` as their fallback since a plain zero is a real colour,
    // black.
    return {.lines = {line(kLeftSide), line(kRightSide), line(kTopSide), line(kBottomSide)},
            .backgroundColor = GetOr(border, &IOTVRuntimeBorder::get_BackgroundColor, kNoColor),
            .borderColor = GetOr(border, &IOTVRuntimeBorder::get_BorderColor, kNoColor),
            .hasDropShadow = GetOr(border, &IOTVRuntimeBorder::get_HasDropShadow),
            .enableTightHorizontal = GetOr(border, &IOTVRuntimeBorder::get_EnableTightHorizontal)};
}

// Covers the same fields as the defaulted comparison, so equal borders get equal hashes. A new
// field joins the comparison by itself but not this list; left out, it costs only more collisions,
// not wrong matches.
size_t BorderValues::Hash() const noexcept
{
    return HashOf(lines[kLeftSide], lines[kRightSide], lines[kTopSide], lines[kBottomSide], backgroundColor,
                  borderColor, hasDropShadow, enableTightHorizontal);
}

// Null does not imply zero width: `BorderWidthTwips` gives 0 for no line only, and 20 for a style
// that ends in the default case here. A double line is `double` with 20 + 60 = 80 twips, which is
// 4 points.
const wchar_t* CssLineStyle(ReportLineStyle style) noexcept
{
    switch (style) {
    case ReportLineStyle_Single:
        return L"solid";
    case ReportLineStyle_Double:
        return L"double";
    case ReportLineStyle_Dash:
        return L"dashed";
    case ReportLineStyle_Dot:
        return L"dotted";
    default:
        return nullptr;
    }
}

} // namespace folvane
