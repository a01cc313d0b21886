/*
 * Draws and measures through CSPort on a white memory surface, then reads back pixels, clip boxes
 * and extents. The port takes twips while the surface counts pixels, so most expected values are
 * multiples of kPixel. State set directly on the surface, such as its viewport origin or
 * background colour, takes part in the results, so the order of the calls matters.
 */
#include "imaging/drawing_port.h"

#include "imaging/fixtures.h"

namespace folvane::test {
namespace {

using testing::ElementsAre;

/// Twips per pixel on the canvas.
constexpr int kPixel = 15;

TEST(DrawingPort, ConvertsTwipsWithScaleAndOrigin)
{
    Canvas canvas;
    CSPort port(canvas.dc);
    // Twips round to the nearest pixel: 7 / 15 gives 0 and 8 / 15 gives 1. INT32_MAX passes
    // through undivided.
    EXPECT_EQ(port.LPtoDP(RECT{7, 8, 1440, INT32_MAX}), (RECT{0, 1, 96, INT32_MAX}));

    port.Init(canvas.dc, {2, 1}, {75, 0});
    port.OffsetOrigin({0, 150});
    // The origin is in twips and is scaled with the point: x is (720 + 75) * 2 / 15 = 106 and y is
    // (720 + 150) * 2 / 15 = 116. A size leaves the origin out, hence 96.
    EXPECT_EQ(port.LPtoDP(POINT{720, 720}), (POINT{106, 116}));
    EXPECT_EQ(port.GetMapping().LPtoDP(SIZE{720, 720}), (SIZE{96, 96}));
    EXPECT_EQ(port.GetMapping(canvas.dc, true), port.GetMapping());
    // With false, neither scale nor origin applies: 720 / 15 = 48.
    EXPECT_EQ(port.GetMapping(canvas.dc, false).LPtoDP(POINT{720, 720}), (POINT{48, 48}));
    // The viewport moves after Init and still counts: 110 - 4 = 106, which maps back to 720.
    SetViewportOrgEx(canvas.dc.Get(), 4, 0, nullptr);
    EXPECT_EQ(port.DPtoLP(POINT{110, 116}), (POINT{720, 720}));

    EXPECT_EQ(CSPort().LPtoDP(POINT{5, 5}), (POINT{-1, -1}));
}

TEST(DrawingPort, DrawsAndClipsInTwips)
{
    Canvas canvas;
    CSPort port(canvas.dc, {}, {10 * kPixel, 0});
    const CBrush red(kRed);
    port.IntersectClipRect({0, 0, 20 * kPixel, 50 * kPixel});
    // The origin puts logical column 0 at surface column 10, the first inside the clip. The bottom
    // edge is exclusive, so row 4 is red and row 5 stays white.
    port.FillRect({-150, 0, 1500, 5 * kPixel}, &red);
    EXPECT_THAT((std::array{canvas.At(10, 4), canvas.At(10, 5)}), ElementsAre(kRed, kWhite));
    EXPECT_EQ(port.GetClipBox(), (RECT{0, 0, 20 * kPixel, 50 * kPixel}));
    EXPECT_TRUE(port.PtVisible({19 * kPixel, 0}));
    EXPECT_FALSE(port.RectVisible({20 * kPixel, 0, 1500, 1500}));

    port.MoveTo({0, 10 * kPixel});
    port.LineTo({5 * kPixel, 10 * kPixel});
    EXPECT_EQ(port.MoveTo({}), (POINT{5 * kPixel, 10 * kPixel}));
    // The frame turns pixel (0, 3) into (3, 20), and the port's origin then moves it to (13, 20).
    const RotationFrame frame{0, 0, 20 * kPixel, 0, 90};
    port.SetPixel({0, 3 * kPixel}, kBlue, &frame);
    EXPECT_TRUE(port.DrawBitmap(DibToBitmap(*ReadPackedDib(TwoColorBitmap(2, 1, kGreen, kRed)), {}), {0, 30 * kPixel}));
    EXPECT_FALSE(port.DrawBitmap({}, {}));
    EXPECT_THAT((std::array{canvas.At(14, 10), canvas.At(13, 20), canvas.At(10, 30), canvas.At(11, 30)}),
                ElementsAre(kBlack, kBlue, kGreen, kRed));
}

TEST(DrawingPort, Windows9xClipsWithinSixteenBits)
{
    for (const bool isWin9x : {false, true}) {
        Canvas canvas;
        SetViewportOrgEx(canvas.dc.Get(), -31'990, 0, nullptr);
        CSPort port(canvas.dc, {}, {}, isWin9x);
        port.IntersectClipRect({0, 0, 40'000 * kPixel, 1500});
        // The surface ends at 100 + 31,990 = 32,090 logical pixels. On Windows 9x the clip stops
        // earlier, at 32,000.
        EXPECT_EQ(port.GetClipBox()->right, (isWin9x ? 32'000 : 32'090) * kPixel);
    }
}

TEST(DrawingPort, MeasuresTextOnEitherPlatform)
{
    Canvas canvas;
    const auto width = [&](std::wstring_view text) { return int(canvas.dc.GetTextExtent(text).cx * kPixel); };
    for (const bool isWin9x : {false, true}) {
        const CSPort port(canvas.dc, {}, {}, isWin9x);
        EXPECT_THAT(port.GetTextExtentEx(L"Wil", {}, true)->extents,
                    ElementsAre(width(L"W"), width(L"i"), width(L"l"), width(L"Wil")));
        // One spare pixel is too little for the second W, so two characters fit. With false the
        // extents are running positions from 0, not single widths followed by the total.
        const TextExtents cut = port.GetTextExtentEx(L"WiW", width(L"Wi") + kPixel, false).value();
        EXPECT_EQ(cut.fitCount, 2u);
        EXPECT_THAT(cut.extents, ElementsAre(0, width(L"W"), width(L"Wi")));
    }

    CSPort port(canvas.dc);
    EXPECT_EQ(port.GetTextExtent("Wil", 2).cx, width(L"Wi"));
    const CSPort finer(canvas.dc, {3, 1});
    // The measuring port's scale decides the result: three times the pixels per twip makes the
    // text a third as wide.
    port.SetMeasurePort(&finer);
    EXPECT_EQ(port.GetTextExtent(L"Wil").cx, width(L"Wil") / 3);
    EXPECT_EQ(port.GetTextExtentEx(L"Wil", {}, false)->size.cx, width(L"Wil") / 3);
}

TEST(DrawingPort, TextTakesSpacingAndAlignmentForOneCall)
{
    Canvas canvas;
    CSPort port(canvas.dc);
    SetBkColor(canvas.dc.Get(), kRed);
    const int spacing[] = {30 * kPixel, 30 * kPixel};
    // Two advances of 30 pixels, right-aligned at 90, cover columns 30 to 90. Spaces have no ink,
    // so only the red background shows.
    EXPECT_TRUE(port.TextOut({90 * kPixel, 0}, "  ", {.spacing = spacing, .alignment = TA_RIGHT}));
    EXPECT_THAT((std::array{canvas.At(28, 2), canvas.At(32, 2), canvas.At(88, 2), canvas.At(92, 2)}),
                ElementsAre(kWhite, kRed, kRed, kWhite));
    EXPECT_EQ(GetTextAlign(canvas.dc.Get()), UINT{TA_LEFT});
}

TEST(DrawingPort, PrintsOnlyOnAPrinter)
{
    // The right margin is 1000 - 10 - 960 = 30 and the bottom one 2000 - 20 - 1980 = 0. An offset
    // of 41 would leave -1, so there is no result.
    EXPECT_EQ(PrinterMargins({1000, 2000}, {10, 20}, {960, 1980}), (RECT{10, 20, 30, 0}));
    EXPECT_EQ(PrinterMargins({1000, 2000}, {41, 20}, {960, 1900}), std::nullopt);

    Canvas canvas;
    CSPort port(canvas.dc);
    EXPECT_FALSE(port.StartDoc(std::wstring(300, L'x')));
    EXPECT_FALSE(port.EndDoc());
    EXPECT_TRUE(port.EndDoc(true));
    EXPECT_EQ(port.GetPrintableSize().cx, GetDeviceCaps(canvas.dc.Get(), HORZRES) * kPixel);
    EXPECT_EQ(port.GetPrinterMargins(), std::nullopt);
}

} // namespace
} // namespace folvane::test
