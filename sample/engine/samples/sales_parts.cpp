/*
 * Builds a page with one row for each region and a closing total row. The rows line up because
 * they use the same three areas for name, bar and amount. The bars are bitmaps made in memory from
 * the region's whole-number share of company sales.
 */
#include "engine/samples/sales_parts.h"

#include "engine/samples/sales_data.h"

namespace folvane::sample {

namespace {

constexpr long kBarColumns = 100;
constexpr long kBarRows = 12;
constexpr long kTwipsPerPixel = 15;

constexpr Area kNameArea = {.width = 1800, .height = 300};
constexpr Area kBarArea = {.width = kBarColumns * kTwipsPerPixel, .height = kBarRows * kTwipsPerPixel};
constexpr Area kAmountArea = {.width = 1650, .height = 300};

/// A bitmap that is filled from the left, one pixel for each percent.
ComPtr<IStream> ShareBar(long percent)
{
    // The header and pixels lie back to back, as a device-independent bitmap needs: 40 bytes and
    // then 12 rows of 100 four-byte pixels. All rows are alike, so the bottom-up order that a
    // positive height means does not show.
    struct {
        BITMAPINFOHEADER header = {
            .biSize = sizeof header, .biWidth = kBarColumns, .biHeight = kBarRows, .biPlanes = 1, .biBitCount = 32};
        RGBQUAD pixels[kBarRows][kBarColumns];
    } bitmap;
    for (auto& row : bitmap.pixels) {
        for (long column = 0; column < kBarColumns; ++column) {
            const COLORREF color = column < percent ? kBlue : kMist;
            // RGBQUAD stores blue first, while COLORREF has red in its lowest byte, so the parts
            // are put in one by one.
            row[column] = {GetBValue(color), GetGValue(color), GetRValue(color)};
        }
    }
    return MemoryStream({reinterpret_cast<const BYTE*>(&bitmap), sizeof bitmap});
}

ObjectPtr Amount(const Sales& sales, const FontSpec& font, const BorderSpec& border)
{
    return Number({.at = kAmountArea, .text = AmountText(sales.Total()), .font = font, .border = border},
                  {.innerLeft = {L"$", L"$"}});
}

SectionSpec RegionRow(const Region& region, size_t index)
{
    const BorderSpec rule = {.bottom = ReportLineStyle_Single, .color = kRule};
    // Multiplying before dividing keeps the share from becoming 0. The result is cut, not rounded:
    // 13302000 / 352845 gives 37 for the Americas, and with 34 and 28 the shares add up to 99.
    const long percent = region.Sum().Total() * 100 / CompanySales().Total();
    return {.objects = {Field({.at = kNameArea,
                               .text = region.name,
                               .font = {.size = 220, .bold = true, .color = kBlue},
                               .border = rule,
                               .name = L"Region",
                               .toolTip = L"Open this region",
                               .drillDown = {.branch = std::to_wstring(index), .name = region.name}}),
                        Picture({.at = kBarArea, .border = rule, .toolTip = std::to_wstring(percent) + L"%"},
                                {.stream = ShareBar(percent)}),
                        Amount(region.Sum(), {.size = 220}, rule)}};
}

SectionSpec TotalRow()
{
    const FontSpec font = {.size = 220, .bold = true, .color = kNavy};
    const BorderSpec band = {.background = kMist};
    // The blank keeps the bar's place, so the band runs through and the total stands under the
    // other amounts.
    return {.objects = {Text({.at = kNameArea, .text = L"All regions", .font = font, .border = band}),
                        Blank({.at = kBarArea, .border = band}), Amount(CompanySales(), font, band)}};
}

} // namespace

ComPtr<IReportPageContent> SalesParts()
{
    PageSpec parts = {.title = L"Coffee & tea sales by region"};
    for (size_t index = 0; index < SalesRegions().size(); ++index)
        parts.sections.push_back(RegionRow(SalesRegions()[index], index));
    parts.sections.push_back(TotalRow());
    return MakePage(parts);
}

} // namespace folvane::sample
