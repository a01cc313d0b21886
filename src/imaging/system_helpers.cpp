/*
 * Checks memory ranges, converts text to UTF-16 and loads bitmaps that take on the system's button
 * colour. A bitmap resource is located, parsed as a packed DIB, recoloured in its palette and
 * turned into a GDI bitmap; a failure to locate or parse it gives an empty `CBitmap`.
 */
#include "imaging/system_helpers.h"

#include "imaging/dib_conversion.h"
#include "imaging/dib_reader.h"

namespace folvane {

namespace {

constexpr DWORD kWritablePages = PAGE_READWRITE | PAGE_WRITECOPY | PAGE_EXECUTE_READWRITE | PAGE_EXECUTE_WRITECOPY;
constexpr DWORD kReadablePages = kWritablePages | PAGE_READONLY | PAGE_EXECUTE_READ;

size_t FirstColorIndex(const PackedDib& dib) noexcept
{
    const int bitCount = dib.BitCount();
    // Row 0 is the first one stored, which is the lowest in a bottom-up picture. For other depths
    // and compressed pictures, palette entry 0 is taken without looking at a pixel.
    return !dib.IsCompressed() && (bitCount == 4 || bitCount == 8) ? ColorIndexAt(dib.Row(0), 0, bitCount) : 0;
}

} // namespace

bool IsValidAddress(const void* address, size_t size, bool writable) noexcept
{
    auto next = reinterpret_cast<uintptr_t>(address);
    const uintptr_t end = next + size;
    // A sum below the start means that the range wraps around. A size of zero passes for any
    // address but null.
    if (!address || end < next)
        return false;
    while (next < end) {
        MEMORY_BASIC_INFORMATION pages{};
        // PAGE_GUARD is set in addition to an access right, so it needs a test of its own.
        if (!VirtualQuery(reinterpret_cast<const void*>(next), &pages, sizeof(pages)) || pages.State != MEM_COMMIT ||
            (pages.Protect & PAGE_GUARD) || !(pages.Protect & (writable ? kWritablePages : kReadablePages)))
            return false;
        // One query describes a region of like pages, so a range across several regions takes
        // several rounds.
        next = reinterpret_cast<uintptr_t>(pages.BaseAddress) + pages.RegionSize;
    }
    return true;
}

std::optional<std::wstring> AnsiToWide(std::string_view text, UINT codePage)
{
    std::wstring wide(text.size(), L'\0');
    const int size = static_cast<int>(text.size());
    // The call returns 0 on failure, which empties the string. Empty text ends up empty as well,
    // so the next test tells the two apart.
    wide.resize(MultiByteToWideChar(codePage, 0, text.data(), size, wide.data(), size));
    if (wide.empty() && !text.empty())
        return std::nullopt;
    return wide;
}

CBitmap LoadSysColorBitmap(HINSTANCE module, HRSRC resource)
{
    const void* const bytes = resource ? LockResource(LoadResource(module, resource)) : nullptr;
    if (!bytes)
        return {};
    return LoadSysColorBitmap({static_cast<const BYTE*>(bytes), SizeofResource(module, resource)});
}

CBitmap LoadSysColorBitmap(std::span<const BYTE> packedDib)
{
    std::optional<PackedDib> dib = ReadPackedDib(packedDib);
    if (!dib)
        return {};
    if (const size_t index = FirstColorIndex(*dib); dib->HasPalette() && index < dib->Colors().size()) {
        const COLORREF face = GetSysColor(COLOR_BTNFACE);
        // Set by component, since a COLORREF has red in its lowest byte and an RGBQUAD starts with
        // blue.
        dib->Colors()[index] = {GetBValue(face), GetGValue(face), GetRValue(face), 0};
    }
    return DibToBitmap(*dib, {});
}

} // namespace folvane
