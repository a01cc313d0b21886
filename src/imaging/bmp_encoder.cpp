/*
 * Builds a BMP file in memory: the file header, then the info header with its palette, then the
 * pixel bits as the DIB holds them.
 */
#include "imaging/bmp_encoder.h"

#include <cstring>

namespace folvane {

std::vector<BYTE> EncodeBmp(const PackedDib& dib)
{
    constexpr WORD kSignature = 'B' | 'M' << 8;
    const size_t formatSize = sizeof(BITMAPINFOHEADER) + DibPaletteSize(dib.Header());
    // With 256 colours of four bytes each, the bits start at 14 + 40 + 1024 = 1078.
    const size_t bitsOffset = sizeof(BITMAPFILEHEADER) + formatSize;
    std::vector<BYTE> file(bitsOffset + dib.Bits().size());

    const BITMAPFILEHEADER header{
        .bfType = kSignature, .bfSize = static_cast<DWORD>(file.size()), .bfOffBits = static_cast<DWORD>(bitsOffset)};
    std::memcpy(file.data(), &header, sizeof(header));
    std::memcpy(file.data() + sizeof(header), &dib.Format(), formatSize);
    std::memcpy(file.data() + bitsOffset, dib.Bits().data(), dib.Bits().size());
    return file;
}

} // namespace folvane
