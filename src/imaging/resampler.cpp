/*
 * Scales a picture by mixing source pixels with weights that fall off with distance. `ResampleDib`
 * checks the size, brings a compressed picture to plain 24-bit rows and hands over to
 * `ResampleDibBits`, which picks the neighbours per axis and mixes them pixel by pixel. Source and
 * target rows are both taken in the order of storage.
 */
#include "imaging/resampler.h"

#include "imaging/dib.h"
#include "imaging/untrusted_bytes.h"
#include "text/number_text.h"

#include <array>
#include <cmath>

namespace folvane {

namespace {

/// Spreads the five bits at `shift` over the full range of a byte.
BYTE WidenChannel(WORD pixel, int shift) noexcept
{
    const int value = pixel >> shift & 0x1F;
    // Repeats the top three bits at the bottom, so 31 becomes 248 + 7 = 255 and 16 becomes 128 + 4
    // = 132.
    return static_cast<BYTE>(value << 3 | value >> 2);
}

/// A position on one axis of the source, and the two rows or columns that are mixed for it.
struct Sample {
    float position;
    std::array<int, 2> neighbours;
};

Sample SampleAt(int index, int count, int sourceCount) noexcept
{
    // Positions refer to pixel centres. Going from 4 pixels to 2, index 1 lies at 1 × 2 − 0.5 =
    // 1.5, halfway between pixels 1 and 2.
    const float position = index * (static_cast<float>(sourceCount) / count) - 0.5f;
    const int nearest = std::min(TruncateToInt(position), sourceCount - 1);
    // The last pixel has no successor and takes the one before it; a source of one pixel is its
    // own neighbour.
    return {position, {nearest, nearest + 1 < sourceCount ? nearest + 1 : std::max(nearest - 1, 0)}};
}

RGBTRIPLE MixPixel(const PackedDib& source, const Sample& x, const Sample& y, ResampleWeights weights) noexcept
{
    float total = 0, blue = 0, green = 0, red = 0;
    for (const int column : x.neighbours) {
        for (const int row : y.neighbours) {
            const float distance = std::hypot(x.position - column, y.position - row);
            const float weight = weights.scale * std::exp(-distance / weights.decay);
            const RGBTRIPLE pixel = GetDibPixelRgb(source, column, row);
            // Each product loses its fraction before it is added, so `scale` does not cancel out
            // entirely: four pixels of 255 at weight 0.5 add up to 4 × 127 = 508, and 508 / 2
            // gives 254.
            blue += std::trunc(pixel.rgbtBlue * weight);
            green += std::trunc(pixel.rgbtGreen * weight);
            red += std::trunc(pixel.rgbtRed * weight);
            total += weight;
        }
    }
    const auto mean = [total](float sum) { return static_cast<BYTE>(TruncateToInt(sum / total)); };
    return {mean(blue), mean(green), mean(red)};
}

PackedDib ResampleDibBits(SIZE size, const PackedDib& source, ResampleWeights weights)
{
    // The sign of the source height carries over, so a stored row means the same place in both
    // pictures.
    PackedDib result(TrueColorFormat({size.cx, source.Header().biHeight < 0 ? -size.cy : size.cy}, &source.Header()));
    for (int row = 0; row < size.cy; ++row) {
        const Sample y = SampleAt(row, size.cy, source.Size().cy);
        BYTE* const out = &result.Bits()[row * DibRowStride(result.Header())];
        for (int column = 0; column < size.cx; ++column) {
            const RGBTRIPLE pixel = MixPixel(source, SampleAt(column, size.cx, source.Size().cx), y, weights);
            std::memcpy(out + column * sizeof(pixel), &pixel, sizeof(pixel));
        }
    }
    return result;
}

} // namespace

RGBTRIPLE GetDibPixelRgb(const PackedDib& dib, size_t column, size_t row) noexcept
{
    const std::span<const BYTE> bytes = dib.Row(row);
    if (dib.HasPalette()) {
        const RGBQUAD color = dib.Format().colors[ColorIndexAt(bytes, column, dib.BitCount())];
        return {color.rgbBlue, color.rgbGreen, color.rgbRed};
    }
    const size_t offset = column * dib.BitCount() / 8;
    // At 32 bits the step is four bytes, but just the first three are read; they are blue, green
    // and red as at 24 bits.
    if (dib.BitCount() != 16)
        return ReadAt<RGBTRIPLE>(bytes, offset);
    const auto pixel = ReadAt<WORD>(bytes, offset);
    return {WidenChannel(pixel, 0), WidenChannel(pixel, 5), WidenChannel(pixel, 10)};
}

std::optional<PackedDib> ResampleDib(SIZE size, const PackedDib& dib, ResampleWeights weights)
{
    if (!CanGenerate(size))
        return std::nullopt;
    if (!dib.IsCompressed())
        return ResampleDibBits(size, dib, weights);
    const std::optional<PackedDib> plain = CDib::ConvertToBitCount(dib, 24, BI_RGB);
    return plain ? std::optional(ResampleDibBits(size, *plain, weights)) : std::nullopt;
}

} // namespace folvane
