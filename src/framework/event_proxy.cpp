#include "framework/event_proxy.h"

#include <algorithm>

namespace folvane {

Variant CProxy_IFolvaneEvents::Pack(IDispatch* object) noexcept
{
    Variant packed;
    packed.vt = VT_DISPATCH;
    packed.pdispVal = ComPtr(object).Detach();
    return packed;
}

Variant CProxy_IFolvaneEvents::Pack(IUnknown* object) noexcept
{
    Variant packed;
    packed.vt = VT_UNKNOWN;
    packed.punkVal = ComPtr(object).Detach();
    return packed;
}

Variant CProxy_IFolvaneEvents::Pack(const Bstr& text)
{
    Variant packed;
    packed.bstrVal = Bstr(text).Detach();
    packed.vt = VT_BSTR;
    return packed;
}

Variant CProxy_IFolvaneEvents::Pack(VARIANT_BOOL* flag) noexcept
{
    Variant packed;
    packed.vt = VT_BYREF | VT_BOOL;
    packed.pboolVal = flag;
    return packed;
}

Variant CProxy_IFolvaneEvents::Pack(BSTR* text) noexcept
{
    Variant packed;
    packed.vt = VT_BYREF | VT_BSTR;
    packed.pbstrVal = text;
    return packed;
}

void CProxy_IFolvaneEvents::Invoke(IDispatch& sink, EventId event, std::span<Variant> arguments) noexcept
{
    static_assert(sizeof(Variant) == sizeof(VARIANT));

    // Dispatch wants the last argument first.
    std::ranges::reverse(arguments);
    DISPPARAMS parameters{.rgvarg = arguments.data(), .cArgs = static_cast<UINT>(arguments.size())};
    sink.Invoke(static_cast<DISPID>(event), IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_METHOD, &parameters, nullptr,
                nullptr, nullptr);
}

} // namespace folvane
