/*
 * Searches, cuts and folds text that the caller owns. Splitting and trimming return views, so the
 * source text has to outlive them, while replacing and lower-casing return new strings.
 */
#include "text/strings.h"

#include <algorithm>

namespace folvane {

std::wstring ReplaceAll(std::wstring_view text, std::wstring_view what, std::wstring_view with)
{
    std::wstring result;
    // An empty search text would be found at position 0 again and again without using up any text,
    // so it skips the loop.
    for (size_t at; !what.empty() && (at = text.find(what)) != text.npos; text.remove_prefix(at + what.size()))
        result.append(text.substr(0, at)).append(with);
    result.append(text);
    return result;
}

std::vector<std::wstring_view> SplitString(std::wstring_view text, std::wstring_view delimiters)
{
    if (delimiters.empty())
        delimiters = L" \t\n\v\f\r";
    std::vector<std::wstring_view> tokens;
    // Splitting "a,,b" at "," gives "a", an empty token and "b".
    for (size_t at; (at = text.find_first_of(delimiters)) != text.npos; text.remove_prefix(at + 1))
        tokens.push_back(text.substr(0, at));
    tokens.push_back(text);
    return tokens;
}

std::wstring_view TrimSpaces(std::wstring_view text, std::wstring_view spaces) noexcept
{
    const size_t first = text.find_first_not_of(spaces);
    return first == text.npos ? std::wstring_view() : text.substr(first, text.find_last_not_of(spaces) - first + 1);
}

std::wstring ToLowerAscii(std::wstring_view text)
{
    std::wstring lower(text);
    std::ranges::transform(lower, lower.begin(), LowerAscii);
    return lower;
}

} // namespace folvane
