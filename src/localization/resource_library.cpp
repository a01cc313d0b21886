/*
 * Finds the resource DLL that belongs to a module, checks its version and reads string resources
 * in place. LoadResourceDll builds the path from the owner's directory and base name, then
 * compares the DLL's exported version with the one in the owner's string table.
 */
#include "localization/resource_library.h"

#include "com/module.h"
#include "localization/kx_locale.h"
#include "localization/string_ids.h"
#include "text/strings.h"

#include <cwchar>

namespace folvane {

namespace {

Library LoadResourceLibraryForLanguage(const std::wstring& base, LCID locale)
{
    const auto load = [&](const std::wstring& code) {
        return Library(LoadLibraryExW((base + L'_' + code + L".DLL").c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH));
    };
    // The library for every language is tried first, so it wins over a language's own file when
    // both exist.
    if (Library library = load(L"xx"))
        return library;
    const std::wstring code = KxLanguageCodeFromLangId(LANGIDFROMLCID(locale));
    return code.empty() ? nullptr : load(code);
}

DWORD ResourceDllVersion(HINSTANCE owner)
{
    return ParseResourceVersion(ResourceText(owner, IDS_RESOURCE_VERSION));
}

} // namespace

Library LoadResourceDll(HINSTANCE owner, LCID locale)
{
    const std::wstring path = ModulePath(owner);
    if (path.empty())
        return nullptr;
    // Without a backslash rfind gives npos, and adding 1 wraps it to 0, so the whole path counts
    // as the file name.
    const size_t nameStart = path.rfind(L'\\') + 1;
    const std::wstring fileName = path.substr(nameStart);
    std::wstring name(ResourceText(owner, IDS_RESOURCE_BASE_NAME));
    if (name.empty())
        name = fileName.substr(0, fileName.rfind(L'.'));

    Library library = LoadResourceLibraryForLanguage(path.substr(0, nameStart) + name + L"_RES", locale);
    const FARPROC getVersion = library ? GetProcAddress(library.get(), "GetResDllVersion") : nullptr;
    // On this return the local Library frees the DLL that was just loaded.
    if (!getVersion || static_cast<DWORD>(getVersion()) != ResourceDllVersion(owner))
        return nullptr;
    return library;
}

DWORD ParseResourceVersion(std::wstring_view text)
{
    std::vector<std::wstring_view> numbers = SplitString(text, L" ,\t\n");
    std::erase(numbers, std::wstring_view());
    // Pads with empty views, which read as 0, and drops numbers after the fourth: "13,0" becomes
    // 0x0D000000.
    numbers.resize(sizeof(DWORD));

    DWORD version = 0;
    for (const std::wstring_view number : numbers) {
        // As C reads an integer: leading digits count, anything else is 0, and an overflow stays out of range.
        const long value = std::wcstol(std::wstring(number).c_str(), nullptr, 10);
        if (value < 0 || value > 0xFF)
            return 0;
        version = version << 8 | value;
    }
    return version;
}

std::wstring_view ResourceText(HINSTANCE module, UINT id) noexcept
{
    // With a capacity of 0 the system gives the address of the resource in place of a copy.
    const wchar_t* text = nullptr;
    // The returned length has to delimit the view, because string resources are stored with a
    // length and need no terminator.
    const int length = LoadStringW(module, id, reinterpret_cast<wchar_t*>(&text), 0);
    return length > 0 ? std::wstring_view(text, length) : std::wstring_view();
}

} // namespace folvane
