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
    field = Bstr::Adopt(SysAllocString(text));
    return text && !field.Get() ? E_OUTOFMEMORY : S_OK;
}

} // namespace folvane
