#include "markup/string_writer.h"

#include "com/error.h"

#include <emmintrin.h>

#include <algorithm>
#include <array>
#include <bit>
#include <mutex>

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

/// Blocks of whole powers of two, kept for the next writers of the process.
class BlockPool {
public:
    std::unique_ptr<wchar_t[]> Take(size_t capacity)
    {
        if (!IsKept(capacity))
            return nullptr;
        const std::lock_guard lock(m_mutex);
        std::vector<std::unique_ptr<wchar_t[]>>& blocks = m_free[SizeClass(capacity)];
        if (blocks.empty())
            return nullptr;
        std::unique_ptr<wchar_t[]> block = std::move(blocks.back());
        blocks.pop_back();
        m_held -= capacity;
        return block;
    }

    /// Lets the block go when the pool holds enough.
    void Give(std::unique_ptr<wchar_t[]> block, size_t capacity) noexcept
    {
        if (!IsKept(capacity))
            return;
        const std::lock_guard lock(m_mutex);
        std::vector<std::unique_ptr<wchar_t[]>>& blocks = m_free[SizeClass(capacity)];
        if (m_held + capacity > kMostHeld || blocks.size() == blocks.capacity())
            return;
        blocks.push_back(std::move(block));
        m_held += capacity;
    }

private:
    /// Characters: 8 MB, the markup of a few large pages at once.
    static constexpr size_t kMostHeld = 4 * 1024 * 1024;
    static constexpr size_t kMostPerClass = 64;

    /// Larger blocks are rare, and would take up the pool on their own.
    static bool IsKept(size_t capacity) noexcept { return std::has_single_bit(capacity) && capacity <= kMostHeld; }
    static size_t SizeClass(size_t capacity) noexcept { return std::bit_width(capacity) - 1; }

    using Lists = std::array<std::vector<std::unique_ptr<wchar_t[]>>, std::bit_width(kMostHeld)>;

    /// Room for every entry from the start, so that giving a block back never allocates.
    static Lists MakeLists()
    {
        Lists lists;
        for (auto& list : lists)
            list.reserve(kMostPerClass);
        return lists;
    }

    std::mutex m_mutex;
    Lists m_free = MakeLists();
    size_t m_held = 0;
};

BlockPool& Pool()
{
    static BlockPool pool;
    return pool;
}

} // namespace

StringWriter::~StringWriter()
{
    for (Block& block : m_blocks)
        Pool().Give(std::move(block.text), block.capacity);
}

void StringWriter::AddBlock(size_t leastCapacity)
{
    constexpr size_t kFirstCapacity = 2048;
    // A BSTR counts its bytes in 32 bits.
    constexpr size_t kMostLength = 0x7FFF'FFF0;
    if (leastCapacity > kMostLength - m_length)
        throw std::bad_alloc();

    // Made here, so that the destructor never has to make it.
    BlockPool& pool = Pool();
    const size_t wanted = std::bit_ceil(std::max({m_length, kFirstCapacity, leastCapacity}));
    const size_t capacity = std::min(wanted, kMostLength - m_length);
    std::unique_ptr<wchar_t[]> text = capacity == wanted ? pool.Take(capacity) : nullptr;
    if (!text)
        text = std::make_unique_for_overwrite<wchar_t[]>(capacity);
    m_blocks.push_back({std::move(text), capacity});
    m_room = capacity;
}

Bstr StringWriter::ToString() const
{
    Bstr text = Bstr::Adopt(SysAllocStringLen(nullptr, static_cast<UINT>(m_length)));
    wchar_t* next = text.Get();
    if (!next)
        ThrowHResult(E_OUTOFMEMORY);
    for (const Block& block : m_blocks) {
        const std::wstring_view written(block.text.get(), block.length);
        if (const size_t end = FirstNul(written); end < written.size()) {
            std::ranges::copy(written.substr(0, end), next);
            return Bstr(std::wstring_view(text.Get(), next - text.Get() + end));
        }
        next = std::ranges::copy(written, next).out;
    }
    return text;
}

} // namespace folvane
