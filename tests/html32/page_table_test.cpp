/*
 * Checks how objects placed in twips on a page's sections become one HTML table, whose rows and
 * columns are divided at the objects' edges. Most tests render a page and compare it with markup
 * built from the shared helpers, while one fills a PageTable32 directly, where PlaceCells must run
 * between adding the objects and reading the cells. The later tests look at which element receives
 * spans, nowrap, borders and backgrounds, above all when objects contain others. The last ones
 * watch the renderer's connections and failures raised during the render.
 */
#include "html32/html32_markup.h"
#include "markup/device_info.h"
#include "markup/html_text_writer_object.h"
#include "support/event_sink.h"

#include "layout/html32/page_table32.h"

#include <random>
#include <regex>

namespace folvane::test {
namespace {

/// One section that the objects are placed in.
std::string RenderSection(long width, long height, std::vector<ObjectPtr> objects)
{
    return RenderPage({.sections = {{.width = width, .height = height, .objects = std::move(objects)}}});
}

TEST(PageTable, HasABoundaryAtEveryEdgeAndACellForEveryVisibleObject)
{
    // The edges at 0, 1000, 2000 and 3000 give three equal columns, and those at 0, 300, 600 and
    // 900 give three rows. The objects come out by position, not in the order given. "careless"
    // has the raw flag 1, which does not count as visible here, and like "hidden" it adds no
    // boundary.
    EXPECT_EQ(RenderSection(3000, 900,
                            {Named(L"low", {2000, 600, 1000, 300}), Named(L"wide", {0, 0, 2000, 300}),
                             Named(L"tall", {1000, 300, 1000, 600}), Named(L"hidden", {7, 7, 7, 7}, false),
                             Named(L"careless", {9, 9, 9, 9}, Flag::Raw(1))}),
              R"(<table border="0" cellpadding="0" cellspacing="0" width="100%">)"
              R"(<tr valign="top"><td width="33.333%"></td><td width="33.333%"></td><td width="33.333%"></td></tr>)"
              R"(<tr valign="top"><td colspan="2" title="wide" nowrap="true"></td>)"
              "\r\n<td>&nbsp;</td></tr>"
              R"(<tr valign="top"><td>&nbsp;</td><td rowspan="2" title="tall" nowrap="true"></td>)"
              "\r\n<td>&nbsp;</td></tr>"
              R"(<tr valign="top"><td>&nbsp;</td><td title="low" nowrap="true"></td>)"
              "\r\n</tr></table>");
}

TEST(PageTable, EmptyRowsKeepTheirHeightAndColourUnlessTheyAreThin)
{
    EXPECT_EQ(RenderPage({}), LayoutTable(""));
    // At 15 twips to the pixel, heights of 120, 300 and 150 become 8, 20 and 10 pixels, while the
    // empty row of 119 is left out together with its colour. The section of 2000 among those of
    // 3000 puts a boundary at two thirds of the width.
    EXPECT_EQ(RenderPage({.sections = {{.width = 3000, .height = 120, .background = RGB(0, 0, 0)},
                                       {.width = 3000, .height = 119, .background = RGB(1, 1, 1)},
                                       {.width = 2000, .height = 300, .background = RGB(255, 128, 0)},
                                       {.width = 3000, .height = 150}}}),
              LayoutTable(WidthRow({"66.667", "33.333"}) +
                          Tr(Filler(R"( height="8px" colspan="2")"), R"( bgcolor="#000000")") +
                          Tr(Filler(R"( height="20px" colspan="2")"), R"( bgcolor="#ff8000")") +
                          Tr(Filler(R"( height="10px" colspan="2")"))));
}

TEST(PageTable, OfTwoClaimsToACellTheLaterWins)
{
    const auto tall = Named(L"tall", {0, 0, 1000, 600});
    const auto low = Named(L"low", {0, 300, 1000, 300});
    const std::string tallRows = WidthRow({"100.000"}) + Tr(CellOf("tall", R"( rowspan="2")"));

    // `tall` comes last. It takes the first cell from "first" and covers the place of `low`, so
    // the second row is left without cells.
    EXPECT_EQ(RenderSection(1000, 600, {low, Named(L"first", {0, 0, 1000, 300}), tall}),
              LayoutTable(tallRows + Tr("")));
    // With `low` last, it gets its cell in the second row although the rowspan of `tall` reaches
    // there.
    EXPECT_EQ(RenderSection(1000, 600, {tall, low}), LayoutTable(tallRows + Tr(CellOf("low"))));
}

TEST(PageTable, LendsNoFontToTheEmptyLinesOfTheNextRow)
{
    // The bold text stands in the row above the empty line. If its font were carried over, the
    // blank in the next row would be wrapped in a font tag instead of a bare span.
    const auto bold = Text({.at = {0, 0, 1000, 300}, .text = L"a", .font = {.bold = true}});
    const auto empty = Text({.at = {0, 300, 1000, 300}}, {.paragraphs = {{.lines = {TextLineSpec()}}}});
    EXPECT_THAT(RenderSection(1000, 600, {bold, empty}), HasSubstr("<span>&nbsp;</span>"));
}

TEST(PageTable, FillsUpFromWhereTheLastCellEndsEvenWhenThatIsInsideAnother)
{
    // `inner` ends at 2000, so the filler starts there and spans the two columns up to 4000,
    // although `outer` already reaches 3000.
    EXPECT_EQ(RenderSection(4000, 300, {Named(L"outer", {0, 0, 3000, 300}), Named(L"inner", {1000, 0, 1000, 300})}),
              LayoutTable(WidthRow({"25.000", "25.000", "25.000", "25.000"}) +
                          Tr(CellOf("outer", R"( colspan="3")") + CellOf("inner") + Filler(R"( colspan="2")"))));
}

TEST(PageTable, AnObjectWithoutWidthOrHeightTakesUpNoFurtherRow)
{
    // "flat" starts and ends at 300 and "thin" starts and ends at 0. A span of no rows or columns
    // is written without an attribute, like a span of one, while the height of "thin" still gives
    // it a rowspan of 3.
    EXPECT_EQ(RenderSection(1000, 900,
                            {Named(L"flat", {0, 300, 1000, 0}), Named(L"thin", {0, 0, 0, 900}),
                             Named(L"last", {0, 600, 1000, 300})}),
              LayoutTable(WidthRow({"100.000"}) + Tr(CellOf("thin", R"( rowspan="3")") + Filler()) +
                          Tr(CellOf("flat")) + Tr(CellOf("last"))));
}

TEST(PageTable, TakesPositionsOfAnySize)
{
    // The section's right edge lies at 4,000,000,000, beyond a 32-bit long, so adding in long
    // would overflow. Each object is a quarter of that width, hence 25% twice. The space to the
    // left of the section counts in the percentages but gets no column.
    constexpr long kFar = 2'000'000'000;
    EXPECT_EQ(RenderPage({.sections = {{.left = kFar,
                                        .top = LONG_MAX,
                                        .width = kFar,
                                        .objects = {Named(L"b", {kFar / 2, 0, kFar / 2, 300}),
                                                    Named(L"a", {0, 0, kFar / 2, 300})}}}}),
              LayoutTable(WidthRow({"25.000", "25.000"}) + Tr(CellOf("a") + CellOf("b"))));

    // Ends at the page's left edge, which is where widths are measured from.
    EXPECT_THAT(RenderPage({.sections = {{.left = -4000, .width = 4000, .objects = {Named(L"a", {0, 0, 1000, 300})}}}}),
                HasSubstr(WidthRow({"25.000", "75.000"})));
}

TEST(PageTable, PlacesEachCellBetweenTheBoundariesAtItsEdges)
{
    // Rows of objects that share their top and bottom, and objects anywhere, some without width or height.
    PageTable32 table;
    // Seeded by default, so each run places the same objects and a failure can be repeated.
    std::minstd_rand random;
    const auto upTo = [&](long most) { return static_cast<Twips>(random() % (most + 1)); };
    for (long index = 0; index < 600; ++index) {
        const bool isInRow = index % 3 != 0;
        // The division drops the remainder: objects 0 to 29 of this kind start at 0, 30 to 59 at
        // 300, and the last ones at 5700.
        const Twips top = isInRow ? index / 30 * 300 : upTo(6000);
        // Every eleventh object has no width. The braces evaluate their elements from left to
        // right, which keeps the order of the random draws fixed.
        table.AddObject({.area = {upTo(3000), top, index % 11 == 0 ? 0 : upTo(900), isInRow ? 300 : upTo(900)}}, 0);
    }
    // Has to follow the last AddObject, since the cells and boundaries read below are its result.
    table.PlaceCells();

    // Finds the first boundary that is not before the position, by binary search, so the
    // boundaries must be in ascending order.
    const auto indexOf = [](const auto& boundaries, Twips position) {
        return std::ranges::lower_bound(boundaries, position, {},
                                        &std::ranges::range_value_t<decltype(boundaries)>::position) -
               boundaries.begin();
    };
    for (const PageTableCell32& cell : table.Cells()) {
        const long column = indexOf(table.Columns(), cell.area.left);
        const long row = indexOf(table.Rows(), cell.area.top);
        // A span is the distance between the indexes of the two edges. An object without width has
        // both at the same boundary and so spans 0 columns.
        EXPECT_EQ(std::tuple(cell.column, cell.columnSpan, cell.row, cell.rowSpan),
                  std::tuple(column, indexOf(table.Columns(), cell.area.Right()) - column, row,
                             indexOf(table.Rows(), cell.area.Bottom()) - row));
        // The search would also settle for the next boundary if one were missing at the edge, so
        // the exact position is compared too.
        EXPECT_EQ(table.Columns()[column].position, cell.area.left);
        EXPECT_EQ(table.Rows()[row].position, cell.area.top);
    }
}

TEST(PageTable, InTheContinuousLayoutClosesUpOverDroppedHeadersAndFooters)
{
    const auto section = [](const wchar_t* name, ReportSectionKind kind) {
        return SectionSpec{.width = 1000, .kind = kind, .objects = {Named(name, {0, 0, 1000, 300})}};
    };
    // Without page sections the header is kept on page 1 only, and the footer only where the
    // number equals the last one. Page 3 of 3 shows the footer, while page -1 of -1 does not. In
    // the last row the unreadable last number counts as 0 and matches page 0.
    const struct {
        VARIANT_BOOL needsPageSections;
        long number;
        std::optional<long> lastNumber; // none when it cannot be read
        std::vector<std::string> shown;
    } cases[] = {
        {VARIANT_TRUE, 2, 3, {"top", "header", "body", "footer"}},
        {VARIANT_FALSE, 1, -1, {"top", "header", "body"}},
        {VARIANT_FALSE, 2, 3, {"top", "body"}},
        {VARIANT_FALSE, 3, 3, {"top", "body", "footer"}},
        // Pages not yet counted have no last page, not even page -1. What cannot be read is 0.
        {VARIANT_FALSE, -1, -1, {"top", "body"}},
        {VARIANT_FALSE, 3, std::nullopt, {"top", "body"}},
        {VARIANT_FALSE, 0, std::nullopt, {"top", "body", "footer"}},
    };
    for (const auto& [needsPageSections, number, lastNumber, shown] : cases) {
        // Lives for one pass of the loop, so the failing call does not reach the cases after it.
        std::optional<FailCall> unreadable;
        if (!lastNumber)
            unreadable.emplace("get_LastPageNumber");
        const auto renderer = Html32PageRenderer();
        renderer->put_NeedRenderPageSection(needsPageSections);
        std::string rows = WidthRow({"100.000"});
        // One row for each section that is shown. A dropped section leaves no filler behind,
        // although it would have been 300 high.
        for (const std::string& name : shown)
            rows += Tr(CellOf(name));

        // Where the last number cannot be read, the 0 given to the page is just a placeholder,
        // since the call for it fails.
        EXPECT_EQ(RenderPage({.number = number,
                              .lastNumber = lastNumber.value_or(0),
                              .sections = {section(L"top", ReportSectionKind_Ordinary),
                                           section(L"header", ReportSectionKind_PageHeader),
                                           section(L"body", ReportSectionKind_Ordinary),
                                           section(L"footer", ReportSectionKind_PageFooter)}},
                             renderer),
                  LayoutTable(rows));
    }
}

/// A host's own device, which does not take its browser for Internet Explorer.
class NotExplorer : public CTavirelReportDeviceInfo {
    HRESULT get_IsIE(VARIANT_BOOL* out) noexcept override
    {
        *out = VARIANT_FALSE;
        return S_OK;
    }
};

TEST(PageTable, GivesEachCellOneNowrapFromTheObjectOrElseFromTheTable)
{
    const auto subreport = InPlaceSubreport(
        {.at = {2000, 0, 1000, 300}},
        {.content = MakePage({.sections = {{.width = 1000, .objects = {Named(L"inner", {0, 0, 1000, 300})}}}})});
    const auto notExplorer = MakeObject<NotExplorer>();
    CheckHResult(notExplorer->InitWithoutRequest(BrowserMozilla1, Bstr(L"text/html").Get(), VARIANT_TRUE, 0));
    // The place of the nowrap tells who wrote it: after the title it is the object's own, before
    // the spans it is the table's. The same must hold for "inner", which sits in the table of a
    // subreport.
    const struct {
        ComPtr<ITavirelReportDeviceInfo> device;
        std::string wide;
        std::string inner;
    } cases[] = {
        {MakeDevice(BrowserMozilla1), R"(<td colspan="2" title="wide" nowrap="true">)",
         R"(<td title="inner" nowrap="true">)"},
        {notExplorer, R"(<td nowrap="true" colspan="2" title="wide">)", R"(<td nowrap="true" title="inner">)"},
    };
    for (const auto& [device, wide, inner] : cases) {
        const auto renderer = Html32PageRenderer();
        CheckHResult(renderer->put_Device(device.Get()));
        // "low" starts at 1000, which puts a boundary through the middle of "wide" and so gives it
        // a colspan of 2.
        const std::string markup =
            RenderPage({.sections = {{.width = 3000,
                                      .objects = {Named(L"wide", {0, 0, 2000, 300}),
                                                  Named(L"low", {1000, 300, 1000, 300}), subreport}}}},
                       renderer);
        EXPECT_THAT(markup, HasSubstr(wide));
        EXPECT_THAT(markup, HasSubstr(inner));
        // The pattern cannot cross a ">", so it finds two nowraps only within the same tag.
        EXPECT_FALSE(std::regex_search(markup, std::regex("nowrap[^>]*nowrap"))) << markup;
    }
}

TEST(PageTable, GivesItsSpansToTheCellOfTheObjectAndNotToTheObjectsInside)
{
    // Objects one above the other in a cross-tab's cell, which a rowspan of their own would set side by side.
    const auto crossTab =
        CrossTab({.at = {0, 0, 1000, 600}},
                 {.objects = {Field({.text = L"a", .cell = {0, 0}}), Field({.text = L"b", .cell = {0, 0}})}});
    // "beside" ends at 300, halfway down the cross-tab. That divides the page into two rows, which
    // the cross-tab's cell has to span.
    const std::string markup = RenderSection(2000, 600, {crossTab, Named(L"beside", {1000, 0, 1000, 300})});
    EXPECT_THAT(markup, HasSubstr(R"(<td rowspan="2" nowrap="true"><table width="100%" height="100%">)"));
    EXPECT_THAT(markup, HasSubstr(">a<"));
    EXPECT_FALSE(std::regex_search(markup, std::regex("rowspan.*rowspan")));
}

TEST(PageTable, GivesBorderAndBackgroundToTheContentOrToATableAroundIt)
{
    constexpr Area kArea = {0, 0, 1500, 300};
    // A single line, at the top, is enough to give the whole table around the content a border.
    const BorderSpec lined = {.top = ReportLineStyle_Dot, .color = RGB(0, 0, 255)};
    const BorderSpec filled = {.background = RGB(255, 0, 0)};

    // A cross-tab has a table of its own, which takes the height and the background directly. Its
    // 300 twips are 20 pixels.
    EXPECT_THAT(RenderSection(1500, 300, {CrossTab({.at = kArea, .border = filled})}),
                HasSubstr(R"(<table height="20px" bgcolor="#ff0000" width="100%" height="100%">)"));
    // With neither border nor background the table carries no height either.
    EXPECT_THAT(RenderSection(1500, 300, {CrossTab({.at = kArea})}),
                HasSubstr(R"(><table width="100%" height="100%">)"));

    // The OLAP grid gets a table around it instead. Its width is in pixels, 1500 twips being 100,
    // while the cross-tab's own table is 100% wide.
    const std::string wrapped = RenderSection(1500, 300, {OlapGrid({.at = kArea, .border = lined})});
    EXPECT_THAT(wrapped, HasSubstr(R"(<table height="20px" border="1px" bordercolor="#0000ff" width="100px" )"
                                   R"(cellpadding="0" cellspacing="0"><tr valign="top"><td><table border="0" )"));
    // The cross-tab, the OLAP grid, the wrapper and the page.
    EXPECT_THAT(wrapped, EndsWith("<td></td></tr></table></td></tr></table></td></tr></table></td>\r\n</tr></table>"));
}

/// A field of one line in its cell. `dress` is what stands before the attributes of the table of its lines.
std::string FieldCell(const std::string& text, const std::string& dress = "", const std::string& cell = "")
{
    // `dress` and `cell` each start with a blank when they are given. `cell` goes after the nowrap
    // of the outer td and `dress` goes inside the table tag.
    return R"(<td nowrap="true")" + cell + "><table" + dress +
           R"( cellpadding="0" cellspacing="0" border="0" width="100%"><tr><td><span>)"
           R"(<font face="Arial" color="#000000" size="2">)" +
           text + "</font></span></td></tr></table></td>\r\n";
}

/// A cross-tab's cell that holds one object.
std::string GridCell(const std::string& object, const std::string& attributes = "")
{
    return "<td" + attributes + R"( nowrap="true"><table cellspacing="0" width="100%">)" + Tr(object) + "</table></td>";
}

TEST(PageTable, DressesTheCellOfItsObjectAndNoneOfTheObjectsInside)
{
    constexpr Area kArea = {0, 0, 1500, 900};
    const BorderSpec blueLines = {.all = ReportLineStyle_Single, .color = RGB(0, 0, 255)};
    // The cell takes the colour of the border, while the border itself is on a table inside it.
    const std::string blueCell = R"(<td nowrap="true" bordercolor="#0000ff">)";
    const std::string left = R"( align="left")";
    // Sizes follow from the area: 900 twips are 60 pixels and 1500 are 100. Attributes of the
    // container must not turn up on what it holds. In the subreport the inner field is 300 high
    // and shows 20 pixels and its own black border, not the 60 and the blue around it.
    const struct {
        const char* container;
        ObjectPtr object;
        std::string cell;
    } cases[] = {
        {"a bordered cross-tab: the grid's table has the border, the field's none",
         CrossTab({.at = kArea, .border = blueLines}, {.objects = {Field({.text = L"x", .cell = {0, 0}})}}),
         blueCell + R"(<table height="60px" border="1px" bordercolor="#0000ff" width="100%" height="100%">)" +
             Tr(GridCell(FieldCell("x")), R"( height="100%")") + "</table></td>\r\n"},
        {"a cross-tab with a background: the bands show through the fields",
         CrossTab({.at = kArea, .border = {.background = RGB(255, 0, 0)}},
                  {.cells = {RowBand(1, {.color = RGB(0, 255, 0)})},
                   .objects = {Field({.text = L"a", .cell = {0, 0}}), Field({.text = L"b", .cell = {1, 0}})}}),
         R"(<td nowrap="true" bgcolor="#ff0000"><table height="60px" bgcolor="#ff0000" width="100%" height="100%">)" +
             Tr(GridCell(FieldCell("a")), R"( height="50%")") +
             Tr(GridCell(FieldCell("b"), R"( bgcolor="#00ff00")"), R"( height="50%")") + "</table></td>\r\n"},
        {"a bordered subreport: its field has only its own height and border",
         InPlaceSubreport(
             {.at = kArea, .border = blueLines},
             {.content = MakePage({.sections = {{.width = 1500,
                                                 .objects = {Field({.at = {0, 0, 1500, 300},
                                                                    .text = L"y",
                                                                    .border = {.all = ReportLineStyle_Single}})}}}})}),
         blueCell +
             LayoutTable(WidthRow({"100.000"}) +
                         Tr(FieldCell("y", R"( height="20px" border="1px" bordercolor="#000000")",
                                      R"( bordercolor="#000000")"))) +
             "</td>\r\n"},
        {"a bordered OLAP grid: its wrapper and its cross-tab have the border, its header's field none",
         OlapGrid({.at = kArea, .border = blueLines},
                  {.header = {.at = {0, 0, 1500, 300}},
                   .headerObjects = {Field({.at = {0, 0, 1500, 300}, .text = L"h"})},
                   .crossTab = CrossTab({.at = {.top = 300}})}),
         blueCell +
             R"(<table height="60px" border="1px" bordercolor="#0000ff" width="100px" cellpadding="0" cellspacing="0">)" +
             Tr("<td>" +
                LayoutTable(
                    Tr("<td>" + LayoutTable(WidthRow({"100.000"}) + Tr(FieldCell("h"))) + "</td>", left) +
                    Tr(R"(<td><table height="60px" border="1px" bordercolor="#0000ff" width="100%" height="100%">)" +
                           Tr("<td></td>", R"( height="100%")") + "</table></td>",
                       left)) +
                "</td>") +
             "</table></td>\r\n"},
    };
    for (const auto& [container, object, cell] : cases) {
        SCOPED_TRACE(container);
        // The section is exactly as large as the object, so the page is one row of one column and
        // just the cell differs between the cases.
        EXPECT_EQ(RenderSection(1500, 900, {object}), LayoutTable(WidthRow({"100.000"}) + Tr(cell)));
    }
}

// Counts every connected sink, the host's as well as the renderer's own, by skipping one at a time
// until none is left.
size_t ConnectionCount(const ComPtr<IReportPageRenderer>& renderer)
{
    ComPtr<IConnectionPoint> point;
    Require<IConnectionPointContainer>(renderer)->FindConnectionPoint(DIID__IFolvaneEvents, point.Put());
    const auto connections = Get(point, &IConnectionPoint::EnumConnections);
    size_t count = 0;
    while (connections->Skip(1) == S_OK)
        ++count;
    return count;
}

TEST(PageTable, HostsSinksComeBeforeItsOwnAndSeeOnlyTheObjects)
{
    const auto renderer = Html32PageRenderer();
    size_t objects = 0;
    const EventSink sink(renderer, [&](const Event& event) {
        // Adds 1 for this event and 0 for others, as a bool converts.
        objects += event.id == EventId::BeforeRenderObject;
        // Events whose context lacks this interface are passed over. The attribute is added to the
        // object's tag before that tag is written out.
        if (const auto context = event.Context<IBeforeRenderObjectTagEventProperties>())
            Markup(*Get(context, &IBeforeRenderObjectTagEventProperties::get_Writer))
                .AddAttribute(TavirelHtmlTextWriterAttribute_Class, L"host");
    });

    // The class stands before the nowrap, which shows that the host's sink was called ahead of the
    // page table's own.
    EXPECT_THAT(RenderPage({.sections = {{.objects = {Blank()}}, {.objects = {Blank()}}}}, renderer),
                HasSubstr(R"(<td class="host" nowrap="true")"));
    // Two sections with one object each raise two events, so neither the sections nor the page
    // count as objects.
    EXPECT_EQ(objects, 2u);
    // The host's sink is the one left. The sink that the renderer connected for itself is gone
    // after the render.
    EXPECT_EQ(ConnectionCount(renderer), 1u);
}

TEST(PageTable, AFailingObjectFailsTheRenderAndLeavesNoSinkBehind)
{
    const auto renderer = Html32PageRenderer();
    // Makes the call fail for as long as this object lives, which covers the whole render.
    const FailCall fault("get_IsHighlighted");

    EXPECT_EQ(RenderFailure(renderer, PageOf({Blank()})).code, E_FAIL);
    // Zero, because this test connects no sink and the renderer's own must be disconnected on the
    // way out of a failure as well.
    EXPECT_EQ(ConnectionCount(renderer), 0u);
}

class WriterWithoutRowSpans : public CTavirelHTMLTextWriter {
public:
    HRESULT AddAttribute(AttributeKey key, LPWSTR value) noexcept override
    {
        // Refuses just the rowspan, so the failure arises where the table adds its spans to an
        // object's cell.
        return key == TavirelHtmlTextWriterAttribute_Rowspan ? E_ACCESSDENIED
                                                             : CTavirelHTMLTextWriter::AddAttribute(key, value);
    }
};

TEST(PageTable, AFailureInsideItsSinkFailsTheRender)
{
    const auto renderer = Html32PageRenderer();
    const auto writer = MakeObject<WriterWithoutRowSpans>();
    // The test sets the schema itself, because the renderer does not set up a writer that a host
    // hands in.
    writer->put_OutputSchema(TavirelHtmlOutputSchema_Html32);
    renderer->put_HTMLTextWriter(writer.Get());

    // "low" puts a boundary at 300, so "tall" needs a rowspan of 2. Without it the page would have
    // a single row, no rowspan would be written and the render would not fail. The writer's
    // E_ACCESSDENIED comes out as E_FAIL.
    EXPECT_EQ(RenderFailure(renderer, PageOf({Named(L"tall", {0, 0, 10, 600}), Named(L"low", {10, 0, 10, 300})})).code,
              E_FAIL);
}

} // namespace
} // namespace folvane::test
