#include "markup/css_values.h"

#include "text/number_text.h"
#include "text/strings.h"

#include <cstdint>
#include <optional>

namespace folvane {

namespace {

bool EndsInDigit(std::wstring_view text)
{
    return !text.empty() && text.back() >= L'0' && text.back() <= L'9';
}

std::optional<double> ParsePoints(std::wstring_view length)
{
    length = TrimSpaces(length, L" \t");
    const size_t unit = length.find_first_not_of(L"0123456789,-.");
    if (unit == 0 || unit == length.npos || length.substr(unit) != L"pt")
        return std::nullopt;
    const double points = ParseLeadingNumber(length);
    return points >= 0 && points <= INT32_MAX ? std::optional(points) : std::nullopt;
}

} // namespace

std::wstring_view FontSizeToHtml32Size(std::wstring_view cssSize)
{
    struct Size {
        std::wstring_view html;
        double mostPoints;
        const wchar_t* keyword = nullptr;
    };
    static constexpr Size kSizes[] = {
        {L"1", 8, L"xx-small"}, {L"2", 10, L"x-small"},        {L"3", 12}, {L"4", 14}, {L"5", 18},
        {L"6", 24, L"x-large"}, {L"7", INT32_MAX, L"xx-large"}};

    const std::wstring text = ToLowerAscii(cssSize);
    const std::optional<double> points = ParsePoints(text);
    for (const Size& size : kSizes) {
        if (points ? *points <= size.mostPoints : size.keyword && text == size.keyword)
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
    return std::wstring(cssLength.substr(0, cssLength.find(L'.'))) + L"px";
}

} // namespace folvane
