#include "imaging/dib_conversion.h"

#include "imaging/run_length.h"

namespace folvane {

CPalette CreateDibPalette(const PackedDib& dib)
{
    if (!dib.HasPalette())
        return {};
    constexpr WORD kPaletteVersion = 0x300;
    struct {
        WORD version = kPaletteVersion;
        WORD count = 0;
        PALETTEENTRY entries[kMaxPaletteSize];
    } palette;
    for (const RGBQUAD& color : dib.Colors())
        palette.entries[palette.count++] = {color.rgbRed, color.rgbGreen, color.rgbBlue, 0};
    return CPalette(CreatePalette(reinterpret_cast<const LOGPALETTE*>(&palette)));
}

CBitmap DibToBitmap(const PackedDib& dib, const CPalette& palette)
{
    // Wine's GDI loses its place after a literal of 255 pixels, which photographs are full of.
    if (DibIsRunLengthEncoded(dib.Header()))
        return DibToBitmap(DecodeRunLength(dib), palette);
    CDC screen = CDC::ForDisplay();
    const auto usingPalette = UsePalette(screen, palette);
    return CBitmap(
        CreateDIBitmap(screen.Get(), &dib.Header(), CBM_INIT, dib.Bits().data(), dib.Format().Info(), DIB_RGB_COLORS));
}

CBitmap CreateDibSection(const CDC& dc, const DibFormat& format) noexcept
{
    if (DibIsRunLengthEncoded(format.header) || !CanGenerate({format.header.biWidth, format.header.biHeight}))
        return {};
    void* bits = nullptr;
    return CBitmap(CreateDIBSection(dc.Get(), format.Info(), DIB_RGB_COLORS, &bits, nullptr, 0));
}

std::optional<DibFormat> BitmapInfoForBitmap(const CDC& dc, const DibFormat& wanted, const CBitmap& bitmap) noexcept
{
    DibFormat format = wanted;
    if (!GetDIBits(dc.Get(), bitmap.GetSafeHandle(), 0, std::abs(wanted.header.biHeight), nullptr, format.Info(),
                   DIB_RGB_COLORS))
        return std::nullopt;
    return format;
}

std::optional<PackedDib> BitmapToDib(const CDC& dc, const DibFormat& wanted, const CBitmap& bitmap)
{
    std::optional<DibFormat> format = BitmapInfoForBitmap(dc, wanted, bitmap);
    if (!format || DibImageSize(format->header) == 0)
        return std::nullopt;
    // GDI forgets the resolution, and how much of the colour table is in use.
    const DWORD imageSize = format->header.biSizeImage;
    format->header = wanted.header;
    format->header.biSizeImage = imageSize;

    PackedDib dib(*format);
    if (!GetDIBits(dc.Get(), bitmap.GetSafeHandle(), 0, dib.Size().cy, dib.Bits().data(), format->Info(),
                   DIB_RGB_COLORS))
        return std::nullopt;
    std::copy_n(format->colors, dib.Colors().size(), dib.Colors().begin());
    return dib;
}

} // namespace folvane
