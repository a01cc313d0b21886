/*
 * Draws two pictures in code: a logo, computed pixel by pixel into a packed DIB, and a bar chart
 * of sales by region, recorded as an enhanced metafile. The logo blends a stack of rounded boxes,
 * using the distance to their edges for smoothness. The chart sets up font and text alignment
 * once, then draws bars and legend, which depend on that setup. Both end as a stream in a picture
 * description.
 */
#include "engine/samples/sales_artwork.h"

#include "engine/samples/sales_data.h"
#include "imaging/device_context.h"
#include "imaging/packed_dib.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace folvane::sample {

namespace {

constexpr COLORREF kAmber = RGB(245, 176, 65);
constexpr COLORREF kMonthColors[] = {RGB(134, 176, 214), kBlue, kAmber};

constexpr int kLogoPixels = 48;

// The chart is drawn in twips.
constexpr int kFontHeight = 180;
constexpr int kGap = 120;
constexpr int kLabelWidth = 1140;
constexpr int kLegendHeight = 330;

/// In fractions of the logo's side.
struct RoundedBox {
    double left, top, right, bottom, radius;

    /// Negative inside.
    double DistanceTo(double x, double y) const
    {
        // Measures to the box shrunk by the radius on each side, then takes the radius off. With a
        // radius of 0.22, the centre of the unit box gives -0.22 and its corner about 0.31 - 0.22
        // = 0.09, which is outside.
        const double dx = std::max({left + radius - x, x - right + radius, 0.0});
        const double dy = std::max({top + radius - y, y - bottom + radius, 0.0});
        return std::hypot(dx, dy) - radius;
    }
};

COLORREF Blend(COLORREF under, COLORREF over, double share)
{
    // The share is clamped, so callers may pass a value straight from a distance.
    const auto mix = [share](BYTE a, BYTE b) { return std::lround(std::lerp(a, b, std::clamp(share, 0.0, 1.0))); };
    return RGB(mix(GetRValue(under), GetRValue(over)), mix(GetGValue(under), GetGValue(over)),
               mix(GetBValue(under), GetBValue(over)));
}

/// A lantern on an amber badge, with smooth edges.
COLORREF LogoPixel(double x, double y)
{
    // The shade depends on the pixel's height, from 0.3 of white at the top to none at the bottom.
    // The handle's hole uses the same value and so matches the badge around it.
    const COLORREF badge = Blend(kAmber, kWhite, 0.3 * (1 - y));
    const std::pair<RoundedBox, COLORREF> layers[] = {
        {{0, 0, 1, 1, 0.22}, badge},
        {{0.38, 0.10, 0.62, 0.34, 0.12}, kNavy},  // the handle
        {{0.42, 0.14, 0.58, 0.30, 0.08}, badge},  // its hole
        {{0.29, 0.25, 0.71, 0.81, 0.12}, kNavy},  // the housing
        {{0.35, 0.37, 0.65, 0.73, 0.05}, kWhite}, // the glass
        {{0.44, 0.47, 0.56, 0.68, 0.06}, kAmber}, // the flame
        {{0.25, 0.77, 0.75, 0.86, 0.03}, kNavy},  // the foot
    };
    COLORREF pixel = kNavy;
    // Later layers cover earlier ones. A pixel centred on an edge gets half the fill, and one half
    // a pixel (1/96) inside gets it in full. A radius below 1/96 would leave even the middle of a
    // shape mixed, as the distance does not go below minus the radius.
    for (const auto& [shape, fill] : layers)
        pixel = Blend(pixel, fill, 0.5 - shape.DistanceTo(x, y) * kLogoPixels);
    return pixel;
}

void Fill(CDC& dc, const RECT& rect, COLORREF color)
{
    const CBrush brush(color);
    // Declared after the brush and so destroyed before it: GDI must not delete a brush that is
    // still selected.
    const Selection filling(dc, brush);
    dc.PatBlt(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top, PATCOPY);
}

void Label(CDC& dc, POINT leftMiddle, std::wstring_view text, COLORREF color)
{
    SetTextColor(dc.Get(), color);
    // The text hangs on its baseline, as DrawChart sets it. Putting that 60 twips below the middle
    // centres the letters by eye.
    dc.ExtTextOut({leftMiddle.x, leftMiddle.y + kFontHeight / 3}, 0, nullptr, text, nullptr);
}

void DrawBars(CDC& dc, SIZE size)
{
    const std::vector<Region>& regions = SalesRegions();
    const auto total = [](const Region& region) { return region.Sum().Total(); };
    // The largest total sets the scale for the bars. There must be at least one region, here and
    // for the row height below.
    const long largest = total(*std::ranges::max_element(regions, {}, total));
    const int rowHeight = size.cy / static_cast<int>(regions.size());
    const int halfBar = rowHeight / 3;

    int middle = rowHeight / 2;
    for (const Region& region : regions) {
        Label(dc, {0, middle}, region.name, kNavy);
        int left = kLabelWidth;
        for (size_t month = 0; month < std::size(kMonths); ++month) {
            // A label's width stays free at both sides, for the name and the amount. With a width
            // of 9000 the largest region spans 6720, and a month with half of that total 3360.
            // Starting each month at the previous right edge leaves no gaps from rounding.
            const int right = left + MulDiv(region.Sum()[month], size.cx - 2 * kLabelWidth, largest);
            Fill(dc, {left, middle - halfBar, right, middle + halfBar}, kMonthColors[month]);
            left = right;
        }
        Label(dc, {left + kGap, middle}, AmountText(total(region)), kGrey);
        middle += rowHeight;
    }
}

void DrawLegend(CDC& dc, int middle)
{
    constexpr int kSwatch = 150;
    int left = kLabelWidth;
    for (size_t month = 0; month < std::size(kMonths); ++month, left += kLabelWidth) {
        Fill(dc, {left, middle - kSwatch / 2, left + kSwatch, middle + kSwatch / 2}, kMonthColors[month]);
        Label(dc, {left + kSwatch + kGap / 2, middle}, kMonths[month], kGrey);
    }
}

void DrawChart(CDC& dc, SIZE size)
{
    // A negative height asks for the height of the characters, without the internal leading.
    const CFont font(CreateFontW(-kFontHeight, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, ANTIALIASED_QUALITY,
                                 0, L"Tahoma"));
    const Selection writing(dc, font);
    SetBkMode(dc.Get(), TRANSPARENT);
    SetTextAlign(dc.Get(), TA_LEFT | TA_BASELINE);
    // What is drawn decides the metafile's frame.
    Fill(dc, {0, 0, size.cx, size.cy}, kWhite);
    DrawBars(dc, {size.cx, size.cy - kLegendHeight});
    DrawLegend(dc, size.cy - kLegendHeight / 2);
}

} // namespace

