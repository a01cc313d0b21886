#pragma once

#include "framework/content_renderer_core.h"
#include "framework/render_base_impl.h"

namespace folvane {

/// Implements the `IReportContentRenderer` members of `Interface`.
template <class Interface>
class IReportContentRendererImpl : public IReportRenderBaseImpl<Interface, ContentRendererCore> {
public:
    using IReportRenderBaseImpl<Interface, ContentRendererCore>::IReportRenderBaseImpl;
    using ContentRendererCore::Content;

    FOLVANE_PROPERTY(HyperlinkTarget, BSTR, Content().hyperlinkTarget)
    FOLVANE_PROPERTY(PostBackControlID, BSTR, Content().postBackControlID)
    FOLVANE_PROPERTY(ZoomFactor, double, Content().zoomFactor)
    FOLVANE_EXACT_FLAG_PROPERTY(MultiThreaded, Content().multiThreaded)
    FOLVANE_EXACT_FLAG_PROPERTY(EncodeHTMLForFields, Content().encodeHTMLForFields)
    FOLVANE_EXACT_FLAG_PROPERTY(EncodeHTMLForText, Content().encodeHTMLForText)

    // Unlike the other texts, these two read as empty rather than null while they are not set.
    HRESULT get_ImageOutputDirectory(BSTR* out) noexcept override
    {
        return CopyTextOut(Content().imageOutputDirectory, out);
    }
    HRESULT put_ImageOutputDirectory(BSTR path) noexcept override
    {
        return Store(Content().imageOutputDirectory, path);
    }
    HRESULT get_ImageFilePrefix(BSTR* out) noexcept override { return CopyTextOut(Content().imageFilePrefix, out); }
    HRESULT put_ImageFilePrefix(BSTR prefix) noexcept override { return Store(Content().imageFilePrefix, prefix); }

    // A host's manager may let go of the host's last reference to the renderer from inside any of its calls.
    HRESULT put_StyleSheetManager(IStyleSheetManager* manager) noexcept override
    {
        const SelfReference self(static_cast<Interface*>(this));
        return Store(Content().styleSheetManager, manager);
    }
    HRESULT get_FontColorManager(IOTVFontColorManager** out) noexcept override
    {
        const SelfReference self(static_cast<Interface*>(this));
        return ComputeOut(this->ProductLCID(), out, [&] { return this->FontColorRegistry(); });
    }
    HRESULT get_AdornmentManager(IOTVAdornmentManager** out) noexcept override
    {
        const SelfReference self(static_cast<Interface*>(this));
        return CopyOut(this->AdornmentRegistry(), out);
    }

    HRESULT get_GraphDrilldownFunctionName(BSTR* out) noexcept override
    {
        return ComputeOut(this->ProductLCID(), out, [&] { return Bstr(this->BuildGraphDrilldownFunctionName()); });
    }
};

} // namespace folvane
