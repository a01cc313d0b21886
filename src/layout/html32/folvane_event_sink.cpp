#include "layout/html32/folvane_event_sink.h"

namespace folvane {

namespace {

constexpr TagKey kWrapperTags[] = {TavirelHtmlTextWriterTag_Table, TavirelHtmlTextWriterTag_Tr,
                                   TavirelHtmlTextWriterTag_Td};

template <class Context>
Markup WriterOf(const ComPtr<Context>& context)
{
    return Markup(*Get(context, &Context::get_Writer));
}

/// Otherwise the element that follows takes the border and background itself.
bool NeedsWrapper(const ComPtr<IRenderDetailTagEventProperties>& context)
{
    return !Get(context, &IRenderDetailTagEventProperties::get_CanSupportAdornment);
}

} // namespace

thread_local const FolvaneEventSink* FolvaneEventSink::t_innermost = nullptr;

void FolvaneEventSink::Handle(const Event& event)
{
    if (!m_listener)
        return;
    if (event.id == EventId::BeforeRenderObjectTag)
        return OnBeforeRenderObjectTag(event);
    // The border and the background are the cell's. On the fields of a cross-tab they would hide the cross-tab's
    // bands, and ahead of a subreport's field they would override the field's own.
    if (!IsCellObject())
        return;
    if (event.id == EventId::BeforeRenderDetailTag && IsAdorned())
        OnBeforeRenderDetailTag(event);
    else if (event.id == EventId::AfterRenderDetailTag && IsAdorned())
        OnAfterRenderDetailTag(event);
}

void FolvaneEventSink::OnBeforeRenderObjectTag(const Event& event)
{
    // An object of a subreport or of an OLAP header stands in a table of its own, whose sink dresses its cell.
    if (t_innermost != this)
        return;
    Markup out = WriterOf(event.Context<IBeforeRenderObjectTagEventProperties>());
    if (!m_objectsWriteNowrap)
        out.AddAttribute(TavirelHtmlTextWriterAttribute_Nowrap, L"true");
    // The spans place the cell in this table. On an object inside it they would set objects that stand one above
    // the other in a cross-tab's cell side by side.
    if (IsCellObject())
        m_listener->AddSpans(out);
}

void FolvaneEventSink::OnBeforeRenderDetailTag(const Event& event)
{
    const auto context = event.Context<IRenderDetailTagEventProperties>();
    Markup out = WriterOf(context);
    out.WriteAttributeInPixels(TavirelHtmlTextWriterAttribute_Height, m_listener->area.height);
    if (m_border->HasLines()) {
        out.WriteAttributeInPixels(TavirelHtmlTextWriterAttribute_Border, kLineTwips);
        AddColorAttribute(TavirelHtmlTextWriterAttribute_Bordercolor, m_border->borderColor, out);
    }
    AddColorAttribute(TavirelHtmlTextWriterAttribute_Bgcolor, m_border->backgroundColor, out);
    if (!NeedsWrapper(context))
        return;

    out.WriteAttributeInPixels(TavirelHtmlTextWriterAttribute_Width, m_listener->area.width);
    out.AddAttribute(TavirelHtmlTextWriterAttribute_Cellpadding, L"0");
    out.AddAttribute(TavirelHtmlTextWriterAttribute_Cellspacing, L"0");
    for (const TagKey tag : kWrapperTags)
        out.RenderBeginTag(tag);
}

void FolvaneEventSink::OnAfterRenderDetailTag(const Event& event)
{
    const auto context = event.Context<IRenderDetailTagEventProperties>();
    if (!NeedsWrapper(context))
        return;
    Markup out = WriterOf(context);
    for (size_t open = std::size(kWrapperTags); open > 0; --open)
        out.RenderEndTag();
}

bool FolvaneEventSink::IsAdorned() noexcept
{
    if (!m_border)
        m_border = BorderValues::Read(GetOr(m_listener->object, &IReportObject::get_Border).Get());
    return m_border->HasLines() || IsColor(m_border->backgroundColor);
}

} // namespace folvane
