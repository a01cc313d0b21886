/*
 * Translates CSS font sizes and lengths into the values that HTML 3.2 and WML attributes accept.
 * For HTML sizes a parse without allocation comes first, then a lowercase copy is tried as
 * fractional points and last as a keyword. Both point paths share the limits in one table.
 */
#include "markup/css_values.h"

#include "text/number_text.h"
#include "text/strings.h"

#include <cstdint>
#include <optional>

namespace folvane {

// This compiler measures a wide literal with wcslen at run time, unless it is a string_view literal.
using namespace std::string_view_literals;

namespace {

bool EndsInDigit(std::wstring_view text)
{
    return !text.empty() && text.back() >= L'0' && text.back() <= L'9';
}

std::optional<double> ParsePoints(std::wstring_view length)
{
    length = TrimSpaces(length, L" \t");
    // The unit must follow the number directly: "pt" alone has no number, "12" has no unit, and
    // "12 pt" leaves " pt", so all three give none.
    const size_t unit = length.find_first_not_of(L"0123456789,-.");
    if (unit == 0 || unit == length.npos || length.substr(unit) != L"pt")
        return std::nullopt;
    const double points = ParseLeadingNumber(length);
    // The upper bound equals the limit of the table's last row, so an accepted value finds a size.
    return points >= 0 && points <= INT32_MAX ? std::optional(points) : std::nullopt;
}

struct Html32Size {
    std::wstring_view html;
    double mostPoints;
    const wchar_t* keyword = nullptr;
};
// Rows must stay in ascending order, because the first limit that is not below the size wins: 11
// points pass the limit of 10 and give "3".
constexpr Html32Size kHtml32Sizes[] = {
    {L"1", 8, L"xx-small"}, {L"2", 10, L"x-small"},        {L"3", 12}, {L"4", 14}, {L"5", 18},
    {L"6", 24, L"x-large"}, {L"7", INT32_MAX, L"xx-large"}};

std::wstring_view Html32SizeOfPoints(double points) noexcept
{
    for (const Html32Size& size : kHtml32Sizes) {
        if (points <= size.mostPoints)
            return size.html;
    }
    return {};
}

/// Whole points, as the writer itself writes every font size; else none. Reading these needs no copy.
std::optional<int> ParseWholePoints(std::wstring_view length) noexcept
{
    // Nine digits reach at most 999999999, which fits a 32-bit int; a tenth could overflow it.
    constexpr size_t kMostDigits = 9;
    if (length.size() < 3 || length.size() > kMostDigits + 2 ||
        !EqualsIgnoringAsciiCase(length.substr(length.size() - 2), L"pt"sv))
        return std::nullopt;
    int points = 0;
    for (const wchar_t digit : length.substr(0, length.size() - 2)) {
        if (digit < L'0' || digit > L'9')
            return std::nullopt;
        points = points * 10 + (digit - L'0');
    }
    return points;
}

} // namespace

std::wstring_view FontSizeToHtml32Size(std::wstring_view cssSize)
{
    if (const std::optional<int> points = ParseWholePoints(cssSize))
        return Html32SizeOfPoints(*points);

    // Reached by fractions, surrounding spaces and keywords: "10.5pt" gives "3" here.
    const std::wstring text = ToLowerAscii(cssSize);
    if (const std::optional<double> points = ParsePoints(text))
        return Html32SizeOfPoints(*points);
    for (const Html32Size& size : kHtml32Sizes) {
        if (size.keyword && text == size.keyword)
            return size.html;
    }
    return {};
}

std::wstring_view FontSizeToWmlSize(std::wstring_view cssSize)
{
    constexpr double kMostSmallPoints = 8;
    constexpr double kMostNormalPoints = 18;

    std::wstring text = ToLowerAscii(cssSize);
    if (text == L"xx-small" || text == L"x-small" || text == L"small")
        return L"small";
    if (text == L"large" || text == L"x-large" || text == L"xx-large")
        return L"big";

    if (text.ends_with(L"pt"))
        text.resize(text.size() - 2);
    // A bare number counts as points, so "20" gives "big", while "20px" ends in a letter and
    // counts as 0, which gives the empty result.
    const double points = EndsInDigit(text) ? ParseLeadingNumber(text) : 0;
    if (points > kMostNormalPoints)
        return L"big";
    return points > 0 && points <= kMostSmallPoints ? L"small" : L"";
}

std::wstring NormalizeHtml32Length(std::wstring_view cssLength)
{
    if (cssLength.ends_with(L"px"))
        cssLength.remove_suffix(2);
    else if (!EndsInDigit(cssLength))
        return std::wstring(cssLength);
    // The fraction is cut off, not rounded: "12.75px" becomes "12px".
    return std::wstring(cssLength.substr(0, cssLength.find(L'.'))) + L"px";
}

} // namespace folvane
