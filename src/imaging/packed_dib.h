#pragma once

#include <windows.h>

#include <cstdint>
#include <cstdlib>
#include <span>
#include <vector>

namespace folvane {

/// The most pixels that are made from a size alone, with no bits to vouch for it: a run-length picture of four bytes,
/// or an object's frame, could otherwise ask for gigabytes. An A4 page at 600 dots per inch fits.
constexpr std::uint64_t kMaxGeneratedPixels = 40'000'000;

constexpr int kMaxPaletteBitCount = 8;
constexpr size_t kMaxPaletteSize = 1 << kMaxPaletteBitCount;
constexpr size_t kColorMaskCount = 3;

/// A header with room for any colour table, as GDI wants it for the calls that fill one in.
struct DibFormat {
    BITMAPINFOHEADER header;
    RGBQUAD colors[kMaxPaletteSize];

    BITMAPINFO* Info() noexcept { return reinterpret_cast<BITMAPINFO*>(this); }
    const BITMAPINFO* Info() const noexcept { return reinterpret_cast<const BITMAPINFO*>(this); }
};

/// Uncompressed rows of 24 bits, bottom-up for a positive height, with the resolution of `original`.
DibFormat TrueColorFormat(SIZE size, const BITMAPINFOHEADER* original = nullptr) noexcept;

/// Whether both sides are positive and the area is within `kMaxGeneratedPixels`.
bool CanGenerate(SIZE size) noexcept;

/// The entries of the colour table. The three masks of a bit-field picture count as entries.
size_t DibColorCount(const BITMAPINFOHEADER& header) noexcept;
size_t DibPaletteSize(const BITMAPINFOHEADER& header) noexcept;
size_t DibRowStride(const BITMAPINFOHEADER& header) noexcept;
bool DibIsRunLengthEncoded(const BITMAPINFOHEADER& header) noexcept;
/// The size field counts only for run-length pictures; for all others the rows decide.
size_t DibImageSize(const BITMAPINFOHEADER& header) noexcept;

/// The colour index of one pixel in a row of 1, 4 or 8 bits.
inline size_t ColorIndexAt(std::span<const BYTE> row, size_t column, int bitCount) noexcept
{
    const size_t bit = column * bitCount;
    return row[bit / 8] >> (8 - bitCount - bit % 8) & ((1 << bitCount) - 1);
}

/// A device-independent bitmap whose header, colour table and bits agree, so code that holds one checks nothing.
/// Bytes from outside become one through `ReadPackedDib`.
class PackedDib {
public:
    /// All bits zero. Of the colour table only what the pixels can refer to is kept.
    explicit PackedDib(const DibFormat& format);

    const DibFormat& Format() const noexcept { return m_format; }
    const BITMAPINFOHEADER& Header() const noexcept { return m_format.header; }
    SIZE Size() const noexcept { return {Header().biWidth, std::abs(Header().biHeight)}; }
    int BitCount() const noexcept { return Header().biBitCount; }
    bool HasPalette() const noexcept { return BitCount() <= kMaxPaletteBitCount; }
    /// Run-length encoded, or with bit fields.
    bool IsCompressed() const noexcept { return Header().biCompression != BI_RGB; }

    std::span<RGBQUAD> Colors() noexcept { return {m_format.colors, DibColorCount(Header())}; }
    std::span<const RGBQUAD> Colors() const noexcept { return {m_format.colors, DibColorCount(Header())}; }
    std::span<BYTE> Bits() noexcept { return m_bits; }
    std::span<const BYTE> Bits() const noexcept { return m_bits; }

    /// The rows of a picture that is not run-length encoded: in the order of storage, or as they are seen.
    std::span<const BYTE> Row(size_t index) const noexcept;
    std::span<const BYTE> RowFromTop(size_t index) const noexcept;

private:
    DibFormat m_format;
    std::vector<BYTE> m_bits;
};

} // namespace folvane
