#pragma once

#include "com/com_ptr.h"
#include "engine/values.h"

#include <string>

namespace folvane::sample {

// A line is horizontal when top equals bottom, and vertical when left equals right.
struct LineSpec {
    long left = 0;
    long top = 0;
    long right = 0;
    long bottom = 0;
    OLE_COLOR color = RGB(0, 0, 0);
    ReportLineStyle style = ReportLineStyle_Single;
    long lineWidth = 20;
    std::wstring name;
    std::wstring cssClass;
};

// What a box has beyond its outline.
struct BoxSpec {
    OLE_COLOR fill = kTransparent;
    Flag topEdge = true;
    Flag bottomEdge = true;
    Flag dropShadow;
};

ComPtr<IReportLineObject> Line(LineSpec line);
ComPtr<IReportBoxObject> Box(LineSpec outline, BoxSpec box = {});

} // namespace folvane::sample
