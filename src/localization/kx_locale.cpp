/*
 * Determines the user interface language and copies localized texts into caller buffers,
 * preferring a language's resource library to the module's own string table.
 */
#include "localization/kx_locale.h"

#include "localization/resource_manager.h"

namespace folvane {

LCID KxGetUserInterfaceLocale() noexcept
{
    return MAKELCID(GetUserDefaultUILanguage(), SORT_DEFAULT);
}

std::wstring KxLanguageCodeFromLangId(LANGID language)
{
    wchar_t code[9];
    return GetLocaleInfoW(MAKELCID(language, SORT_DEFAULT), LOCALE_SISO639LANGNAME, code, ARRAYSIZE(code)) ? code : L"";
}

KxStringSource KxOpenStringSource(HINSTANCE module, CResourceDLLManager& libraries) noexcept
{
    return {module, &libraries};
}

void KxCloseStringSource(KxStringSource& source) noexcept
{
    source = {};
}

void KxLoadString(const KxStringSource& source, LANGID language, UINT id, std::span<wchar_t> buffer)
{
    if (buffer.empty())
        return;
    buffer[0] = L'\0';
    if (!source.libraries)
        return;

    // A LANGID widens to an LCID with zero sort bits, which is SORT_DEFAULT, so it can key the
    // lookup directly.
    const HMODULE library = source.libraries->FindResourceLibrary(language);
    std::wstring_view text = library ? ResourceText(library, id) : std::wstring_view();
    if (text.empty())
        text = ResourceText(source.module, id);
    // One place is kept for the terminator: a buffer of 4 receives "Hel" from "Hello".
    buffer[text.copy(buffer.data(), buffer.size() - 1)] = L'\0';
}

} // namespace folvane
