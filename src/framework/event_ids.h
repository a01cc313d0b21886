#pragma once

#include <windows.h>

#include <oaidl.h>

namespace folvane {

/// The dispatch identifiers of `_IFolvaneEvents`.
enum class EventId : DISPID {
    BeforeRender = 101,
    AfterRender,
    OnRenderScript,
    OnRenderStyle,
    BeforeRenderContent,
    AfterRenderContent,
    BeforeRenderDrilldown,
    BeforeRenderObject,
    AfterRenderObject,
    BeforeRenderObjectTag,
    AfterRenderObjectTag,
    BeforeCloseReportObjectTag,
    BeforeRenderDetailTag,
    AfterRenderDetailTag,
    BeforeRenderReportPartBookmark,
    BeforeRenderViewItem,
    AfterRenderViewItem,
};

} // namespace folvane
