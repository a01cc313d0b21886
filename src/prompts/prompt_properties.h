#pragma once

#include "com/bstr.h"
#include "com/error.h"
#include "localization/texts.h"
#include "text/wide_string_builder.h"

namespace folvane {

/// A form's id is the control name followed by this.
inline constexpr std::wstring_view kFormSuffix = L"TavirelForm";

/// The values of `IPromptInfoRenderer`, stored and written as the host set them.
struct PromptProperties {
    Bstr commandPrefix;
    Bstr commandSuffix;
    Bstr controlName;
    Bstr eventArgument;
    Bstr resourcePrefix{L"tavirelreportviewers130/"};
    long productLCID = LOCALE_USER_DEFAULT;
    long contentLCID = LOCALE_USER_DEFAULT;

    /// The forms speak the language of the content; only errors speak that of the product.
    std::wstring Text(UINT id, size_t capacity = 256) const { return LoadText(contentLCID, id, capacity); }

    template <class Body>
    auto Step(const wchar_t* message, Body&& body, Position where = Position::current()) const
    {
        return NamedStep(message, productLCID, body, where);
    }

    WideStringBuilder ScriptFolder() const { return Join(resourcePrefix, L"js/"); }
};

} // namespace folvane
