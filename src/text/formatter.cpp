/*
 * Fills numbered inserts in one pass from left to right: percent inserts count from 1, brace
 * inserts from 0. Both read their digits through the same two helpers and pass a limit that stands
 * for no argument, so a number that is too large ends up there. Arguments go straight to the
 * result, behind the point where the search continues.
 */
#include "text/formatter.h"

#include <algorithm>

namespace folvane {

namespace {

std::wstring_view LeadingDigits(std::wstring_view text)
{
    return text.substr(0, text.find_first_not_of(L"0123456789"));
}

/// Stops growing at `limit`, so that a long run of digits cannot wrap around to a valid number.
size_t ParseIndex(std::wstring_view digits, size_t limit)
{
    size_t index = 0;
    for (const wchar_t digit : digits)
        index = std::min(index * 10 + (digit - L'0'), limit);
    return index;
}

} // namespace

BstrFormatter& BstrFormatter::Add(std::wstring_view argument)
{
    constexpr size_t kUsualArgumentCount = 5;
    m_arguments.reserve(kUsualArgumentCount);
    m_arguments.emplace_back(argument);
    return *this;
}

std::wstring BstrFormatter::Format() const
{
    size_t estimate = m_pattern.size();
    for (const std::wstring& argument : m_arguments)
        estimate += argument.size();
    std::wstring result;
    result.reserve(estimate);

    std::wstring_view rest = m_pattern;
    for (size_t percent; (percent = rest.find(L'%')) != rest.npos;) {
        result += rest.substr(0, percent);
        rest.remove_prefix(percent + 1);

        // The whole run of digits is one number: with two arguments, "%12" is capped at 3 and
        // stays as written, rather than giving the first argument and a "2".
        const std::wstring_view digits = LeadingDigits(rest);
        const size_t number = ParseIndex(digits, m_arguments.size() + 1);
        if (number >= 1 && number <= m_arguments.size()) {
            result += m_arguments[number - 1];
            rest.remove_prefix(digits.size());
        } else {
            result += L'%';
            // Digits stay in rest and are copied with the next stretch, so "%0" comes out
            // unchanged.
            rest.remove_prefix(rest.starts_with(L'%') ? 1 : 0);
        }
    }
    result += rest;
    return result;
}

std::wstring FormatPlaceholders(std::wstring_view pattern, std::initializer_list<std::wstring_view> arguments)
{
    std::wstring result;
    for (size_t open = 0; (open = pattern.find(L'{', open)) != pattern.npos;) {
        const std::wstring_view digits = LeadingDigits(pattern.substr(open + 1));
        const size_t close = open + 1 + digits.size();
        if (!pattern.substr(close).starts_with(L'}')) {
            // This brace belongs to the script. It stays in pattern, and only the search moves
            // past it.
            ++open;
            continue;
        }
        const size_t index = ParseIndex(digits, arguments.size());
        // The rest is copied as it stands: with the one argument "A", "{0}{1}{0}" gives "A{1}{0}".
        if (index == arguments.size())
            break;
        result.append(pattern.substr(0, open)).append(arguments.begin()[index]);
        pattern.remove_prefix(close + 1);
        open = 0;
    }
    result += pattern;
    return result;
}

} // namespace folvane
