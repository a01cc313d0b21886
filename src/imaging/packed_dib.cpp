/*
 * Works out how many colours, row bytes and image bytes a bitmap header stands for, and builds
 * PackedDib objects from the same sums. The constructor sizes the bits first and then corrects the
 * header to match, so that the row and colour accessors can rely on it.
 */
#include "imaging/packed_dib.h"

#include <algorithm>

namespace folvane {

DibFormat TrueColorFormat(SIZE size, const BITMAPINFOHEADER* original) noexcept
{
    return {{.biSize = sizeof(BITMAPINFOHEADER),
             .biWidth = size.cx,
             .biHeight = size.cy,
             .biPlanes = 1,
             .biBitCount = 24,
             .biCompression = BI_RGB,
             .biXPelsPerMeter = original ? original->biXPelsPerMeter : 0,
             .biYPelsPerMeter = original ? original->biYPelsPerMeter : 0}};
}

bool CanGenerate(SIZE size) noexcept
{
    // The sign tests come first, since a negative side cast to unsigned would turn huge.
    return size.cx > 0 && size.cy > 0 && std::uint64_t(size.cx) * size.cy <= kMaxGeneratedPixels;
}

size_t DibColorCount(const BITMAPINFOHEADER& header) noexcept
{
    // A count in the header wins unchecked; PackedDib caps it before use. Without one, 4 bits give
    // 16 entries.
    if (header.biClrUsed)
        return header.biClrUsed;
    if (header.biBitCount <= kMaxPaletteBitCount)
        return size_t{1} << header.biBitCount;
    return header.biCompression == BI_BITFIELDS ? kColorMaskCount : 0;
}

size_t DibPaletteSize(const BITMAPINFOHEADER& header) noexcept
{
    return DibColorCount(header) * sizeof(RGBQUAD);
}

size_t DibRowStride(const BITMAPINFOHEADER& header) noexcept
{
    // Rows are padded to whole 32-bit units: 33 pixels of 1 bit take 64 / 32 = 2 units, or 8
    // bytes.
    return (static_cast<size_t>(header.biWidth) * header.biBitCount + 31) / 32 * sizeof(DWORD);
}

bool DibIsRunLengthEncoded(const BITMAPINFOHEADER& header) noexcept
{
    return header.biCompression == BI_RLE8 || header.biCompression == BI_RLE4;
}

size_t DibImageSize(const BITMAPINFOHEADER& header) noexcept
{
    // At most 2^33 bytes a row in 2^31 rows, which 64 bits just hold.
    return DibIsRunLengthEncoded(header) ? header.biSizeImage : DibRowStride(header) * std::llabs(header.biHeight);
}

PackedDib::PackedDib(const DibFormat& format) : m_format(format), m_bits(DibImageSize(format.header))
{
    BITMAPINFOHEADER& header = m_format.header;
    header.biSize = sizeof(header);
    header.biSizeImage = static_cast<DWORD>(m_bits.size());
    // The cap must precede the fill below, whose start would otherwise lie beyond the table. With
    // the count at 0, the three masks of a bit-field picture survive that fill.
    header.biClrUsed = HasPalette() ? std::min<DWORD>(header.biClrUsed, 1 << BitCount()) : 0;
    header.biClrImportant = std::min(header.biClrImportant, header.biClrUsed);
    std::fill(m_format.colors + DibColorCount(header), std::end(m_format.colors), RGBQUAD{});
}

std::span<const BYTE> PackedDib::Row(size_t index) const noexcept
{
    const size_t stride = DibRowStride(Header());
    return Bits().subspan(index * stride, stride);
}

std::span<const BYTE> PackedDib::RowFromTop(size_t index) const noexcept
{
    // A positive height stores the bottom row first: of 100 rows, the top one is row 99.
    return Row(Header().biHeight < 0 ? index : Header().biHeight - 1 - index);
}

} // namespace folvane
