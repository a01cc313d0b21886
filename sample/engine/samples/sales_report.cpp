/*
 * Lays out the sales report as a stack of sections on one page. SalesReport adds them from top to
 * bottom and keeps the height so far in page.height, which also places the rules and the summary
 * box. Objects are placed from the top of their own section, while these lines and boxes are
 * placed from the top of the page. The amount columns of headings, customers and totals all come
 * from AmountArea, so they stay aligned.
 */
#include "engine/samples/sales_report.h"

#include "engine/samples/sales_artwork.h"
#include "engine/samples/sales_data.h"

namespace folvane::sample {

namespace {

// Positions and sizes are in twips, 1440 to the inch.
constexpr long kPageWidth = 12000;
constexpr long kMargin = 450;
constexpr long kBodyWidth = kPageWidth - 2 * kMargin;
constexpr long kRowHeight = 270;

constexpr long kCustomerLeft = kMargin + 150;
constexpr long kCityLeft = 3750;
// Four columns of 1500 end at 11400, which leaves the same 150 to the right edge of the body at
// 11550 as kCustomerLeft leaves on the left.
constexpr long kAmountsLeft = 5400;
constexpr long kAmountWidth = 1500;

const FontSpec kHeadingFont = {.family = L"Georgia", .size = 240, .bold = true, .color = kNavy};
const FontSpec kNoteFont = {.size = 180, .color = kGrey};

Area AmountArea(long column, long top = 0)
{
    return {kAmountsLeft + column * kAmountWidth, top, kAmountWidth, kRowHeight};
}

/// The three months and their total.
void AddAmounts(SectionSpec& section, const Sales& sales, long top, const FontSpec& font)
{
    long column = 0;
    // The months are taken one by one, so another entry in kMonths would need a change here and in
    // the column headings.
    for (const long amount : {sales[0], sales[1], sales[2], sales.Total()})
        section.objects.push_back(Number({.at = AmountArea(column++, top), .text = AmountText(amount), .font = font}));
}

SectionSpec TitleBand()
{
    const FontSpec plain = {.color = kMist};
    const TextLineSpec period = LineOfRuns(
        {{L"Lantern Coffee Roasters  ·  ", plain}, {L"Third quarter 2026", FontSpec{.bold = true, .color = kWhite}}});
    return {.height = 1140,
            .kind = ReportSectionKind_PageHeader,
            .background = kNavy,
            .objects = {Picture({.at = {kMargin, 210, 720, 720}, .name = L"Logo"}, CompanyLogo()),
                        Text({.at = {1350, 180, 6000, 510},
                              .text = L"Quarterly Sales Report",
                              .font = {.family = L"Georgia", .size = 420, .color = kWhite},
                              .name = L"Title"}),
                        TextWithFields({.at = {1350, 690, 6000, kRowHeight}}, {.paragraphs = {{.lines = {period}}}})}};
}

/// The figures stand on the shadowed box that `SalesReport` draws, and the chart beside it.
SectionSpec Summary()
{
    const Sales sales = CompanySales();
    // Growth is cut to a whole percent: (135510 - 104620) * 100 / 104620 gives 29. The plus sign
    // is fixed text and July is the divisor, so sales have to rise and July cannot be 0. The
    // largest region is taken to be the first in the table, which holds for 133020 against 120530
    // and 99295.
    const std::pair<const wchar_t*, std::wstring> figures[] = {
        {L"Net sales", L"$" + AmountText(sales.Total())},
        {L"September against July", L"+" + std::to_wstring((sales[2] - sales[0]) * 100 / sales[0]) + L"%"},
        {L"Largest region", SalesRegions().front().name}};

    // The right edge is 5100 + 6450 = 11550, that of the body, and the bottom at 2490 is level
    // with the summary box.
    constexpr Area kChart = {5100, 660, 6450, 1830};
    SectionSpec section = {.height = 2760};
    section.objects.push_back(
        Text({.at = {kChart.left, 270, 4500, 300}, .text = L"Net sales by region", .font = kHeadingFont}));
    // Each figure takes 660: a label of 240, a value of 390 and a gap of 30. The third ends at
    // 2370, inside the box that ends at 2490.
    long top = 420;
    for (const auto& [label, value] : figures) {
        section.objects.push_back(Text({.at = {750, top, 3600, 240}, .text = label, .font = kNoteFont}));
        section.objects.push_back(Field({.at = {750, top + 240, 3600, 390},
                                         .text = value,
                                         .font = {.family = L"Georgia", .size = 300, .bold = true, .color = kNavy}}));
        top += 660;
    }

    section.objects.push_back(Graph({.at = kChart,
                                     .name = L"SalesByRegion",
                                     .toolTip = L"Click a bar to open its region",
                                     .drillDown = {.enabled = true}},
                                    SalesByRegionChart({kChart.width, kChart.height})));
    return section;
}

SectionSpec ColumnHeadings()
{
    const FontSpec font = {.size = 180, .bold = true, .color = kGrey};
    SectionSpec section = {
        .height = 300,
        .objects = {Text({.at = {kCustomerLeft, 0, 3000, kRowHeight}, .text = L"CUSTOMER", .font = font}),
                    Text({.at = {kCityLeft, 0, 1500, kRowHeight}, .text = L"CITY", .font = font})}};
    long column = 0;
    for (const wchar_t* heading : {L"JULY", L"AUGUST", L"SEPTEMBER", L"QUARTER"})
        section.objects.push_back(Text(
            {.at = AmountArea(column++), .text = heading, .font = font, .align = ReportHorizontalAlignment_Right}));
    return section;
}

// The index serves twice, as the group path of the section and as text for the drill-down branch,
// so both stand for the same region.
SectionSpec RegionHeader(const Region& region, long index)
{
    return {.height = 420,
            .groupPath = {index},
            .objects = {Field({.at = {kCustomerLeft, 90, 3000, 300},
                               .text = region.name,
                               .font = {.family = L"Georgia", .size = 240, .bold = true, .color = kBlue},
                               .name = L"Region",
                               .toolTip = L"Open this region",
                               .drillDown = {.branch = std::to_wstring(index), .name = region.name}})}};
}

SectionSpec CustomerRow(const Customer& customer)
{
    SectionSpec section = {
        .height = kRowHeight,
        .objects = {Field({.at = {kCustomerLeft, 0, 3000, kRowHeight}, .text = customer.name, .name = L"Customer"}),
                    Field({.at = {kCityLeft, 0, 1500, kRowHeight},
                           .text = customer.city,
                           .font = {.italic = true, .color = kGrey}})}};
    AddAmounts(section, customer.sales, 0, {});
    return section;
}

// The region totals and the company total share this row and differ in label, figures and colors.
// The objects start 60 down and are 270 high, which fits the height of 360.
SectionSpec TotalRow(const std::wstring& label, const Sales& sales, COLORREF background, COLORREF color)
{
    const FontSpec font = {.bold = true, .color = color};
    SectionSpec section = {
        .height = 360,
        .background = background,
        .objects = {Text({.at = {kCustomerLeft, 60, 3000, kRowHeight}, .text = label, .font = font})}};
    AddAmounts(section, sales, 60, font);
    return section;
}

// Builds the grid from cell numbers: row 0 holds the headings and column 0 the region names, so
// regions and months are read at row - 1 and column - 1. Positions inside count from the grid's
// own corner, and only the outer area uses the place in the section.
ObjectPtr RegionsByMonth(long top)
{
    constexpr long kLabelWidth = 1500;
    constexpr long kCellWidth = 1350;
    constexpr long kCellHeight = 330;
    constexpr long kColumns = std::size(kMonths) + 1;
    constexpr long kWidth = kLabelWidth + (kColumns - 1) * kCellWidth;
    const long rows = static_cast<long>(SalesRegions().size()) + 1;
    // Gives the left edge of a column, and for kColumns the right edge of the grid: 0, 1500, 2850,
    // 4200, 5550. A cell's width comes from the distance to the next edge, less 90 on both sides.
    const auto edge = [](long column) { return column == 0 ? 0 : kLabelWidth + (column - 1) * kCellWidth; };
    const auto cell = [&](long row, long column, std::wstring text, bool bold) {
        return ObjectSpec{.at = {edge(column) + 90, row * kCellHeight + 60, edge(column + 1) - edge(column) - 180, 240},
                          .text = std::move(text),
                          .font = {.bold = bold},
                          .align = column == 0 ? ReportHorizontalAlignment_Left : ReportHorizontalAlignment_Right,
                          .cell = {row, column}};
    };

    CrossTabSpec grid = {.cells = {RowBand(0, {.at = {0, 0, kWidth, kCellHeight}, .color = kMist})}};
    for (long column = 0; column < kColumns; ++column)
        grid.objects.push_back(Text(cell(0, column, column == 0 ? L"Region" : kMonths[column - 1], true)));
    for (long row = 1; row < rows; ++row) {
        const Region& region = SalesRegions()[row - 1];
        grid.objects.push_back(Field(cell(row, 0, region.name, false)));
        for (long column = 1; column < kColumns; ++column)
            grid.objects.push_back(Number(cell(row, column, AmountText(region.Sum()[column - 1]), false)));
    }
    // One line more than there are rows, to close the grid at the bottom: five lines for the
    // heading and three regions.
    for (long row = 0; row <= rows; ++row)
        grid.lines.push_back(
            Line({0, row * kCellHeight, kWidth, row * kCellHeight, kRule, ReportLineStyle_Single, 15}));
    // The extra 15 leaves room for the last line, which lies exactly on the lower edge of the
    // rows.
    return CrossTab({.at = {kCustomerLeft, top, kWidth, rows * kCellHeight + 15}, .name = L"RegionsByMonth"}, grid);
}

ObjectPtr BestSellers(long left, long top)
{
    constexpr long kWidth = 4500;
    const std::pair<const wchar_t*, const wchar_t*> products[] = {{L"Harbour Light espresso, 1 kg", L"4,120"},
                                                                  {L"Highland filter roast, 500 g", L"3,480"},
                                                                  {L"Night Watch decaf, 250 g", L"1,905"}};
    // The subreport is a page of its own, so its objects start again at 0. Three sections of 300
    // fit in the 930 that the outer object allows.
    PageSpec content = {.width = kWidth};
    for (const auto& [product, bags] : products) {
        content.sections.push_back(
            {.height = 300,
             .objects = {Field({.at = {0, 30, 3300, 240}, .text = product}),
                         Number({.at = {3300, 30, 1200, 240}, .text = bags, .font = {.family = L"Courier New"}})}});
    }
    return InPlaceSubreport({.at = {left, top, kWidth, 930}, .name = L"BestSellers"},
                            {.name = L"Best sellers", .content = MakePage(content)});
}

SectionSpec Analysis()
{
    // 6900 + 4500 = 11400, the right edge of the amounts. The best sellers end at 660 + 930 =
    // 1590, above the link at 1710.
    constexpr long kRightColumn = 6900;
    return {.height = 2220,
            .objects = {
                Text({.at = {kCustomerLeft, 270, 4500, 300}, .text = L"Regions by month", .font = kHeadingFont}),
                Text({.at = {kRightColumn, 270, 4500, 300}, .text = L"Best sellers, in bags", .font = kHeadingFont}),
                RegionsByMonth(660), BestSellers(kRightColumn, 660),
                OnDemandSubreport({.at = {kRightColumn, 1710, 4500, 240},
                                   .font = {.underline = true, .color = kBlue},
                                   .name = L"Returns",
                                   .drillDown = {.branch = L"0"}},
                                  {.name = L"Returns and refunds"})}};
}

SectionSpec Footer()
{
    // The page number uses amount column 3, so it stands under the QUARTER figures.
    return {.height = 480,
            .kind = ReportSectionKind_PageFooter,
            .objects = {Text({.at = {kCustomerLeft, 120, 6000, 240},
                              .text = L"Amounts in US dollars, before tax.",
                              .font = kNoteFont}),
                        Field({.at = AmountArea(3, 120),
                               .text = L"Page 1 of 1",
                               .font = kNoteFont,
                               .align = ReportHorizontalAlignment_Right})}};
}

} // namespace

ComPtr<IReportPageContent> SalesReport()
{
    PageSpec page = {.width = kPageWidth, .height = 0, .reportName = L"Quarterly Sales Report"};
    const auto add = [&](SectionSpec section) {
        page.height += section.height;
        page.sections.push_back(std::move(section));
    };
    // Draws at the height reached so far, so a rule falls between the section added last and the
    // next one. The first lies at 1140 + 2760 + 300 = 4200.
    const auto addRule = [&](COLORREF color) {
        page.lines.push_back(
            Line({kMargin, page.height, kMargin + kBodyWidth, page.height, color, ReportLineStyle_Single, 15}));
    };

    add(TitleBand());
    // Has to come before the summary is added, while page.height is still the summary's top: the
    // box runs from 1140 + 270 = 1410 down to 3630.
    page.boxes.push_back(
        Box({kMargin, page.height + 270, 4650, page.height + 2490, kRule, ReportLineStyle_Single, 15, L"Summary"},
            {.fill = kMist, .dropShadow = true}));
    add(Summary());
    add(ColumnHeadings());
    addRule(kNavy);
    long index = 0;
    for (const Region& region : SalesRegions()) {
        add(RegionHeader(region, index++));
        for (const Customer& customer : region.customers)
            add(CustomerRow(customer));
        addRule(kRule);
        add(TotalRow(std::wstring(L"Total ") + region.name, region.Sum(), kTransparent, kNavy));
    }
    add(TotalRow(L"All regions", CompanySales(), kNavy, kWhite));
    add(Analysis());
    addRule(kRule);
    add(Footer());
    return MakePage(page);
}

} // namespace folvane::sample