PictureSpec CompanyLogo()
{
    // A negative height makes the rows run from the top.
    const BITMAPINFOHEADER header = TrueColorFormat({kLogoPixels, -kLogoPixels}).header;
    // In a packed DIB the pixels follow the header directly, as no colour table lies between them
    // here.
    std::vector<BYTE> dib(sizeof(header) + DibImageSize(header));
    std::memcpy(dib.data(), &header, sizeof(header));
    for (int y = 0; y < kLogoPixels; ++y) {
        BYTE* out = &dib[sizeof(header) + y * DibRowStride(header)];
        for (int x = 0; x < kLogoPixels; ++x) {
            // Adding a half samples the middle of the pixel, as the blending at edges expects.
            const COLORREF pixel = LogoPixel((x + 0.5) / kLogoPixels, (y + 0.5) / kLogoPixels);
            // A DIB stores blue first, the reverse of the order in RGB.
            for (const BYTE channel : {GetBValue(pixel), GetGValue(pixel), GetRValue(pixel)})
                *out++ = channel;
        }
    }
    return {PictureFormat_Dib, MemoryStream(dib)};
}

PictureSpec SalesByRegionChart(SIZE size)
{
    // Without a file name the metafile is recorded in memory.
    CDC recorder(CreateEnhMetaFileW(nullptr, nullptr, nullptr, nullptr));
    DrawChart(recorder, size);
    // Detach gives up the context, because FinishMetafile closes it.
    return {PictureFormat_EnhMetafile, MemoryStream(FinishMetafile(recorder.Detach()))};
}

} // namespace folvane::sample
