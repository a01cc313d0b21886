#include "imaging/dib_reader.h"

#include "imaging/untrusted_bytes.h"

#include <array>
#include <bit>

namespace folvane {

namespace {

using ColorMasks = std::array<DWORD, kColorMaskCount>;

/// What has been read of a bitmap so far, and where its bits start if nothing more comes before them.
struct DibDescription {
    DibFormat format;
    size_t bitsOffset;
};

BITMAPINFOHEADER ReadHeader(std::span<const BYTE> bytes) noexcept
{
    const auto core = ReadAt<BITMAPCOREHEADER>(bytes);
    if (core.bcSize != sizeof(core))
        return ReadAt<BITMAPINFOHEADER>(bytes);
    return {core.bcSize, core.bcWidth, core.bcHeight, core.bcPlanes, core.bcBitCount};
}

bool IsKnownEncoding(const BITMAPINFOHEADER& header) noexcept
{
    const int bits = header.biBitCount;
    switch (header.biCompression) {
    case BI_RGB:
        return bits == 1 || bits == 4 || bits == 8 || bits == 16 || bits == 24 || bits == 32;
    case BI_RLE8:
        return bits == 8 && CanGenerate({header.biWidth, header.biHeight});
    case BI_RLE4:
        return bits == 4 && CanGenerate({header.biWidth, header.biHeight});
    case BI_BITFIELDS:
        return bits == 16 || bits == 32;
    default:
        return false;
    }
}

bool IsSoundHeader(const BITMAPINFOHEADER& header) noexcept
{
    return (header.biSize == sizeof(BITMAPCOREHEADER) || header.biSize >= sizeof(BITMAPINFOHEADER)) &&
           header.biWidth > 0 && header.biHeight != 0 && header.biHeight != INT32_MIN && header.biPlanes == 1 &&
           IsKnownEncoding(header);
}

/// Each mask is one run of bits inside the pixel, and no two overlap.
bool AreSoundMasks(const ColorMasks& masks, int bitCount) noexcept
{
    DWORD taken = 0;
    for (const DWORD mask : masks) {
        const int end = std::bit_width(mask);
        if (!mask || (mask & taken) || end > bitCount || end - std::countr_zero(mask) != std::popcount(mask))
            return false;
        taken |= mask;
    }
    return true;
}

/// The V4 and V5 headers hold the masks at the place where they follow the information header.
bool ReadMasks(std::span<const BYTE> bytes, DibDescription& description) noexcept
{
    BITMAPINFOHEADER& header = description.format.header;
    // Some programs count the masks behind a short header as the colours used; no table follows them.
    if (header.biSize == sizeof(header) && header.biClrUsed == kColorMaskCount)
        header.biClrUsed = 0;
    const auto masks = ReadAt<ColorMasks>(bytes, sizeof(header));
    std::memcpy(description.format.colors, masks.data(), sizeof(masks));

    size_t& offset = description.bitsOffset;
    // Some programs repeat the masks behind a long header.
    const bool repeated =
        ReadAt<ColorMasks>(bytes, offset) == masks && Holds(bytes, offset + sizeof(masks), DibImageSize(header));
    offset = repeated ? offset + sizeof(masks) : std::max(offset, sizeof(header) + sizeof(masks));
    return AreSoundMasks(masks, header.biBitCount);
}

bool ReadColorTable(std::span<const BYTE> bytes, DibDescription& description) noexcept
{
    const BITMAPINFOHEADER& header = description.format.header;
    const bool hasPalette = header.biBitCount <= kMaxPaletteBitCount;
    const size_t count = hasPalette ? DibColorCount(header) : header.biClrUsed;
    const size_t entrySize = header.biSize == sizeof(BITMAPCOREHEADER) ? sizeof(RGBTRIPLE) : sizeof(RGBQUAD);
    if (!Holds(bytes, description.bitsOffset, count, entrySize))
        return false;

    for (size_t i = 0; hasPalette && i < std::min(count, kMaxPaletteSize); ++i) {
        const auto color = ReadAt<RGBTRIPLE>(bytes, description.bitsOffset + i * entrySize);
        description.format.colors[i] = {color.rgbtBlue, color.rgbtGreen, color.rgbtRed, 0};
    }
    description.bitsOffset += count * entrySize;
    return true;
}

} // namespace

std::optional<BITMAPINFOHEADER> ReadDibHeader(std::span<const BYTE> bytes) noexcept
{
    const BITMAPINFOHEADER header = ReadHeader(bytes);
    return IsSoundHeader(header) ? std::optional(header) : std::nullopt;
}

std::optional<PackedDib> ReadPackedDib(std::span<const BYTE> bytes)
{
    const std::optional<BITMAPINFOHEADER> stated = ReadDibHeader(bytes);
    if (!stated)
        return std::nullopt;
    DibDescription description{{*stated}, stated->biSize};
    if ((stated->biCompression == BI_BITFIELDS && !ReadMasks(bytes, description)) ||
        !ReadColorTable(bytes, description))
        return std::nullopt;

    BITMAPINFOHEADER& header = description.format.header;
    const std::span<const BYTE> bits = bytes.subspan(description.bitsOffset);
    if (header.biSizeImage == 0)
        header.biSizeImage = static_cast<DWORD>(bits.size());
    const size_t size = DibImageSize(header);
    if (size == 0 || size > bits.size())
        return std::nullopt;

    PackedDib dib(description.format);
    std::memcpy(dib.Bits().data(), bits.data(), size);
    return dib;
}

} // namespace folvane
