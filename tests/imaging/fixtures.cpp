/*
 * Builds test pictures in memory: small bitmaps byte by byte, and an enhanced metafile by
 * recording GDI calls. Each bitmap form joins a header, optional masks or colour table, and pixel
 * rows, and carries the colours a reader must find, top row first. All forms but the 1-bit one
 * describe the same six pixels, so a difference between them points to the reading of the form.
 * The metafile sets up its transforms first, because the two drawing helpers record into whatever
 * mapping is then in force.
 */
#include "imaging/fixtures.h"

#include "engine/pictures.h"

namespace folvane::test {

namespace {

// The width is fixed at 3. A colour count of 0 means the full table for the bit depth, for example
// 256 entries at 8 bits.
Bytes Header(LONG height, WORD bitCount, DWORD compression = BI_RGB, DWORD colorsUsed = 0, DWORD imageSize = 0)
{
    BITMAPINFOHEADER header = BitmapHeader(3, height, bitCount, compression, colorsUsed);
    header.biSizeImage = imageSize;
    return BytesOf(header);
}

// The masks land at byte 40, right behind the BITMAPINFOHEADER fields, which is where V4 and V5
// headers hold their red, green and blue masks. The size must leave room for them, since the final
// resize would cut off any excess.
Bytes LongHeader(DWORD size, WORD bitCount, DWORD compression, DWORD colorsUsed, Bytes masks = {})
{
    BITMAPINFOHEADER header = BitmapHeader(3, 2, bitCount, compression, colorsUsed);
    header.biSize = size;
    Bytes bytes = Concatenate({BytesOf(header), masks});
    bytes.resize(size);
    return bytes;
}

// Also shortens: the 20-byte table padded to 8 keeps its first two entries, red and green.
Bytes Padded(Bytes bytes, size_t size)
{
    bytes.resize(size);
    return bytes;
}

void DrawShapes(CDC& dc)
{
    const DWORD dashes[] = {4, 2};
    const LOGBRUSH ink{BS_SOLID, kBlue};
    // The user style draws 4 units and skips 2. Such dashes, like the width of 3, need an extended
    // pen.
    const CPen pen(ExtCreatePen(PS_GEOMETRIC | PS_USERSTYLE, 3, &ink, std::size(dashes), dashes));
    const CBrush brush(kRed);
    // The selections are declared after the pen and brush, so they are destroyed before the
    // objects they use.
    const Selection usingPen(dc, pen);
    const Selection usingBrush(dc, brush);
    dc.PatBlt(0, 0, 10, 10, PATCOPY);
    Ellipse(dc.Get(), 10, 0, 40, 30);
    // The radials run counterclockwise from the right (70, 15) to the top (55, 0), leaving the
    // upper right quarter.
    Pie(dc.Get(), 40, 0, 70, 30, 70, 15, 55, 0);
    RoundRect(dc.Get(), 70, 0, 100, 30, 8, 8);
    // Used twice: as two triangles of three points each, and below, where the first three serve as
    // two control points and the end of a Bézier curve.
    const POINT points[] = {{0, 30}, {20, 30}, {10, 50}, {20, 50}, {40, 50}, {30, 30}};
    const int counts[] = {3, 3};
    PolyPolygon(dc.Get(), points, counts, std::size(counts));
    BeginPath(dc.Get());
    dc.MoveTo({40, 40});
    PolyBezierTo(dc.Get(), points, 3);
    LineTo(dc.Get(), 60, 45);
    EndPath(dc.Get());
    StrokePath(dc.Get());
    CRgn region;
    region.CreateRectRgn(70, 35, 90, 45);
    FillRgn(dc.Get(), region.GetSafeHandle(), brush.GetSafeHandle());
}

void DrawTextAndBitmaps(CDC& dc)
{
    const CFont font(CreateFontW(-14, 0, 0, 0, FW_BOLD, 0, 0, 0, 0, 0, 0, 0, 0, L"Arial"));
    const Selection usingFont(dc, font);
    dc.ExtTextOut({0, 52}, 0, nullptr, L"Sales", nullptr);

    const PackedDib dib = *ReadPackedDib(TwoColorBitmap(4, 4, kGreen, kBlue));
    StretchDIBits(dc.Get(), 0, 70, 20, 20, 0, 0, 4, 4, dib.Bits().data(), dib.Format().Info(), DIB_RGB_COLORS, SRCCOPY);
    SetDIBitsToDevice(dc.Get(), 25, 70, 4, 4, 0, 0, 0, 4, dib.Bits().data(), dib.Format().Info(), DIB_RGB_COLORS);
    Canvas source({8, 8});
    source.dc.FillSolidRect({0, 0, 8, 8}, kGreen);
    dc.BitBlt(35, 70, 8, 8, &source.dc, 0, 0, SRCCOPY);
    StretchBlt(dc.Get(), 35, 80, 12, 4, source.dc.Get(), 0, 0, 8, 8, SRCAND);
    // Colour channels have 16 bits here, so 0xFF00 is full strength: red on the left fades to
    // green on the right.
    TRIVERTEX corners[] = {{50, 70, 0xFF00}, {70, 90, 0, 0xFF00}};
    GRADIENT_RECT mesh{0, 1};
    GdiGradientFill(dc.Get(), corners, 2, &mesh, 1, GRADIENT_FILL_RECT_H);

    // The clip is smaller than the rectangle drawn through it, so only the 10 by 10 units inside
    // it take the pattern.
    CRgn clip;
    clip.CreateRectRgn(75, 70, 85, 80);
    SelectClipRgn(dc.Get(), clip.GetSafeHandle());
    const CBrush pattern(CreateDIBPatternBrushPt(TwoColorBitmap(8, 8, kRed, kBlack).data(), DIB_RGB_COLORS));
    const Selection usingPattern(dc, pattern);
    dc.Rectangle({70, 65, 100, 100});
    // Lifted before the last fill, which lies wholly outside the clip and would otherwise leave no
    // mark.
    SelectClipRgn(dc.Get(), nullptr);
    dc.FillSolidRect({0, 95, 100, 100}, kBlack);
}

} // namespace

std::vector<BitmapForm> BitmapForms()
{
    // Top row red, green, blue; bottom row white, black, red. The table below holds the first five
    // in this order as blue, green, red and a spare byte, so the rows' indexes are 0, 1, 2 and 3,
    // 4, 0.
    const std::vector<COLORREF> colors{kRed, kGreen, kBlue, kWhite, kBlack, kRed};
    const Bytes table{0, 0, 255, 0, 0, 255, 0, 0, 255, 0, 0, 0, 255, 255, 255, 0, 0, 0, 0, 0};
    const Bytes coreTable{0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 0, 0, 0};
    // The bottom row comes first, and each row fills four bytes. The F after the third index is
    // padding that must not be read as a pixel.
    const Bytes rows4{0x34, 0x0F, 0, 0, 0x01, 0x2F, 0, 0};
    const Bytes rows8{3, 4, 0, 0, 0, 1, 2, 0};
    const Bytes top24{0, 0, 255, 0, 255, 0, 255, 0, 0, 0, 0, 0};
    const Bytes bottom24{255, 255, 255, 0, 0, 0, 0, 0, 255, 0, 0, 0};
    const auto words = [](std::array<WORD, 8> values) { return BytesOf(values); };
    const auto dwords = [](std::array<DWORD, 6> values) { return BytesOf(values); };
    const Bytes masks565 = BytesOf(std::array<DWORD, 3>{0xF800, 0x07E0, 0x001F});
    const Bytes rows565 = words({0xFFFF, 0, 0xF800, 0, 0xF800, 0x07E0, 0x001F, 0});
    // These masks match the layout of a COLORREF, so the colour constants can serve directly as
    // pixels.
    const Bytes masksRgb = BytesOf(std::array<DWORD, 3>{0xFF, 0xFF00, 0xFF0000});
    const Bytes rowsRgb = dwords({kWhite, kBlack, kRed, kRed, kGreen, kBlue});
    const auto form = [&](std::string name, std::initializer_list<Bytes> pieces) {
        return BitmapForm{name, Concatenate(pieces), colors};
    };
    // In the 1-bit form 0x5F starts with bits 0, 1, 0, so the bottom row is red, green, red. Index
    // 4 of the four-entry table must come out black. The 300-entry table has to be skipped whole,
    // though 4 bits reach only 16 entries. "Bit fields counted as colours" has a count of 3 but no
    // table: just the masks lie between header and pixels. The last two V5 forms share one header,
    // so only the data after it shows that 12 bytes of masks come before the pixels.
    return {
        {"1 bit",
         Concatenate({Header(2, 1), Padded(table, 8), {0x5F, 0, 0, 0, 0xA0, 0, 0, 0}}),
         {kGreen, kRed, kGreen, kRed, kGreen, kRed}},
        form("4 bits", {Header(2, 4, BI_RGB, 5), table, rows4}),
        form("4 bits, oversized table", {Header(2, 4, BI_RGB, 300), Padded(table, 1200), rows4}),
        form("8 bits", {Header(2, 8), Padded(table, 1024), rows8}),
        form("8 bits, index beyond the table", {Header(2, 8, BI_RGB, 4), Padded(table, 16), rows8}),
        form("16 bits", {Header(2, 16), words({0x7FFF, 0, 0x7C00, 0, 0x7C00, 0x03E0, 0x001F, 0})}),
        form("16 bits, top-down", {Header(-2, 16), words({0x7C00, 0x03E0, 0x001F, 0, 0x7FFF, 0, 0x7C00, 0})}),
        form("24 bits", {Header(2, 24), bottom24, top24}),
        form("24 bits, top-down", {Header(-2, 24), top24, bottom24}),
        form("24 bits, wrong size field", {Header(2, 24, BI_RGB, 0, 1), bottom24, top24}),
        form("24 bits with a table", {Header(2, 24, BI_RGB, 5), table, bottom24, top24}),
        form("32 bits", {Header(2, 32), dwords({0x12FFFFFF, 0x34000000, 0xFF0000, 0xFF0000, 0xFF00, 0xFF})}),
        form("RLE4", {Header(2, 4, BI_RLE4, 5, 14), table, {0, 3, 0x34, 0x00, 0, 0, 2, 0x01, 1, 0x20, 0, 0, 0, 1}}),
        form("RLE8", {Header(2, 8, BI_RLE8, 5, 16), table, {0, 3, 3, 4, 0, 0, 0, 0, 1, 0, 1, 1, 1, 2, 0, 1}}),
        form("16-bit fields", {Header(2, 16, BI_BITFIELDS), masks565, rows565}),
        form("32-bit fields", {Header(2, 32, BI_BITFIELDS), masksRgb, rowsRgb}),
        form("bit fields with a table", {Header(2, 16, BI_BITFIELDS, 5), masks565, table, rows565}),
        form("bit fields counted as colours", {Header(2, 16, BI_BITFIELDS, 3), masks565, rows565}),
        form("core, 4 bits", {BytesOf(BITMAPCOREHEADER{12, 3, 2, 1, 4}), Padded(coreTable, 48), rows4}),
        form("core, 24 bits", {BytesOf(BITMAPCOREHEADER{12, 3, 2, 1, 24}), bottom24, top24}),
        form("V4, 8 bits", {LongHeader(sizeof(BITMAPV4HEADER), 8, BI_RGB, 5), table, rows8}),
        form("V4, bit fields", {LongHeader(sizeof(BITMAPV4HEADER), 16, BI_BITFIELDS, 0, masks565), rows565}),
        form("V5, bit fields", {LongHeader(sizeof(BITMAPV5HEADER), 32, BI_BITFIELDS, 0, masksRgb), rowsRgb}),
        form("V5, masks repeated",
             {LongHeader(sizeof(BITMAPV5HEADER), 32, BI_BITFIELDS, 0, masksRgb), masksRgb, rowsRgb}),
    };
}

Bytes VariedMetafile()
{
    CDC recorder(CreateEnhMetaFileW(nullptr, nullptr, nullptr, nullptr));
    // SetWorldTransform fails unless the advanced graphics mode is set first.
    SetGraphicsMode(recorder.Get(), GM_ADVANCED);
    const XFORM shift{1, 0, 0, 1, 1, 1};
    SetWorldTransform(recorder.Get(), &shift);
    // The extents take effect only in a mapping mode that allows them, so the mode comes first.
    // With the shift, a unit x is recorded at (x + 1) * 2: 10 becomes 22.
    SetMapMode(recorder.Get(), MM_ANISOTROPIC);
    recorder.SetWindowExt({100, 100});
    recorder.SetViewportExt({200, 200});
    DrawShapes(recorder);
    DrawTextAndBitmaps(recorder);
    return sample::FinishMetafile(recorder.Detach());
}

} // namespace folvane::test
