#pragma once

#include "com/connection_point.h"
#include "com/critical_section.h"
#include "com/dual.h"
#include "com/object.h"
#include "com/property.h"

#include <folvane.h>

/// Not generated from the IDL, because this class is no coclass of the type library.
inline constexpr CLSID CLSID_TavirelReportDeviceInfo = {
    0xE39B03F4, 0xF9B9, 0x4975, {0x8C, 0xEA, 0x7B, 0xC1, 0x42, 0x56, 0x45, 0x6E}};

namespace folvane {

/// Which kind of client asked for the page. It only stores what the host tells it. A host may share one between
/// renderers on several threads and change it meanwhile, so every member takes the object's own lock.
class CTavirelReportDeviceInfo : public Dual<ITavirelReportDeviceInfo>,
                                 public SupportsErrorInfo<ITavirelReportDeviceInfo>,
                                 public ConnectionPointContainer {
public:
    using InterfaceMap = Interfaces<ITavirelReportDeviceInfo, ISupportErrorInfo, IConnectionPointContainer>;

    HRESULT FinalConstruct() noexcept { return m_lock.Make(); }

    HRESULT InitWithoutRequest(BrowserType type, BSTR mimeType, VARIANT_BOOL isHtmlUpLevel,
                               VARIANT_BOOL isPdaClient) noexcept override
    {
        if (!mimeType)
            return E_INVALIDARG;
        // Copied first, so that a copy that fails leaves the whole description as it was.
        Bstr copy;
        if (const HRESULT copied = Store(copy, mimeType); FAILED(copied))
            return copied;
        const auto guard = m_lock.Lock();
        m_mimeType = std::move(copy);
        m_browserType = type;
        m_isHtmlUpLevel = isHtmlUpLevel != 0;
        m_isPdaClient = isPdaClient != 0;
        return S_OK;
    }

    HRESULT get_BrowserType(BrowserType* out) noexcept override
    {
        const auto guard = m_lock.Lock();
        return CopyOut(m_browserType, out, E_INVALIDARG);
    }
    HRESULT get_IsHtmlUpLevel(VARIANT_BOOL* out) noexcept override
    {
        const auto guard = m_lock.Lock();
        return CopyOut(m_isHtmlUpLevel, out);
    }
    HRESULT get_IsPDAClient(VARIANT_BOOL* out) noexcept override
    {
        const auto guard = m_lock.Lock();
        return CopyOut(m_isPdaClient, out);
    }

    HRESULT get_IsHTMLClient(VARIANT_BOOL* out) noexcept override { return IsMimeType(L"text/html", out); }
    HRESULT get_IsCHTMLClient(VARIANT_BOOL* out) noexcept override { return IsMimeType(L"text/chtml", out); }
    HRESULT get_IsSmartTagClient(VARIANT_BOOL* out) noexcept override { return IsMimeType(L"text/tvsmarttag", out); }
    HRESULT get_IsWMLClient(VARIANT_BOOL* out) noexcept override { return IsMimeType(L"text/vnd.wap.wml", out); }

    // The same for every browser. Pages are laid out on the assumption that `IsIE` is true.
    HRESULT get_IsIE(VARIANT_BOOL* out) noexcept override { return CopyOut(true, out); }
    HRESULT get_IsSupportCookie(VARIANT_BOOL* out) noexcept override { return CopyOut(true, out); }
    HRESULT get_IsWindows(VARIANT_BOOL* out) noexcept override { return CopyOut(false, out); }
    HRESULT get_UniqueRequestID(long* out) noexcept override { return CopyOut(0L, out); }

private:
    HRESULT IsMimeType(std::wstring_view type, VARIANT_BOOL* out) const noexcept
    {
        const auto guard = m_lock.Lock();
        return CopyOut(m_mimeType.View() == type, out);
    }

    CriticalSection m_lock;
    Bstr m_mimeType;
    BrowserType m_browserType = BrowserUnidentified;
    bool m_isHtmlUpLevel = false;
    bool m_isPdaClient = false;
};

} // namespace folvane
