#include "com/property.h"

namespace folvane {

HRESULT CopyOut(const Bstr& text, BSTR* out, HRESULT whenOutIsNull) noexcept
{
    if (text.Get() || !out)
        return CopyTextOut(text, out, whenOutIsNull);
    *out = nullptr;
    return S_OK;
}

HRESULT CopyTextOut(std::wstring_view text, BSTR* out, HRESULT whenOutIsNull) noexcept
{
    if (!out)
        return whenOutIsNull;
    *out = SysAllocStringLen(text.data(), static_cast<UINT>(text.size()));
    return *out ? S_OK : E_OUTOFMEMORY;
}

HRESULT Store(Bstr& field, BSTR text) noexcept
{
    if (text == field.Get())
        return S_OK;
    Bstr copy = Bstr::Adopt(SysAllocString(text));
    const HRESULT copied = text && !copy.Get() ? E_OUTOFMEMORY : S_OK;
    return RenderScope::Replace(field, std::move(copy)) ? copied : E_OUTOFMEMORY;
}

} // namespace folvane
