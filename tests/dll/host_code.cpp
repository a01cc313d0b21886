#include "dll/host_code.h"

namespace folvane::test {

std::string RenderThrough(HostsReference& renderer, IUnknown* content)
{
    IDispatch* const object = renderer.Get();
    DISPID render = DISPID_UNKNOWN;
    CheckHResult(object->GetIDsOfNames(IID_NULL, Bstr(L"Render").Address(), 1, 0, &render));
    Variant argument;
    argument.vt = VT_UNKNOWN;
    argument.punkVal = ComPtr(content).Detach();
    DISPPARAMS parameters{.rgvarg = &argument, .cArgs = 1};
    Variant markup;
    CheckHResult(object->Invoke(render, IID_NULL, 0, DISPATCH_METHOD, &parameters, &markup, nullptr, nullptr));
    return markup.vt == VT_BSTR ? Comparable(markup.bstrVal) : "not a text";
}

HRESULT CanUnloadNow()
{
    return static_cast<HRESULT>(GetProcAddress(GetModuleHandleW(L"folvane.dll"), "DllCanUnloadNow")());
}

DWORD Advise(IUnknown& renderer, IUnknown& sink)
{
    ComPtr<IConnectionPoint> point;
    CheckHResult(Require<IConnectionPointContainer>(&renderer)->FindConnectionPoint(DIID__IFolvaneEvents, point.Put()));
    DWORD cookie = 0;
    CheckHResult(point->Advise(&sink, &cookie));
    return cookie;
}

} // namespace folvane::test
