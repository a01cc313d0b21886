#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace folvane {

/// The decimal text of an integer, made on the stack.
class NumberText {
public:
    explicit NumberText(long long value) noexcept
    {
        unsigned long long rest = value < 0 ? 0 - static_cast<unsigned long long>(value) : value;
        m_digits[m_start] = L'\0';
        do
            m_digits[--m_start] = static_cast<wchar_t>(L'0' + rest % 10);
        while (rest /= 10);
        if (value < 0)
            m_digits[--m_start] = L'-';
    }

    const wchar_t* c_str() const noexcept { return m_digits + m_start; }
    operator std::wstring_view() const noexcept { return {c_str(), kEnd - m_start}; }

private:
    static constexpr size_t kEnd = 20;
    wchar_t m_digits[kEnd + 1];
    size_t m_start = kEnd;
};

/// An OLE colour (0x00BBGGRR) as "#rrggbb"; the high byte is ignored.
class ColorToHex {
public:
    explicit ColorToHex(std::uint32_t color) noexcept;

    const wchar_t* c_str() const noexcept { return m_text; }
    operator std::wstring_view() const noexcept { return {m_text, std::size(m_text) - 1}; }

private:
    wchar_t m_text[8];
};

/// Engines say "no colour" with any value whose high byte is set.
constexpr std::uint32_t kNoColor = 0xFFFFFFFF;
constexpr bool IsColor(std::uint32_t color) noexcept
{
    return color <= 0xFFFFFF;
}

/// Truncates toward zero. Values beyond the range of `int` stop at its ends, and NaN gives 0, so extreme
/// sizes and zoom factors from an engine or a host never reach an undefined conversion.
constexpr int TruncateToInt(double value) noexcept
{
    if (value >= INT32_MAX)
        return INT32_MAX;
    if (value <= -INT32_MAX)
        return -INT32_MAX;
    return value == value ? static_cast<int>(value) : 0;
}

/// A sum of 32-bit coordinates, taken in 64 bits, brought back into range.
constexpr int ClampToInt(long long value) noexcept
{
    return static_cast<int>(value > INT32_MAX ? INT32_MAX : value < -INT32_MAX ? -INT32_MAX : value);
}

/// Fixed-point text with at most 16 decimals, truncated and never rounded. The point is always written.
std::wstring FormatDecimal(double value, unsigned decimals);

/// The number at the start of `text`, read with a decimal point whatever locale the host has set; 0 without one.
double ParseLeadingNumber(std::wstring_view text);

} // namespace folvane
