#pragma once

// The locale layer: which language the user interface has, and where a language's texts are found.

#include <windows.h>

#include <span>
#include <string>

namespace folvane {

class CResourceDLLManager;

struct KxStringSource {
    HINSTANCE module = nullptr;
    CResourceDLLManager* libraries = nullptr;
};

LCID KxGetUserInterfaceLocale() noexcept;

/// The ISO 639 code, such as "de"; empty for an unknown language.
std::wstring KxLanguageCodeFromLangId(LANGID language);

KxStringSource KxOpenStringSource(HINSTANCE module, CResourceDLLManager& libraries) noexcept;
void KxCloseStringSource(KxStringSource& source) noexcept;

/// The text from the language's resource library, else from the module's own table. Always leaves a
/// terminated text, cut to the buffer; an empty one for an unknown id or a closed source.
void KxLoadString(const KxStringSource& source, LANGID language, UINT id, std::span<wchar_t> buffer);

} // namespace folvane
