#include "markup/string_writer.h"

#include "com/error.h"

#include <emmintrin.h>

#include <algorithm>

namespace folvane {
namespace {

/// Where the first NUL stands, or the length. A page is megabytes, and the system's own search takes a character at a
/// time, which made it a noticeable part of every render.
size_t FirstNul(std::wstring_view text) noexcept
{
    constexpr size_t kStep = sizeof(__m128i) / sizeof(wchar_t);
    const wchar_t* const begin = text.data();
    const __m128i zero = _mm_setzero_si128();
    size_t index = 0;
    for (; index + kStep <= text.size(); index += kStep) {
        const __m128i characters = _mm_loadu_si128(reinterpret_cast<const __m128i*>(begin + index));
        if (_mm_movemask_epi8(_mm_cmpeq_epi16(characters, zero)) != 0)
            break;
    }
    for (; index < text.size(); ++index) {
        if (begin[index] == L'\0')
            return index;
    }
    return index;
}

} // namespace

void StringWriter::AddBlock(size_t leastCapacity)
{
    constexpr size_t kFirstCapacity = 2048;
    // A BSTR counts its bytes in 32 bits.
    constexpr size_t kMostLength = 0x7FFF'FFF0;
    if (leastCapacity > kMostLength - m_length)
        throw std::bad_alloc();

    std::wstring block;
    block.reserve(std::clamp(std::max(m_length, kFirstCapacity), leastCapacity, kMostLength - m_length));
    m_blocks.push_back(std::move(block));
}

Bstr StringWriter::ToString() const
{
    Bstr text = Bstr::Adopt(SysAllocStringLen(nullptr, static_cast<UINT>(m_length)));
    wchar_t* next = text.Get();
    if (!next)
        ThrowHResult(E_OUTOFMEMORY);
    for (const std::wstring& block : m_blocks) {
        if (const size_t end = FirstNul(block); end < block.size()) {
            std::ranges::copy(block.begin(), block.begin() + static_cast<std::ptrdiff_t>(end), next);
            return Bstr(std::wstring_view(text.Get(), next - text.Get() + end));
        }
        next = std::ranges::copy(block, next).out;
    }
    return text;
}

} // namespace folvane
