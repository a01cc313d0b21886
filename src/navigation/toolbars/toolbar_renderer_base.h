#pragma once

#include "framework/render_base_impl.h"

#include <engine.h>

namespace folvane {

/// The COM face that the toolbar and the menu toolbar share. Neither runs the pipeline or uses a writer.
class ToolbarRendererBase : public IReportRenderBaseImpl<IToolbarRenderer>, public SupportsErrorInfo<IToolbarRenderer> {
public:
    using InterfaceMap = Interfaces<IToolbarRenderer, IReportRenderBase, IConnectionPointContainer, ISupportErrorInfo>;

    FOLVANE_PROPERTY(AllowContentOverflow, VARIANT_BOOL, m_allowContentOverflow)
    HRESULT get_ToolbarCommandPrefix(BSTR* out) noexcept final { return get_CommandPrefix(out); }

    /// By name a script reaches the read-only twin of CommandPrefix, so a put goes on to the inherited property.
    HRESULT Invoke(DISPID member, REFIID iid, LCID language, WORD flags, DISPPARAMS* parameters, VARIANT* result,
                   EXCEPINFO* exception, UINT* badArgument) noexcept final
    {
        constexpr DISPID kCommandPrefixTwin = 101;
        constexpr DISPID kCommandPrefix = 3;
        if (member == kCommandPrefixTwin && (flags & (DISPATCH_PROPERTYPUT | DISPATCH_PROPERTYPUTREF)))
            member = kCommandPrefix;
        return Dual::Invoke(member, iid, language, flags, parameters, result, exception, badArgument);
    }

    virtual Bstr RenderToolbar(IToolbarContent& toolbar) = 0;

protected:
    HRESULT RenderMarkup(IUnknown* content, BSTR* markup) noexcept final
    {
        if (!content || !markup)
            return E_POINTER;
        return ComBoundary(ProductLCID(), [&] {
            ComPtr<IToolbarContent> toolbar;
            CheckHResult(content->QueryInterface(__uuidof(IToolbarContent), toolbar.PutVoid()));
            if (!toolbar)
                return E_FAIL;
            *markup = RenderToolbar(*toolbar).Detach();
            return S_OK;
        });
    }

    bool m_allowContentOverflow = false;
};

} // namespace folvane
