/*
 * Checks the device context wrapper, the rectangle arithmetic and two system helpers against plain
 * GDI and Win32 results. The context tests follow which object is selected and who deletes it, and
 * read pixels back from a canvas. The geometry tests use small numbers that show rounding and the
 * order of corners.
 */
#include "imaging/fixtures.h"
#include "imaging/system_helpers.h"

namespace folvane::test {
namespace {

TEST(DeviceContext, RemembersWhatWasSelectedWithoutOwningIt)
{
    CDC dc = CDC::CreateCompatibleDC();
    CBrush red(kRed);
    const CBrush blue(kBlue);
    const CBrush* const original = dc.SelectObject(red);
    ASSERT_TRUE(original);
    EXPECT_EQ(dc.SelectObject(*original)->GetSafeHandle(), red.GetSafeHandle());
    EXPECT_EQ(dc.SelectObject(blue), original);

    // Empty objects are refused with null, but with different effects: an empty brush puts the
    // stock white brush in place of the blue one, while an empty font leaves the current font
    // selected.
    EXPECT_EQ(dc.SelectObject(CBrush()), nullptr);
    EXPECT_EQ(GetCurrentObject(dc.Get(), OBJ_BRUSH), GetStockObject(WHITE_BRUSH));
    const CFont font(CreateFontW(-14, 0, 0, 0, FW_BOLD, 0, 0, 0, 0, 0, 0, 0, 0, L"Arial"));
    ASSERT_TRUE(dc.SelectObject(font));
    EXPECT_EQ(dc.SelectObject(CFont()), nullptr);
    EXPECT_EQ(GetCurrentObject(dc.Get(), OBJ_FONT), font.GetSafeHandle());

    // The brush outlives the context it was selected into. Its handle dies only when the wrapper
    // creates another brush.
    dc.DeleteDC();
    const HBRUSH handle = red.GetSafeHandle();
    EXPECT_EQ(GetObjectType(handle), DWORD{OBJ_BRUSH});
    red.CreateSolidBrush(kGreen);
    EXPECT_EQ(GetObjectType(handle), 0u);
}

TEST(DeviceContext, ADragFrameReplacesTheLastOne)
{
    const CBrush white(kWhite);
    for (const CBrush* firstBrush : {&white, static_cast<const CBrush*>(nullptr)}) {
        Canvas canvas;
        // The frame is drawn by inverting, so a white brush turns white into black. The halftone
        // brush gives neighbouring pixels different colors, which the next check uses to tell the
        // two apart.
        const DragFrame first{{10, 10, 50, 50}, {2, 2}, firstBrush ? firstBrush : &CDC::GetHalftoneBrush()};
        canvas.dc.DrawDragRect(first);
        EXPECT_EQ(canvas.At(10, 20) != canvas.At(11, 20), !firstBrush);

        // Passing the first frame erases it by drawing it again with its own brush. The point (40,
        // 10) lies on the top edge of both frames and must end up black.
        canvas.dc.DrawDragRect({{30, 10, 70, 50}, {2, 2}, &white}, &first);
        for (const auto& [x, y, color] : {std::tuple{10, 20, kWhite},
                                          {11, 20, kWhite},
                                          {40, 10, kBlack},
                                          {41, 10, kBlack},
                                          {69, 20, kBlack},
                                          {60, 30, kWhite}})
            EXPECT_EQ(canvas.At(x, y), color) << x << ", " << y;
    }
}

TEST(Geometry, MulDivRoundsHalfAwayFromZero)
{
    // 7 / 2 = 3.5 becomes 4 and -3.5 becomes -4. Division by zero and a result beyond 32 bits give
    // -1, but a product may exceed 32 bits if the quotient fits, as in the last case.
    for (const auto& [a, b, c, result] : {std::tuple{7, 1, 2, 4},
                                          {-7, 1, 2, -4},
                                          {7, 1, -2, -4},
                                          {4, 1, 3, 1},
                                          {5, 1, 3, 2},
                                          {1, 1, 0, -1},
                                          {INT32_MAX, 2, 1, -1},
                                          {INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX}})
        EXPECT_EQ(MulDivRound(a, b, c), result) << a << " * " << b << " / " << c;
    EXPECT_EQ(ScaleRect({1, 2, 3, -3}, 1, 2), (RECT{1, 1, 2, -2}));
}

TEST(Geometry, RectanglesAndTurns)
{
    EXPECT_EQ(Inflated(Normalized({30, 40, 10, 20}), {1, 2, 3, 4}), (RECT{9, 18, 33, 44}));
    const RECT rect{12, 25, 14, 28};
    // Each corner is turned by itself, so the sides can come out in reverse order: at 90 degrees
    // (12, 25) goes to (-5, 38) and (14, 28) to (-2, 36). TurnBack accepts that order.
    for (const auto& [angle, turned] : {std::pair{90, RECT{-5, 38, -2, 36}}, {270, RECT{25, 2, 22, 4}}, {180, rect}}) {
        const RotationFrame frame{10, 20, 30, 40, angle};
        EXPECT_EQ(frame.Turn(rect), turned) << angle;
        EXPECT_EQ(frame.TurnBack(turned), rect) << angle;
    }
}

TEST(SystemHelpers, AddressesAndAnsiText)
{
    // Two pages are reserved and one is committed read-only, so 0x1001 bytes reach one byte into
    // memory without access.
    auto* const pages = static_cast<BYTE*>(VirtualAlloc(nullptr, 0x2000, MEM_RESERVE, PAGE_NOACCESS));
    VirtualAlloc(pages, 0x1000, MEM_COMMIT, PAGE_READONLY);
    EXPECT_TRUE(IsValidAddress(pages, 0x1000, false));
    EXPECT_FALSE(IsValidAddress(pages, 0x1001, false));
    EXPECT_FALSE(IsValidAddress(pages, 1, true));
    EXPECT_FALSE(IsValidAddress(nullptr, 0, false));
    VirtualFree(pages, 0, MEM_RELEASE);

    EXPECT_EQ(AnsiToWide("\x80z", 1252), L"\u20acz");
    EXPECT_EQ(AnsiToWide("z", 12345), std::nullopt);
}

} // namespace
} // namespace folvane::test
