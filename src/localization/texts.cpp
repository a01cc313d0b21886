/*
 * Holds the shared string source and returns its texts as strings.
 */
#include "localization/texts.h"

#include <algorithm>

namespace folvane {

KxStringSource& StringSource() noexcept
{
    static KxStringSource source;
    return source;
}

std::wstring LoadText(LCID locale, UINT id, size_t capacity)
{
    // Zeroed because KxLoadString writes nothing when the capacity is 0.
    wchar_t buffer[256] = {};
    KxLoadString(StringSource(), LANGIDFROMLCID(locale), id, {buffer, std::min(capacity, std::size(buffer))});
    return buffer;
}

} // namespace folvane
