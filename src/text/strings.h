#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace folvane {

/// The text behind a pointer that may be null.
/// The length of a zero-terminated text. The system's own search sits behind a call and is no faster, and every
/// text that crosses the writer's interface is measured so.
inline size_t TextLength(const wchar_t* text) noexcept
{
    const wchar_t* end = text;
    while (*end != L'\0')
        ++end;
    return static_cast<size_t>(end - text);
}

inline std::wstring_view TextOrEmpty(const wchar_t* text) noexcept
{
    return text ? std::wstring_view(text, TextLength(text)) : std::wstring_view();
}

/// A borrowed text that is known to end in a NUL, as COM interfaces want it. For parameters only.
class TerminatedText {
public:
    TerminatedText(const wchar_t* text) noexcept : m_text(text ? text : L"") {}
    template <class Text>
    TerminatedText(const Text& text) noexcept requires requires
    {
        text.c_str();
    } : m_text(text.c_str()) {}

    const wchar_t* c_str() const noexcept { return m_text; }

private:
    const wchar_t* m_text;
};

/// Inserted text is never searched again.
std::wstring ReplaceAll(std::wstring_view text, std::wstring_view what, std::wstring_view with);

/// Splits at each of the delimiters (white space when there are none). Empty tokens count, so there is
/// always at least one. The tokens point into `text`.
std::vector<std::wstring_view> SplitString(std::wstring_view text, std::wstring_view delimiters = {});

std::wstring_view TrimSpaces(std::wstring_view text, std::wstring_view spaces = L" ") noexcept;

inline bool IsOneOf(std::wstring_view text, std::initializer_list<std::wstring_view> candidates) noexcept
{
    return std::ranges::find(candidates, text) != candidates.end();
}

constexpr wchar_t LowerAscii(wchar_t ch) noexcept
{
    return ch >= L'A' && ch <= L'Z' ? static_cast<wchar_t>(ch - L'A' + L'a') : ch;
}

std::wstring ToLowerAscii(std::wstring_view text);

inline bool EqualsIgnoringAsciiCase(std::wstring_view left, std::wstring_view right) noexcept
{
    return std::ranges::equal(left, right, [](wchar_t a, wchar_t b) { return LowerAscii(a) == LowerAscii(b); });
}

} // namespace folvane
