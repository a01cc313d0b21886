#pragma once

#include "framework/event_helper.h"
#include "framework/event_properties.h"

#include <optional>

namespace folvane {

/// The per-object events of one drawing class (an object renderer, the section renderer ...). It keeps one set
/// of event-property objects and refills it for each object. Without sinks it makes and fires nothing.
class ObjectEvents {
public:
    explicit ObjectEvents(IRenderObjectEventHelper& renderer) noexcept : m_renderer(renderer) {}

    /// Asked once: a sink that connects later is not heard by this instance.
    bool HasEventSinks() noexcept
    {
        if (!m_hasEventSinks)
            m_renderer.HasEventSinks(&m_hasEventSinks.emplace(false));
        return *m_hasEventSinks;
    }

    void FireBeforeRenderObject(IUnknown& object, Markup& out);
    void FireAfterRenderObject(IUnknown& object, Markup& out);
    TagFlags FireBeforeRenderObjectTag(Markup& out);
    void FireBeforeRenderDetailTag(Markup& out, bool canSupportAdornment);
    void FireAfterRenderDetailTag(Markup& out, bool canSupportAdornment);

    /// Sinks may replace the texts.
    void FireBeforeRenderDrilldown(Bstr& value) noexcept;
    void FireBeforeRenderReportPartBookmark(BookmarkLink& link);

    /// The handlers that sinks set in the last `BeforeRenderObject`.
    void WriteEventHandlerAttributes(Markup& out) const;

private:
    CRenderDetailTagEventProperties& DetailTag(Markup& out, bool canSupportAdornment);

    IRenderObjectEventHelper& m_renderer;
    std::optional<bool> m_hasEventSinks;
    ComObjectPtr<CRenderObjectEventProperties> m_beforeObject;
    ComObjectPtr<CAfterRenderObjectEventProperties> m_afterObject;
    ComObjectPtr<CBeforeRenderObjectTagEventProperties> m_objectTag;
    ComObjectPtr<CRenderDetailTagEventProperties> m_detailTag;
};

} // namespace folvane
