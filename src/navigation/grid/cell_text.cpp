#include "navigation/grid/cell_text.h"

#include "com/value_text.h"
#include "com/variant.h"
#include "localization/texts.h"
#include "text/strings.h"

namespace folvane {

namespace {

std::wstring ValueToText(const VARIANT& value, LCID locale)
{
    constexpr size_t kBooleanCapacity = 32;
    if (value.vt == VT_BOOL)
        return LoadText(locale, value.boolVal ? IDS_TRUE : IDS_FALSE, kBooleanCapacity);
    return VariantToText(value, locale);
}

} // namespace

std::wstring RawText(const VARIANT& value)
{
    Variant text;
    if (FAILED(VariantChangeType(&text, const_cast<VARIANT*>(&value), 0, VT_BSTR)))
        return {};
    return std::wstring(TextOrEmpty(text.bstrVal));
}

std::wstring FormatValue(const VARIANT& value, const Bstr& format, LCID locale)
{
    constexpr int kSystemDefault = 0;
    if (format.empty())
        return ValueToText(value, locale);
    Bstr text;
    if (FAILED(VarFormat(const_cast<VARIANT*>(&value), format.Get(), kSystemDefault, kSystemDefault, 0, text.Put())))
        return {};
    return text.c_str();
}

std::wstring_view GroupNameFromPath(std::wstring_view path) noexcept
{
    const std::wstring_view last = path.substr(path.rfind(L'/') + 1);
    const size_t open = last.find(L'[');
    const size_t close = last.rfind(L']');
    return open < close && close != last.npos ? last.substr(open + 1, close - open - 1) : std::wstring_view();
}

bool IsSameName(const Bstr& left, const Bstr& right) noexcept
{
    return !left.empty() && VarBstrCmp(left.Get(), right.Get(), LOCALE_USER_DEFAULT, 0) == VARCMP_EQ;
}

} // namespace folvane
