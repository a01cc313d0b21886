#include "imaging/png_encoder.h"

#include "com/scope_exit.h"

#include <png.h>

#include <algorithm>

namespace folvane {

namespace {

// libpng reports errors by a long jump, which runs no destructor. So the functions between `TryWriteImage` and
// libpng hold only plain values, and everything that needs an owner is made before.

[[noreturn]] void JumpSilently(png_structp png, png_const_charp)
{
    png_longjmp(png, 1);
}

void IgnoreWarning(png_structp, png_const_charp) {}
void FlushNothing(png_structp) {}

[[gnu::noinline]] bool TryAppend(std::vector<BYTE>& file, const BYTE* bytes, size_t count) noexcept
{
    try {
        file.insert(file.end(), bytes, bytes + count);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

void AppendOutput(png_structp png, png_bytep bytes, size_t count)
{
    if (!TryAppend(*static_cast<std::vector<BYTE>*>(png_get_io_ptr(png)), bytes, count))
        png_error(png, "out of memory");
}

/// GDI shows an index beyond the colour table as black. PNG forbids one, so the palette grows to cover it.
size_t UsedPaletteSize(const PackedDib& dib) noexcept
{
    const size_t fullSize = size_t{1} << dib.BitCount();
    size_t size = dib.Colors().size();
    for (LONG y = 0; y < dib.Size().cy && size < fullSize; ++y) {
        const std::span<const BYTE> row = dib.Row(y);
        for (LONG x = 0; x < dib.Size().cx; ++x)
            size = std::max(size, ColorIndexAt(row, x, dib.BitCount()) + 1);
    }
    return size;
}

void SetPalette(png_structp png, png_infop info, const PackedDib& dib)
{
    png_color palette[kMaxPaletteSize] = {};
    std::ranges::transform(dib.Colors(), palette, [](RGBQUAD color) {
        return png_color{color.rgbRed, color.rgbGreen, color.rgbBlue};
    });
    png_set_PLTE(png, info, palette, static_cast<int>(UsedPaletteSize(dib)));
}

[[gnu::noinline]] void WriteImage(png_structp png, png_infop info, const PackedDib& dib)
{
    const auto [width, height] = dib.Size();
    png_set_user_limits(png, PNG_UINT_31_MAX, PNG_UINT_31_MAX);
    png_set_IHDR(png, info, width, height, std::min(dib.BitCount(), 8),
                 dib.HasPalette() ? PNG_COLOR_TYPE_PALETTE : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    if (dib.HasPalette())
        SetPalette(png, info, dib);
    png_set_pHYs(png, info, std::max(dib.Header().biXPelsPerMeter, 0L), std::max(dib.Header().biYPelsPerMeter, 0L),
                 PNG_RESOLUTION_METER);
    png_write_info(png, info);

    if (dib.BitCount() == 32)
        png_set_filler(png, 0, PNG_FILLER_AFTER);
    if (!dib.HasPalette())
        png_set_bgr(png);
    // `SetPalette` has looked at the pixels; libpng's own check would also count the fill bits of a row.
    png_set_check_for_invalid_index(png, 0);
    for (LONG y = 0; y < height; ++y)
        png_write_row(png, dib.RowFromTop(y).data());
    png_write_end(png, info);
}

[[gnu::noinline]] bool TryWriteImage(png_structp png, png_infop info, const PackedDib& dib)
{
    if (setjmp(png_jmpbuf(png)))
        return false;
    WriteImage(png, info, dib);
    return true;
}

} // namespace

std::optional<std::vector<BYTE>> EncodePng(const PackedDib& dib)
{
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, JumpSilently, IgnoreWarning);
    png_infop info = png_create_info_struct(png);
    const ScopeExit destroy([&] { png_destroy_write_struct(&png, &info); });
    if (!info || !CanEncodePng(dib))
        return std::nullopt;

    std::vector<BYTE> file;
    png_set_write_fn(png, &file, AppendOutput, FlushNothing);
    if (!TryWriteImage(png, info, dib))
        return std::nullopt;
    return file;
}

} // namespace folvane
