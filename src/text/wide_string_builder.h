#pragma once

#include "text/copy_characters.h"
#include "text/number_text.h"

#include <algorithm>
#include <concepts>
#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>

namespace folvane {

class WideStringBuilder;

/// Appends `text` to `out` in the form that is safe for one place in the markup; see text/encoders.h.
using Encoder = void(std::wstring_view text, WideStringBuilder& out);

/// A piece for `Append` and `Join` that goes through an encoder: `Encoded{UrlEncode, name}`.
struct Encoded {
    Encoder* encoder;
    std::wstring_view text;
};

/// Growable text. Up to 255 characters live inside the object, so most builders never touch the heap.
class WideStringBuilder {
public:
    WideStringBuilder() noexcept {}
    template <class... Pieces>
    explicit WideStringBuilder(const Pieces&... pieces) : WideStringBuilder()
    {
        Append(pieces...);
    }
    WideStringBuilder(const WideStringBuilder&) = delete;
    WideStringBuilder& operator=(const WideStringBuilder&) = delete;
    ~WideStringBuilder();

    /// Appends texts, single characters, integers (in decimal) and `Encoded` texts, in order.
    /// No piece may point into this builder.
    template <class... Pieces>
    void Append(const Pieces&... pieces)
    {
        (AppendPiece(pieces), ...);
    }

    /// Appends a zero-terminated text that may be null.
    void AppendString(const wchar_t* text)
    {
        if (text)
            AppendPiece(std::wstring_view(text));
    }

    void AppendChar(wchar_t ch)
    {
        MakeRoom(1);
        m_text[m_length++] = ch;
    }

    void AppendInt(long long value) { AppendPiece(NumberText(value)); }

    /// A position behind the end appends.
    void Insert(size_t position, std::wstring_view text);

    void Truncate(size_t length) noexcept
    {
        if (length < m_length)
            m_length = length;
    }
    void Clear() noexcept { m_length = 0; }

    /// The zero-terminated text, valid until the next change.
    const wchar_t* GetBuffer() const noexcept
    {
        m_text[m_length] = L'\0';
        return m_text;
    }
    size_t GetLength() const noexcept { return m_length; }
    size_t GetCapacity() const noexcept { return m_capacity; }

    /// The text up to its first NUL.
    std::wstring ToWString() const { return GetBuffer(); }

    bool empty() const noexcept { return m_length == 0; }
    const wchar_t* c_str() const noexcept { return GetBuffer(); }
    std::wstring_view View() const noexcept { return {m_text, m_length}; }
    operator std::wstring_view() const noexcept { return View(); }

private:
    static constexpr size_t kInlineCapacity = 255;
    static constexpr size_t kGrowthStep = 40960;

    void AppendPiece(std::wstring_view text)
    {
        if (text.empty())
            return;
        MakeRoom(text.size());
        CopyCharacters(m_text + m_length, text.data(), text.size());
        m_length += text.size();
    }
    void AppendPiece(const Encoded& piece) { piece.encoder(piece.text, *this); }
    /// A literal, or any array that holds a zero-terminated text. Measured here, since the conversion to a view
    /// would call the system's search even for a literal.
    template <size_t kSize>
    void AppendPiece(const wchar_t (&text)[kSize])
    {
        AppendPiece(std::wstring_view(text, static_cast<size_t>(std::find(text, text + kSize, L'\0') - text)));
    }
    template <std::integral Integer>
    void AppendPiece(Integer value)
    {
        static_assert(!std::same_as<Integer, char> && !std::same_as<Integer, bool>);
        if constexpr (std::same_as<Integer, wchar_t>)
            AppendChar(value);
        else
            AppendInt(value);
    }

    void MakeRoom(size_t count)
    {
        if (count > m_capacity - m_length) [[unlikely]]
            Grow(count);
    }
    void Grow(size_t count);

    wchar_t* m_text = m_inline;
    size_t m_length = 0;
    size_t m_capacity = kInlineCapacity;
    size_t m_step = kGrowthStep;
    wchar_t m_inline[kInlineCapacity + 1];
};

/// The pieces as one text, for use as an argument: `out.Write(Join(L"Page ", number))`.
template <class... Pieces>
WideStringBuilder Join(const Pieces&... pieces)
{
    return WideStringBuilder(pieces...);
}

} // namespace folvane
