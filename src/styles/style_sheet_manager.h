#pragma once

#include "com/connection_point.h"
#include "styles/style_managers.h"

namespace folvane {

/// Gathers the styles of a content into the two registries and writes their rules.
class CStyleSheetManager : public Dual<IStyleSheetManager>,
                           public SupportsErrorInfo<IStyleSheetManager>,
                           public ConnectionPointContainer,
                           public IFolvaneOwnObject {
public:
    using InterfaceMap =
        Interfaces<IStyleSheetManager, ISupportErrorInfo, IConnectionPointContainer, IFolvaneOwnObject>;

    /// Its event interface has no members, so a sink is accepted and never called.
    CStyleSheetManager() { OfferConnectionPoint(m_events); }

    HRESULT get_FirstStyleSheet(VARIANT_BOOL* out) noexcept override { return CopyOut(m_firstStyleSheet, out); }
    HRESULT put_FirstStyleSheet(VARIANT_BOOL value) noexcept override { return Store(m_firstStyleSheet, value != 0); }
    HRESULT getFontColorManager(IOTVFontColorManager** out) noexcept override { return CopyOut(m_fontColors, out); }
    HRESULT getAdornmentManager(IOTVAdornmentManager** out) noexcept override { return CopyOut(m_adornments, out); }
    HRESULT RenderStyleSheet(ITavirelHTMLTextWriter* writer) noexcept override;
    HRESULT BuildStyleSheet(IUnknown* content) noexcept override;

protected:
    /// A sink may call back while it is being released. The registries hold none of the host's objects.
    void FinalRelease() noexcept { m_events.DisconnectAll(); }

private:
    ConnectionPoint m_events{*this, __uuidof(_IStyleSheetManagerEvents)};
    ComObjectPtr<COTVFontColorManager> m_fontColors = MakeObject<COTVFontColorManager>();
    ComObjectPtr<COTVAdornmentManager> m_adornments = MakeObject<COTVAdornmentManager>();
    bool m_firstStyleSheet = true;
};

} // namespace folvane
