#pragma once

#include "framework/render_base_impl.h"

namespace folvane {

/// A panel of scrolling credits that the host lays over its page. A click sends "tb=return".
class CCreditsRenderer : public IReportRenderBaseImpl<ICreditsRenderer, WithOwnLock<RendererCore>>,
                         public SupportsErrorInfo<ICreditsRenderer> {
public:
    using InterfaceMap = Interfaces<ICreditsRenderer, IReportRenderBase, ISupportErrorInfo>;

    FOLVANE_RENDERER_PROPERTY(Top, long, m_top, E_INVALIDARG)
    FOLVANE_RENDERER_PROPERTY(Left, long, m_left, E_INVALIDARG)
    FOLVANE_RENDERER_PROPERTY(Height, long, m_height, E_INVALIDARG)
    FOLVANE_RENDERER_PROPERTY(Width, long, m_width, E_INVALIDARG)

private:
    HRESULT RenderMarkup(IUnknown* content, BSTR* markup) noexcept override;
    Bstr BuildPanel();
    WideStringBuilder Placement(long long inset) const;

    long m_top = 0;
    long m_left = 0;
    long m_height = 0;
    long m_width = 0;
};

} // namespace folvane
