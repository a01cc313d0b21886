/*
 * Turns one report object into a string of HTML through a fixed order of stages, in which the
 * host's event sinks can add markup, replace or drop the script and style blocks, and ask for the
 * enclosing tags. RunPipeline starts a render and RenderAll sets the order. The stages share one
 * writer and the two tag flags in m_properties: the opening stages act on the flags, and the
 * closing stages read them again to know what to end.
 */
#include "framework/renderer_core.h"

#include "markup/device_info.h"

namespace folvane {

namespace {

void WriteIfAny(const Bstr& text, Markup& out)
{
    if (!text.empty())
        out.Write(text);
}

} // namespace

ITavirelHTMLTextWriter& RendererCore::HeldWriter()
{
    if (!m_properties.writer) {
        CheckNotBeingReleased(this);
        const Markup created(OutputSchema(), L" ");
        CheckHResult(created.Port().put_HorizontalResolution(m_properties.screenResolution));
        m_properties.writer = &created.Writer();
    }
    return *m_properties.writer;
}

ITavirelReportDeviceInfo& RendererCore::CreateDefaultDevice()
{
    CheckNotBeingReleased(this);
    const Bstr mimeType(L"text/html");
    CheckHResultWithText(CoCreateInstance(CLSID_TavirelReportDeviceInfo, nullptr, CLSCTX_ALL,
                                          __uuidof(ITavirelReportDeviceInfo), m_properties.device.PutVoid()),
                         L"TavirelReportDeviceInfo");
    CheckHResult(
        m_properties.device->InitWithoutRequest(BrowserUnidentified, mimeType.Get(), VARIANT_TRUE, VARIANT_FALSE));
    return *m_properties.device;
}

HRESULT RendererCore::RunPipeline(IUnknown* content, BSTR* markup) noexcept
{
    if (!content || !markup)
        return E_POINTER;
    return ComBoundary(ProductLCID(), [&] {
        // One writer serves the whole render. The result is read from it and not through Writer()
        // again, because a sink may have put another writer in the property meanwhile.
        Markup out(*Writer());
        RenderAll(*content, out);
        *markup = Get(out.Writer(), &ITavirelHTMLTextWriter::ToString).Detach();
    });
}

void RendererCore::FinalRelease() noexcept
{
    LetGoOf(m_properties.device, m_properties.writer);
    // Last, since the host's code that the others run may still connect a sink.
    Events().Point().DisconnectAll();
}

// Tags close in the reverse of their opening order. With both flags set from the start, script and
// style stand inside the body; if a sink asks for the body only at BeforeRenderContent, they stand
// before it.
void RendererCore::RenderAll(IUnknown& content, Markup& out)
{
    NamedStep(L"OnBeforeRender failed", ProductLCID(), [&] { OnBeforeRender(out); });
    NamedStep(L"RenderScript failed", ProductLCID(),
              [&] { OfferAndWriteBlock(EventId::OnRenderScript, AddOnScript(), out); });
    NamedStep(L"RenderStyle failed", ProductLCID(),
              [&] { OfferAndWriteBlock(EventId::OnRenderStyle, AddOnStyle(content), out); });
    NamedStep(L"OnBeforeRenderContent failed", ProductLCID(), [&] { OnBeforeRenderContent(out); });
    RenderContent(content, out);
    RenderDebugInfo(content, out);
    NamedStep(L"OnAfterRenderContent failed", ProductLCID(),
              [&] { FireAndClose(EventId::AfterRenderContent, m_properties.renderBodyTag, out); });
    NamedStep(L"OnAfterRender failed", ProductLCID(),
              [&] { FireAndClose(EventId::AfterRender, m_properties.renderHTMLTag, out); });
}

void RendererCore::OnBeforeRender(Markup& out)
{
    VARIANT_BOOL needHtmlTag = VARIANT_FALSE;
    Bstr addAtBeginning;
    Events().Fire(EventId::BeforeRender, &out.Writer(), &needHtmlTag, &addAtBeginning);

    // A sink can only switch the tag on here: VARIANT_FALSE leaves the host's setting. The answer
    // goes into the property because the AfterRender stage looks there before it closes the tag.
    if (IsTrue(needHtmlTag))
        m_properties.renderHTMLTag = VARIANT_TRUE;
    if (IsTrue(m_properties.renderHTMLTag))
        out.RenderBeginTag(TavirelHtmlTextWriterTag_Html);
    if (IsTrue(m_properties.renderBodyTag))
        out.RenderBeginTag(TavirelHtmlTextWriterTag_Body);
    WriteIfAny(addAtBeginning, out);
}

void RendererCore::OfferAndWriteBlock(EventId event, const Bstr& ownBlock, Markup& out)
{
    VARIANT_BOOL handled = VARIANT_FALSE;
    Bstr replacement;
    Events().Fire(event, &out.Writer(), ownBlock, &handled, &replacement);
    // An empty replacement means the renderer's own block, so a sink that wants nothing written
    // has to set handled.
    if (!handled)
        out.Write(replacement.empty() ? ownBlock : replacement);
}

void RendererCore::OnBeforeRenderContent(Markup& out)
{
    VARIANT_BOOL needBodyTag = VARIANT_FALSE;
    Bstr addBeforeContent;
    Events().Fire(EventId::BeforeRenderContent, &out.Writer(), &needBodyTag, &addBeforeContent);

    // A second body tag would stay open, as only one is ended after the content.
    if (IsTrue(needBodyTag) && !m_properties.renderBodyTag) {
        m_properties.renderBodyTag = VARIANT_TRUE;
        out.WriteLine();
        out.RenderBeginTag(TavirelHtmlTextWriterTag_Body);
    }
    WriteIfAny(addBeforeContent, out);
}

/// `isTagOpen` is a reference because the sinks may still change it.
void RendererCore::FireAndClose(EventId event, const VARIANT_BOOL& isTagOpen, Markup& out)
{
    Bstr addition;
    Events().Fire(event, &out.Writer(), &addition);
    // Written before the end tag, so the addition still stands inside the element.
    WriteIfAny(addition, out);
    if (isTagOpen)
        out.RenderEndTag();
}

} // namespace folvane
