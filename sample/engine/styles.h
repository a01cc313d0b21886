#pragma once

#include "com/com_ptr.h"
#include "engine/values.h"

#include <optional>
#include <string>

namespace folvane::sample {

struct FontSpec {
    std::wstring family = L"Arial";
    LONGLONG size = 200; // twips: 10 points
    bool bold = false;
    std::optional<short> weight; // in place of the 400 or 700 that bold gives
    Flag italic;
    Flag underline;
    Flag strikethrough;
    OLE_COLOR color = RGB(0, 0, 0);
    Overrides overridden;
};

struct BorderSpec {
    ReportLineStyle all = ReportLineStyle_None; // for the sides that are not given
    std::optional<ReportLineStyle> left;
    std::optional<ReportLineStyle> right;
    std::optional<ReportLineStyle> top;
    std::optional<ReportLineStyle> bottom;
    OLE_COLOR color = RGB(0, 0, 0);
    OLE_COLOR background = kTransparent;
    Flag dropShadow;
    Flag tightHorizontal;
    Overrides overridden;
};

// Each call gives a new object. Report objects make their own from their descriptions.
ComPtr<IOTVRuntimeFontColor> MakeFont(FontSpec font = {});
ComPtr<IOTVRuntimeBorder> MakeBorder(const BorderSpec& border = {});

} // namespace folvane::sample
