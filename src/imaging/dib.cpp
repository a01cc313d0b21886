/*
 * Keeps one picture as a packed DIB and loads, draws, scales, converts and saves it, leaving
 * changes of bit depth to GDI by way of a bitmap. The palette and the resampled copy are derived
 * from m_image, so Attach drops both when a new picture arrives. SetDib then rebuilds the palette,
 * while CreateFromPackedDib and CreateFromBitmap do not. Those two prepare the new picture before
 * they attach it, so a failure leaves the old one in place.
 */
#include "imaging/dib.h"

#include "imaging/bmp_encoder.h"
#include "imaging/dib_conversion.h"
#include "imaging/dib_reader.h"
#include "imaging/geometry.h"
#include "imaging/png_encoder.h"
#include "imaging/resampler.h"
#include "imaging/run_length.h"
#include "imaging/whole_file.h"

#include <cstring>

namespace folvane {

namespace {

constexpr ResampleWeights kScreenWeights{.scale = 10.5f, .decay = 0.25f};

bool Stretch(CDC& dc, const RECT& destination, const PackedDib& dib, SIZE source, int mode) noexcept
{
    const int state = dc.SaveDC();
    SetStretchBltMode(dc.Get(), mode);
    // GDI wants the brush origin set after HALFTONE is chosen, or its pattern may be misaligned.
    // RestoreDC undoes both the mode and the origin.
    if (mode == HALFTONE)
        SetBrushOrgEx(dc.Get(), destination.left, destination.top, nullptr);
    const int rows =
        StretchDIBits(dc.Get(), destination.left, destination.top, RectWidth(destination), RectHeight(destination), 0,
                      0, source.cx, source.cy, dib.Bits().data(), dib.Format().Info(), DIB_RGB_COLORS, SRCCOPY);
    dc.RestoreDC(state);
    // The count of a top-down picture may come back with the sign of its height.
    return rows > 0 || (dib.Header().biHeight < 0 && rows == dib.Header().biHeight);
}

bool IsConversionTarget(int bitCount, DWORD compression, bool keepsBitCount) noexcept
{
    // Depths such as 16 and 32 pass only when the picture keeps its own: asking for 32 is refused,
    // while 0 on a 32-bit picture is accepted.
    if (compression == BI_RGB)
        return keepsBitCount || bitCount == 1 || bitCount == 4 || bitCount == 8 || bitCount == 24;
    return (compression == BI_RLE8 && bitCount == 8) || (compression == BI_RLE4 && bitCount == 4);
}

HRESULT WriteAsPng(const PackedDib& dib, TerminatedText path)
{
    const std::optional<std::vector<BYTE>> file = EncodePng(dib);
    return file ? WriteWholeFile(path, *file) : E_FAIL;
}

} // namespace

void CDib::Free() noexcept
{
    m_image.reset();
    m_resampled.reset();
    m_palette.DeleteObject();
}

void CDib::Attach(PackedDib image) noexcept
{
    Free();
    m_image = std::move(image);
}

std::optional<PackedDib> CDib::Detach() noexcept
{
    // Moving out of an optional leaves it engaged, so it is the exchange that makes the member
    // test as empty.
    return std::exchange(m_image, std::nullopt);
}

HRESULT CDib::CreateFromPackedDib(std::span<const BYTE> bytes)
{
    std::optional<PackedDib> image = ReadPackedDib(bytes);
    if (!image)
        return E_FAIL;
    Attach(std::move(*image));
    return S_OK;
}

HRESULT CDib::CreateFromBitmap(const CBitmap& bitmap)
{
    DIBSECTION section{};
    // Only a DIB section fills the whole structure; for a device-dependent bitmap GetObjectW
    // returns the smaller size of a BITMAP.
    if (GetObjectW(bitmap.GetSafeHandle(), sizeof(section), &section) != sizeof(section) || !section.dsBm.bmBits)
        return E_FAIL;
    DibFormat format{section.dsBmih};
    // With BI_BITFIELDS the three colour masks stand where the palette would begin.
    std::memcpy(format.colors, section.dsBitfields, sizeof(section.dsBitfields));

    // The description does not tell whether the rows run top-down, so GDI does the copying.
    std::optional<PackedDib> image = BitmapToDib(CDC::CreateCompatibleDC(), format, bitmap);
    if (!image)
        return E_FAIL;
    Attach(std::move(*image));
    return S_OK;
}

bool CDib::Draw(CDC& dc, const RECT& destination, int bitCount) const noexcept
{
    if (!m_image)
        return false;
    if (RectWidth(destination) < 1 || RectHeight(destination) < 1)
        return true;
    // Halftone blends neighbouring pixels into colours that a palette may lack, so low depths drop
    // pixels instead.
    const bool smooth = bitCount > kMaxPaletteBitCount && !m_isWin9x;
    return Stretch(dc, destination, *m_image, m_image->Size(), smooth ? HALFTONE : COLORONCOLOR);
}

bool CDib::StretchTo(SIZE size)
{
    if (!m_image)
        return true;
    DibFormat format = m_image->Format();
    format.header.biWidth = size.cx;
    format.header.biHeight = size.cy;
    format.header.biSizeImage = 0;

    CDC memory = CDC::CreateCompatibleDC();
    const CBitmap section = CreateDibSection(memory, format);
    // The selection ends with the if statement. It has to, because GDI asks that a bitmap be
    // selected in no context while its rows are read.
    if (const Selection selection(memory, section);
        !selection || !Draw(memory, {0, 0, size.cx, size.cy}, m_image->BitCount()))
        return false;
    return SUCCEEDED(CreateFromBitmap(section));
}

HRESULT CDib::CompressRle8()
{
    if (!m_image || m_image->BitCount() != 8 || m_image->IsCompressed())
        return E_FAIL;
    // Assigned directly and not through Attach: the picture looks the same, so the palette and the
    // resampled copy remain good. Without a result it stays uncompressed, and the call still
    // succeeds.
    if (std::optional<PackedDib> encoded = EncodeRle8(*m_image))
        m_image = std::move(encoded);
    return S_OK;
}

HRESULT CDib::WritePng(TerminatedText path) const
{
    if (!m_image)
        return E_FAIL;
    if (CanEncodePng(*m_image))
        return WriteAsPng(*m_image, path);
    const std::optional<PackedDib> trueColor = ConvertToBitCount(*m_image, 24, BI_RGB);
    return trueColor ? WriteAsPng(*trueColor, path) : E_FAIL;
}

HRESULT CDib::WriteBmp(TerminatedText path) const
{
    return m_image ? WriteWholeFile(path, EncodeBmp(*m_image)) : E_FAIL;
}

std::optional<PackedDib> CDib::ConvertToBitCount(const PackedDib& dib, int bitCount, DWORD compression)
{
    DibFormat wanted{dib.Header()};
    wanted.header.biHeight = dib.Size().cy;
    wanted.header.biBitCount = static_cast<WORD>(bitCount ? bitCount : dib.BitCount());
    wanted.header.biCompression = compression;
    // Zero lets GDI assume the full palette for the depth. A count of 200 carried over from 8 bits
    // would exceed the 16 colours of a 4-bit result.
    wanted.header.biSizeImage = wanted.header.biClrUsed = wanted.header.biClrImportant = 0;
    if (!IsConversionTarget(wanted.header.biBitCount, compression, bitCount == 0))
        return std::nullopt;

    const CPalette palette = CreateDibPalette(dib);
    const CBitmap bitmap = DibToBitmap(dib, palette);
    if (!bitmap)
        return std::nullopt;
    CDC screen = CDC::ForDisplay();
    // Declared after the palette and the context, so the palette is deselected before either of
    // them is deleted.
    const auto usingPalette = UsePalette(screen, palette);
    return BitmapToDib(screen, wanted, bitmap);
}

bool CDib::SetDib(const PackedDib& dib)
{
    std::optional<PackedDib> plain =
        m_isWin9x && dib.IsCompressed() ? ConvertToBitCount(dib, 24, BI_RGB) : std::nullopt;
    // If the conversion fails, the compressed picture is kept as it is. Attach clears the palette,
    // so CreatePalette has to come after it.
    Attach(plain ? std::move(*plain) : PackedDib(dib));
    CreatePalette();
    return static_cast<bool>(m_palette);
}

void CDib::CreatePalette()
{
    if (m_image)
        m_palette =
            m_image->HasPalette() ? CreateDibPalette(*m_image) : CPalette(CreateHalftonePalette(CWindowDC().Get()));
}

bool CDib::DrawScaled(CDC& dc, const RECT& destination, const RECT* source, bool paletteInBackground)
{
    if (!m_image)
        return false;
    const auto usingPalette = UsePalette(dc, m_palette, paletteInBackground);
    const RECT part = source ? *source : RECT{0, 0, GetSize().cx, GetSize().cy};
    // On Windows 9x a source 800 wide goes through the resampled copy for a destination 400 wide,
    // and directly for one of 800 or more.
    if (!m_isWin9x || RectWidth(part) <= RectWidth(destination))
        return Stretch(dc, destination, *m_image, {part.right, part.bottom}, HALFTONE);

    // Windows 9x shrinks by dropping pixels.
    const PackedDib* const copy = ResampledFor({RectWidth(destination), RectHeight(destination)});
    return copy && Stretch(dc, destination, *copy, copy->Size(), HALFTONE);
}

const PackedDib* CDib::ResampledFor(SIZE size)
{
    // The copy is reused while the width stays the same; for another height, DrawScaled stretches
    // it to fit.
    if (!m_resampled || m_resampled->Size().cx != size.cx) {
        const ScopeExit restoreCursor([previous = SetCursor(LoadCursorW(nullptr, IDC_WAIT))] { SetCursor(previous); });
        m_resampled = ResampleDib(size, *m_image, kScreenWeights);
    }
    return m_resampled ? &*m_resampled : nullptr;
}

} // namespace folvane
