/*
 * Moves the text from the array inside the object to ever larger heap blocks, and opens gaps in it
 * for insertions. The destructor frees only a heap block.
 */
#include "text/wide_string_builder.h"

#include <algorithm>
#include <new>

namespace folvane {

namespace {

// Text ends up in a BSTR, which counts its bytes in 32 bits.
constexpr size_t kMaxLength = 0x7FFF'FFF0;

} // namespace

WideStringBuilder::~WideStringBuilder()
{
    if (m_text != m_inline)
        delete[] m_text;
}

void WideStringBuilder::Insert(size_t position, std::wstring_view text)
{
    position = std::min(position, m_length);
    MakeRoom(text.size());
    // The tail moves right over itself, so it is copied from its end.
    std::copy_backward(m_text + position, m_text + m_length, m_text + m_length + text.size());
    std::copy(text.begin(), text.end(), m_text + position);
    m_length += text.size();
}

void WideStringBuilder::Grow(size_t count)
{
    if (count > kMaxLength - m_length)
        throw std::bad_alloc();

    const bool leavesInlineArea = m_text == m_inline;
    const size_t held = leavesInlineArea ? 0 : m_capacity;
    const size_t need = leavesInlineArea ? m_capacity + count : count;
    // One character too many for the inline area gives a capacity of 40960; the next overflows by
    // one give 81920 and 163840, since the step doubles from the second block on.
    const size_t capacity = std::min(held + (need / m_step + 1) * m_step, kMaxLength);

    // The extra character is for the NUL that GetBuffer writes. Allocating before freeing keeps
    // the old text if new throws.
    wchar_t* const block = new wchar_t[capacity + 1];
    std::copy_n(m_text, m_length, block);
    if (!leavesInlineArea) {
        delete[] m_text;
        m_step *= 2;
    }
    m_text = block;
    m_capacity = capacity;
}

} // namespace folvane
