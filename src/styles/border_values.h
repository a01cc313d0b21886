#pragma once

#include "markup/writer_keys.h"
#include "text/number_text.h"

#include <array>

namespace folvane {

struct BorderSide {
    HRESULT (IOTVRuntimeBorder::*getLineStyle)(ReportLineStyle*);
    TvOverriddenPropertyEnum property;
    StyleKey styleKey;
    StyleKey widthKey;
};

/// In the order in which they are written.
enum SideIndex { kLeftSide, kRightSide, kTopSide, kBottomSide };
inline constexpr std::array<BorderSide, 4> kBorderSides = {{
    {&IOTVRuntimeBorder::get_LeftLineStyle, tvOverriddenPropertyLeftLineStyle, TavirelHtmlTextWriterStyle_BORDER_LEFT,
     TavirelHtmlTextWriterStyle_BORDER_LEFT_WIDTH},
    {&IOTVRuntimeBorder::get_RightLineStyle, tvOverriddenPropertyRightLineStyle,
     TavirelHtmlTextWriterStyle_BORDER_RIGHT, TavirelHtmlTextWriterStyle_BORDER_RIGHT_WIDTH},
    {&IOTVRuntimeBorder::get_TopLineStyle, tvOverriddenPropertyTopLineStyle, TavirelHtmlTextWriterStyle_BORDER_TOP,
     TavirelHtmlTextWriterStyle_BORDER_TOP_WIDTH},
    {&IOTVRuntimeBorder::get_BottomLineStyle, tvOverriddenPropertyBottomLineStyle,
     TavirelHtmlTextWriterStyle_BORDER_BOTTOM, TavirelHtmlTextWriterStyle_BORDER_BOTTOM_WIDTH},
}};

/// What tells one border-and-background style from another, read once.
struct BorderValues {
    std::array<ReportLineStyle, 4> lines;
    OLE_COLOR backgroundColor;
    OLE_COLOR borderColor;
    VARIANT_BOOL hasDropShadow;
    VARIANT_BOOL enableTightHorizontal;

    /// What cannot be read, a missing border included, counts as no line and no colour.
    static BorderValues Read(IOTVRuntimeBorder* border) noexcept;
    static BorderValues Read(IOTVRuntimeBorder& border) noexcept { return Read(&border); }

    bool HasLines() const noexcept { return lines != decltype(lines){}; }

    bool operator==(const BorderValues&) const noexcept = default;
    size_t Hash() const noexcept;
};

/// The CSS word; null for no line and for a style that CSS has no word for.
const wchar_t* CssLineStyle(ReportLineStyle style) noexcept;

constexpr int kLineTwips = 20;
constexpr int kDoubleLineExtraTwips = 60;

constexpr int BorderWidthTwips(ReportLineStyle style, int width = kLineTwips,
                               int doubleExtra = kDoubleLineExtraTwips) noexcept
{
    if (style == ReportLineStyle_None)
        return 0;
    return style == ReportLineStyle_Double ? ClampToInt(1LL * width + doubleExtra) : width;
}

} // namespace folvane
