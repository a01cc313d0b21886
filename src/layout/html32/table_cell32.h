#pragma once

#include "markup/markup.h"

namespace folvane {

/// What the cells of page tables and of cross-tabs have in common.
struct TableCell32 {
    long columnSpan = 1;
    long rowSpan = 1;

    /// A span of 1 or less needs no attribute.
    void AddSpans(Markup& out) const
    {
        if (columnSpan > 1)
            out.AddAttribute(TavirelHtmlTextWriterAttribute_Colspan, NumberText(columnSpan));
        if (rowSpan > 1)
            out.AddAttribute(TavirelHtmlTextWriterAttribute_Rowspan, NumberText(rowSpan));
    }
};

/// Adds nothing for "no colour".
inline void AddColorAttribute(AttributeKey key, OLE_COLOR color, Markup& out)
{
    if (IsColor(color))
        out.AddAttribute(key, ColorToHex(color));
}

/// For a table that only arranges things: it fills the width and has no lines and no gaps.
inline void AddLayoutTableAttributes(Markup& out)
{
    out.AddAttribute(TavirelHtmlTextWriterAttribute_Border, L"0");
    out.AddAttribute(TavirelHtmlTextWriterAttribute_Cellpadding, L"0");
    out.AddAttribute(TavirelHtmlTextWriterAttribute_Cellspacing, L"0");
    out.AddAttribute(TavirelHtmlTextWriterAttribute_Width, L"100%");
}

} // namespace folvane
