/*
 * Writes colours and fractions as text and reads numbers back, without consulting the C locale.
 * Whole parts pass through TruncateToInt, so they stay within the range of int.
 */
#include "text/number_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace folvane {

ColorToHex::ColorToHex(std::uint32_t color) noexcept
{
    constexpr std::wstring_view kDigits = L"0123456789abcdef";
    wchar_t* next = m_text;
    *next++ = L'#';
    // The lowest byte is red and comes first: 0x00FF8000 gives "#0080ff".
    for (int channel = 0; channel < 3; ++channel, color >>= 8) {
        *next++ = kDigits[color >> 4 & 0xF];
        *next++ = kDigits[color & 0xF];
    }
    *next = L'\0';
}

std::wstring FormatDecimal(double value, unsigned decimals)
{
    constexpr unsigned kMaxDecimals = 16;
    const double magnitude = std::abs(value);
    const int whole = TruncateToInt(magnitude);

    std::wstring text = value < 0 ? L"-" : L"";
    text += NumberText(whole);
    text += L'.';

    // The difference is 1 or more when the whole part was capped, and NaN fails the comparison
    // too. Both get zeros as decimals, which keeps each digit below between 0 and 9.
    double fraction = magnitude - whole < 1 ? magnitude - whole : 0;
    for (unsigned place = 0; place < std::min(decimals, kMaxDecimals); ++place) {
        fraction *= 10;
        const int digit = static_cast<int>(fraction);
        text += static_cast<wchar_t>(L'0' + digit);
        fraction -= digit;
    }
    return text;
}

double ParseLeadingNumber(std::wstring_view text)
{
    // from_chars accepts neither leading blanks nor a plus sign. Where it finds no number it
    // leaves value at 0.
    text.remove_prefix(std::min(text.find_first_not_of(L" \t\r\n+"), text.size()));
    text = text.substr(0, text.find_first_not_of(L"0123456789.+-eE"));
    const std::string ascii(text.begin(), text.end());
    double value = 0;
    std::from_chars(ascii.data(), ascii.data() + ascii.size(), value);
    return value;
}

} // namespace folvane
