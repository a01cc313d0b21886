/*
 * Renders cross-tabs and OLAP grids under the Html32 schema and compares the markup with tables
 * put together by small string builders. Objects inside a cell are rendered on their own for the
 * expected text, so a test fixes where an object lands and not how it looks. The cross-tab tests
 * cover the grid's size, the bands and blocks of background and positions outside the grid. The
 * OLAP tests cover the place of the header and the events raised around the parts.
 */
#include "html32/html32_markup.h"
#include "support/event_sink.h"

namespace folvane::test {
namespace {

// An OLE_COLOR keeps red in its lowest byte: RGB(255, 0, 0) is 0x0000FF as a number, while the
// markup writes it as #ff0000.
constexpr OLE_COLOR kRed = RGB(255, 0, 0);
constexpr OLE_COLOR kGreen = RGB(0, 255, 0);
constexpr OLE_COLOR kBlue = RGB(0, 0, 255);

const std::string kEmptyCell = "<td></td>";

ObjectPtr FieldAt(long row, long column, const wchar_t* text = L"x")
{
    return Field({.text = text, .cell = {row, column}});
}

// Expects one table row per object, in the order given. `attributes` starts with a blank and
// stands before the nowrap.
std::string CellWith(std::initializer_list<ObjectPtr> objects, const std::string& attributes = "")
{
    std::string rows;
    for (const ObjectPtr& object : objects)
        rows += Tr(RenderObject(object, kHtml32));
    return "<td" + attributes + R"( nowrap="true"><table cellspacing="0" width="100%">)" + rows + "</table></td>";
}

// Each string in `rows` holds all the cells of one row. Every row gets the same whole percentage,
// such as 33% for three rows.
std::string GridTable(const std::string& rowHeight, std::initializer_list<std::string> rows)
{
    std::string table = R"(<table width="100%" height="100%">)";
    for (const std::string& cells : rows)
        table += Tr(cells, R"( height=")" + rowHeight + '"');
    return table + "</table>";
}

std::string InElement(const std::string& content)
{
    return R"(<td nowrap="true">)" + content + "</td>\r\n";
}

std::string RenderCrossTab(const CrossTabSpec& crossTab)
{
    return RenderObject(CrossTab({}, crossTab), kHtml32);
}

TEST(CrossTab32, WithoutObjectsIsOneEmptyCellAndHasABorderOnlyWithLines)
{
    EXPECT_EQ(RenderCrossTab({}),
              R"(<td nowrap="true"><table width="100%" height="100%"><tr height="100%" valign="top"><td></td></tr>)"
              "</table></td>\r\n");
    // A line with nothing set is enough to bring in the border and the cell spacing.
    EXPECT_THAT(RenderCrossTab({.lines = {Line({})}}),
                StartsWith(R"(<td nowrap="true"><table border="1" cellspacing="0" width="100%" height="100%">)"));
}

TEST(CrossTab32, PutsEachObjectInItsCellWhateverItsKindAndOrder)
{
    const auto number = Number({.text = L"7", .cell = {2, 1}});
    const auto text = Text({.text = L"text", .cell = {0, 1}});
    const auto hidden = Field({.text = L"hidden", .visible = false, .cell = {2, 1}});
    const auto withoutCell = Named(L"other", {});

    // The largest row 2 and column 1 make a grid of three by two. The object in row -1 is dropped,
    // the one without a cell lands in the first cell, and the hidden one still takes a row in its
    // cell.
    EXPECT_EQ(RenderCrossTab({.objects = {number, text, FieldAt(-1, 0), hidden, withoutCell}}),
              InElement(GridTable("33%", {CellWith({withoutCell}) + CellWith({text}), kEmptyCell + kEmptyCell,
                                          kEmptyCell + CellWith({number, hidden})})));
}

TEST(CrossTab32, ColumnBandsLieOverRowBands)
{
    const auto last = FieldAt(2, 1);
    const std::string green = R"( bgcolor="#00ff00")";

    // Row 0 is red up to column 1, where green covers it. In row 1 the later band without a colour
    // takes the red away, while in column 1 such a band leaves the green standing. The blue band
    // on the top layer colours nothing.
    EXPECT_EQ(
        RenderCrossTab(
            {.cells = {ColumnBand(1, {.color = kGreen}), ColumnBand(1), RowBand(0, {.color = kRed}),
                       RowBand(1, {.color = kRed}), RowBand(1), RowBand(2, {.color = kBlue, .topLayer = true})},
             .objects = {last}}),
        InElement(GridTable("33%", {R"(<td bgcolor="#ff0000"></td><td bgcolor="#00ff00"></td>)",
                                    kEmptyCell + "<td" + green + "></td>", kEmptyCell + CellWith({last}, green)})));
}

TEST(CrossTab32, BlocksMergeCellsAndLeaveThePlainCornerBeforeThem)
{
    const auto heading = FieldAt(1, 1);

    // Objects set the grid's size, not bands or blocks: the one at (3, -1) isn't shown but
    // supplies the fourth row. The blue block includes both its corners, so it spans two by two
    // and hides "covered". The block without a colour clears the red at (3, 2), and the corner (0,
    // 0) stays plain although its row is red.
    EXPECT_EQ(RenderCrossTab({.cells = {CellBlock({1, 1}, {2, 2}, {.color = kBlue}), CellBlock({3, 2}, {3, 2}),
                                        RowBand(0, {.color = kRed}), RowBand(3, {.color = kRed})},
                              .objects = {heading, FieldAt(2, 2, L"covered"), FieldAt(3, -1)}}),
              InElement(GridTable("25%",
                                  {R"(<td></td><td bgcolor="#ff0000"></td><td bgcolor="#ff0000"></td>)",
                                   kEmptyCell + CellWith({heading}, R"( colspan="2" rowspan="2" bgcolor="#0000ff")"),
                                   kEmptyCell, R"(<td bgcolor="#ff0000"></td><td bgcolor="#ff0000"></td><td></td>)"})));
}

TEST(CrossTab32, BackgroundsEndWhereTheGridEnds)
{
    const auto last = FieldAt(1, 1);

    // The object at (1, 1) makes the grid two by two. Bands and blocks outside it neither show nor
    // enlarge it, and the block with extreme corners is cut down to row 0, columns 0 and 1.
    EXPECT_EQ(
        RenderCrossTab({.cells = {RowBand(2, {.color = kRed}), RowBand(-1, {.color = kRed}),
                                  ColumnBand(LONG_MAX, {.color = kRed}), CellBlock({5, 0}, {9, 0}, {.color = kRed}),
                                  CellBlock({LONG_MIN, -3}, {0, LONG_MAX}, {.color = kBlue})},
                        .objects = {last}}),
        InElement(GridTable("50%", {R"(<td colspan="2" bgcolor="#0000ff"></td>)", kEmptyCell + CellWith({last})})));
}

TEST(CrossTab32, TooLargeForAnyMarkupFailsAtOnce)
{
    // A count of LONG_MAX + 1 rows doesn't fit a long. The boundary turns the exception into the
    // code that is checked.
    const auto render = [] { RenderCrossTab({.objects = {FieldAt(LONG_MAX, LONG_MAX)}}); };
    EXPECT_EQ(FailureOf(ComBoundary(0, render)).code, E_OUTOFMEMORY);
}

const std::string kEmptyGrid = "<td>" + GridTable("100%", {kEmptyCell}) + "</td>";
const std::string kLeft = R"( align="left")";

// `gridTop` decides the arrangement: 0 sets the grid beside the header, and 240, the header's
// height, sets it below. The label's raw flag 1 counts as visible here.
ObjectPtr OlapWith(const wchar_t* label, long gridTop)
{
    return OlapGrid({}, {.header = {.at = {500, 500, 3000, 240}, .border = {.background = kRed}},
                         .headerObjects = {Named(label, {750, 0, 2250, 240}, Flag::Raw(1)),
                                           Named(L"hidden", {10, 10, 10, 10}, false)},
                         .crossTab = CrossTab({.at = {.top = gridTop}})});
}

// The label starts 750 twips into a header of 3000, so a filler of 25% precedes its 75%.
std::string HeaderWith(const std::string& label)
{
    return "<td>" +
           LayoutTable(WidthRow({"25.000", "75.000"}) + Tr(Filler() + CellOf(label), R"( bgcolor="#ff0000")")) +
           "</td>";
}

TEST(OlapGrid32, StandsBesideOrBelowAHeaderOfItsOwn)
{
    ObjectBench bench(kHtml32);
    Markup out(*bench.Core().Writer());
    ReportObjectRendererCache cache(bench.Core());
    cache.Render(*OlapWith(L"first", 0), {}, out);
    cache.Render(*OlapWith(L"second", 240), {}, out);

    // Beside means both parts in one row, below means a row for each. The header's own position of
    // 500, 500 leaves no trace.
    EXPECT_EQ(Readable(out.ToString()),
              InElement(LayoutTable(Tr(HeaderWith("first") + kEmptyGrid, kLeft))) +
                  InElement(LayoutTable(Tr(HeaderWith("second"), kLeft) + Tr(kEmptyGrid, kLeft))));
}

TEST(OlapGrid32, OnlyItsCrossTabCanCarryAnAdornment)
{
    ObjectBench bench(kHtml32);
    std::vector<std::pair<EventId, bool>> details;
    const EventSink sink(bench.Renderer(), [&](const Event& event) {
        if (const auto context = event.Context<IRenderDetailTagEventProperties>())
            details.emplace_back(event.id, Get(context, &IRenderDetailTagEventProperties::get_CanSupportAdornment));
    });

    // Without a header and a cross-tab, which must not be a crash.
    const ReturnNull noHeader("get_Header");
    EXPECT_EQ(bench.Render(OlapGrid()),
              InElement(LayoutTable(Tr("<td>" + LayoutTable("") + "</td>" + kEmptyGrid, kLeft))));
    // The pairs are nested: the grid's own events, without support, enclose those of the
    // cross-tab, which has it. The missing header raises none.
    EXPECT_THAT(details, ElementsAre(std::pair(EventId::BeforeRenderDetailTag, false),
                                     std::pair(EventId::BeforeRenderDetailTag, true),
                                     std::pair(EventId::AfterRenderDetailTag, true),
                                     std::pair(EventId::AfterRenderDetailTag, false)));
}

} // namespace
} // namespace folvane::test
