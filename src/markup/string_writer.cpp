#include "markup/string_writer.h"

#include "com/error.h"

#include <algorithm>

namespace folvane {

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
    for (const std::wstring& block : m_blocks)
        next = std::ranges::copy(block, next).out;
    if (text.View().size() < m_length)
        return Bstr(text.View());
    return text;
}

} // namespace folvane
