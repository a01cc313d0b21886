#include "framework/object_events.h"

namespace folvane {

namespace {

template <class Class>
Class& MadeOnFirstUse(ComObjectPtr<Class>& object)
{
    if (!object)
        object = MakeObject<Class>();
    return *object;
}

} // namespace

void ObjectEvents::FireBeforeRenderObject(IUnknown& object, Markup& out)
{
    if (!HasEventSinks())
        return;
    MadeOnFirstUse(m_beforeObject).InitRenderObjectEventProperties(object, out.Writer());
    m_renderer.FireBeforeRenderObject(m_beforeObject.Get());
}

void ObjectEvents::FireAfterRenderObject(IUnknown& object, Markup& out)
{
    if (!HasEventSinks())
        return;
    MadeOnFirstUse(m_afterObject).InitAfterRenderObjectEventProperties(out.Writer(), m_renderer, object);
    m_renderer.FireAfterRenderObject(m_afterObject.Get());
}

TagFlags ObjectEvents::FireBeforeRenderObjectTag(Markup& out)
{
    if (!HasEventSinks())
        return {};
    MadeOnFirstUse(m_objectTag).InitBeforeRenderObjectTagEventProperties(out.Writer());
    m_renderer.FireBeforeRenderObjectTag(m_objectTag.Get());
    return m_objectTag->Flags();
}

void ObjectEvents::FireBeforeRenderDetailTag(Markup& out, bool canSupportAdornment)
{
    if (HasEventSinks())
        m_renderer.FireBeforeRenderDetailTag(&DetailTag(out, canSupportAdornment));
}

void ObjectEvents::FireAfterRenderDetailTag(Markup& out, bool canSupportAdornment)
{
    if (HasEventSinks())
        m_renderer.FireAfterRenderDetailTag(&DetailTag(out, canSupportAdornment));
}

void ObjectEvents::FireBeforeRenderDrilldown(Bstr& value) noexcept
{
    if (HasEventSinks())
        m_renderer.FireBeforeRenderDrilldown(value.Address());
}

void ObjectEvents::FireBeforeRenderReportPartBookmark(BookmarkLink& link)
{
    if (!HasEventSinks())
        return;
    const auto properties = MakeObject<CRenderReportPartBookmarkEventProperties>(std::move(link));
    m_renderer.FireBeforeRenderReportPartBookmark(properties.Get());
    link = properties->Link();
}

void ObjectEvents::WriteEventHandlerAttributes(Markup& out) const
{
    if (m_beforeObject)
        m_beforeObject->WriteEventHandlerAttributes(out);
}

CRenderDetailTagEventProperties& ObjectEvents::DetailTag(Markup& out, bool canSupportAdornment)
{
    MadeOnFirstUse(m_detailTag).InitRenderDetailTagEventProperties(out.Writer(), canSupportAdornment);
    return *m_detailTag;
}

} // namespace folvane
