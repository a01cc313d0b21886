/*
 * Packs 8-bit rows into RLE8 and unpacks RLE4 or RLE8 into 24-bit pixels. The encoder splits each
 * row into runs and literals and gives up once the output is as large as the raw bits. The decoder
 * reads byte pairs that either draw through a cursor or move it.
 */
#include "imaging/run_length.h"

#include "imaging/untrusted_bytes.h"

#include <algorithm>

namespace folvane {

namespace {

// No run has the length zero, so a first byte of zero announces a command or a literal. The next
// three constants are values of the second byte.
constexpr BYTE kEscape = 0;
constexpr BYTE kEndOfLine = 0;
constexpr BYTE kEndOfBitmap = 1;
constexpr BYTE kMove = 2;
constexpr size_t kMaxRun = 255;
/// The format allows 255, which Wine's GDI misreads.
constexpr size_t kMaxLiteral = 254;
constexpr size_t kMinRun = 2;
/// Behind the escape byte, the lengths below this one are commands.
constexpr size_t kMinLiteral = 3;

/// The length of the run that `rest` starts with, or 0. It leaves nothing of the row, or enough for a literal.
size_t RunLength(std::span<const BYTE> rest) noexcept
{
    if (rest.size() < kMinLiteral)
        return 0;
    size_t length = 1;
    while (length < std::min(rest.size(), kMaxRun) && rest[length] == rest[0])
        ++length;
    // A run that ends before the row does may have to give pixels back. For A A A A B the length
    // drops from 4 to 5 − 3 = 2, and A A B is left for a literal.
    if (length < rest.size())
        length = std::min(length, rest.size() - kMinLiteral);
    return length < kMinRun ? 0 : length;
}

size_t LiteralLength(std::span<const BYTE> rest) noexcept
{
    const size_t limit = std::min(rest.size(), kMaxLiteral);
    // A literal starts with three pixels where the row has them, then grows until a run begins or
    // the limit is reached.
    size_t length = std::min(limit, kMinLiteral);
    while (length < limit && !RunLength(rest.subspan(length)))
        ++length;
    return length;
}

void AppendPair(std::vector<BYTE>& out, size_t first, size_t second)
{
    out.push_back(static_cast<BYTE>(first));
    out.push_back(static_cast<BYTE>(second));
}

void AppendLiteral(std::vector<BYTE>& out, std::span<const BYTE> pixels)
{
    // Behind the escape byte, 1 and 2 would be read as commands, so one or two pixels are written
    // as runs of one.
    if (pixels.size() < kMinLiteral) {
        for (const BYTE pixel : pixels)
            AppendPair(out, 1, pixel);
        return;
    }
    AppendPair(out, kEscape, pixels.size());
    out.insert(out.end(), pixels.begin(), pixels.end());
    // Literal data fills whole 16-bit words, which the decoder relies on when it steps over it:
    // three pixels take four bytes.
    if (pixels.size() % 2)
        out.push_back(0);
}

void AppendRow(std::vector<BYTE>& out, std::span<const BYTE> rest)
{
    while (!rest.empty()) {
        size_t length = RunLength(rest);
        if (length) {
            AppendPair(out, length, rest[0]);
        } else {
            length = LiteralLength(rest);
            AppendLiteral(out, rest.first(length));
        }
        // `length` is at least 1 in both branches, so the loop comes to an end.
        rest = rest.subspan(length);
    }
    AppendPair(out, kEscape, kEndOfLine);
}

/// Puts pixels at a position that moves on. What falls outside the picture is dropped.
struct PixelCursor {
    const PackedDib& source;
    PackedDib& target;
    size_t x = 0;
    size_t y = 0;

    void Put(std::span<const BYTE> indices, size_t position) noexcept
    {
        if (std::cmp_less(x, target.Size().cx) && std::cmp_less(y, target.Size().cy)) {
            const RGBQUAD& color = source.Format().colors[ColorIndexAt(indices, position, source.BitCount())];
            // The first three bytes of an RGBQUAD are blue, green and red, the layout of an
            // RGBTRIPLE.
            std::memcpy(&target.Bits()[y * DibRowStride(target.Header()) + x * sizeof(RGBTRIPLE)], &color,
                        sizeof(RGBTRIPLE));
        }
        // Counts dropped pixels too, so later moves start from the right place.
        ++x;
    }
};

} // namespace

std::optional<PackedDib> EncodeRle8(const PackedDib& dib)
{
    const auto [width, height] = dib.Size();
    const size_t rawSize = dib.Bits().size();
    std::vector<BYTE> out;
    // The format knows bottom-up rows only.
    for (LONG y = height - 1; y >= 0 && out.size() < rawSize; --y)
        AppendRow(out, dib.RowFromTop(y).first(width));
    AppendPair(out, kEscape, kEndOfBitmap);
    // This also catches the loop above when it stopped with rows left, so a partial picture is
    // never returned.
    if (out.size() >= rawSize)
        return std::nullopt;

    DibFormat format = dib.Format();
    // The rows were written bottom-up even if the source was stored top-down, hence the positive
    // height.
    format.header.biHeight = height;
    format.header.biCompression = BI_RLE8;
    format.header.biSizeImage = static_cast<DWORD>(out.size());
    PackedDib encoded(format);
    std::ranges::copy(out, encoded.Bits().begin());
    return encoded;
}

PackedDib DecodeRunLength(const PackedDib& dib)
{
    PackedDib plain(TrueColorFormat(dib.Size(), &dib.Header()));
    PixelCursor cursor{dib, plain};
    const std::span<const BYTE> data = dib.Bits();
    const size_t pixelsPerByte = 8 / dib.BitCount();
    for (size_t next = 0; Holds(data, next, 2);) {
        const BYTE count = data[next++];
        const BYTE value = data[next++];
        if (count != kEscape) {
            // An RLE4 run alternates between the two indices in `value`; an RLE8 run repeats the
            // single one.
            for (size_t i = 0; i < count; ++i)
                cursor.Put({&value, 1}, i % pixelsPerByte);
        } else if (value == kEndOfBitmap) {
            break;
        } else if (value == kEndOfLine) {
            cursor.x = 0;
            ++cursor.y;
        } else if (value == kMove) {
            // Reading beyond the end gives zero, so a move that is cut off adds nothing for the
            // absent bytes.
            cursor.x += ReadAt<BYTE>(data, next++);
            cursor.y += ReadAt<BYTE>(data, next++);
        } else {
            for (size_t i = 0; i < value && Holds(data, next, i / pixelsPerByte + 1); ++i)
                cursor.Put(data.subspan(next), i);
            // Rounds up to whole words: five RLE4 pixels are 20 bits, (20 + 15) / 16 = 2 words,
            // four bytes. If the data ended earlier, `next` now lies past it and the loop stops.
            next += (value * dib.BitCount() + 15) / 16 * sizeof(WORD);
        }
    }
    return plain;
}

} // namespace folvane
