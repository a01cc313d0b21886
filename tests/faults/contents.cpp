#include "faults/contents.h"

#include "support/image_files.h"

namespace folvane::test {

using namespace sample;

namespace {

using Content = ComPtr<IUnknown>;

constexpr COLORREF kRed = RGB(200, 0, 0);
constexpr COLORREF kGrey = RGB(220, 220, 220);
/// 8 by 6 pixels.
constexpr Area kThumbnail = {30, 30, 120, 90};

const BorderSpec kFrame = {.all = ReportLineStyle_Single, .color = kRed, .background = kGrey, .dropShadow = true};
const DrillDownSpec kDrillDown = {.branch = L"0-1", .name = L"North & East", .groupNamePath = L"/Region[North]"};
const BookmarkSpec kBookmark = {L"Chart of sales", L"/Region[North]", L"sales.report"};
const DebugSpec kDebug = {.dataTimeStamp = L"Noon", .view = ViewSpec{.groupPath = L"0", .reportName = L"Sales"}};
/// Longer than any text that is kept without an allocation.
const std::wstring kLongText = L"<" + std::wstring(300, L'x');

Content PageWith(ObjectPtr object)
{
    return MakePage({.drillDownContext = MakeDrillDownContext({.numbers = {0, 1}}),
                     .sections = {{.height = 900, .objects = {std::move(object)}}}});
}

/// A middle page, so that continuous layout drops the header and the footer, and moves the line and the box.
Content PageFrame()
{
    return MakePage(
        {.number = 2,
         .lastNumber = 3,
         .title = L"Sales & returns",
         .debug = kDebug,
         .sections = {{.kind = ReportSectionKind_PageHeader, .background = kGrey, .id = L"Header"},
                      {.cssClass = L"band", .groupPath = {1}, .objects = {Blank({.closesPartCell = false})}},
                      {.kind = ReportSectionKind_PageFooter}},
         .lines = {Line({.left = 90, .top = 100, .right = 90, .bottom = 800, .name = L"Rule"})},
         .boxes = {Box({0, 200, 900, 500}, {.fill = kGrey, .dropShadow = true})}});
}

Content DrillDownField()
{
    return PageWith(Field({.text = kLongText,
                           .border = kFrame,
                           .verticalAlign = ReportVerticalAlignment_Middle,
                           .contentHeight = 120,
                           .name = L"Region",
                           .toolTip = L"Open the region",
                           .drillDown = kDrillDown,
                           .highlighted = true}));
}

Content FieldWithOwnClass()
{
    return PageWith(Field({.lines = {L"One", L"Two"},
                           .font = {.overridden = {tvOverriddenPropertyFont, tvOverriddenPropertyColor}},
                           .border = kFrame,
                           .cssClass = L"own",
                           .hyperlink = L"help.html"}));
}

Content NumberWithBookmark()
{
    return PageWith(Number({.text = L"1,234", .bookmark = kBookmark}, {.outerLeft = {L"$", L"  $"}}));
}

TextSpec TwoLines()
{
    const TextLineSpec elements = LineOfRuns({{.isTab = true}, {L"Bold", FontSpec{.bold = true}, L"more.html"}});
    return {.paragraphs = {{.align = ReportHorizontalAlignment_Right,
                            .format = ParagraphFormatSpec{.leftIndent = 90},
                            .lines = {elements, {.runs = {{L"a < b"}}}}}}};
}

PictureSpec Bitmap()
{
    // Larger than its frame, so it is scaled.
    return {PictureFormat_Dib, MemoryStream(TwoColorBitmap(20, 20, kRed, kGrey))};
}

Content MetafileChart()
{
    const HDC recorder = CreateEnhMetaFileW(nullptr, nullptr, nullptr, nullptr);
    Ellipse(recorder, 0, 0, 50, 50);
    return PageWith(
        Graph({.at = kThumbnail, .border = {.background = kGrey}, .name = L"Chart", .drillDown = kDrillDown},
              {PictureFormat_EnhMetafile, MemoryStream(FinishMetafile(recorder))}));
}

Content Movie()
{
    return PageWith(
        Flash({}, {.stream = MemoryStream(Bytes(8, 'M')), .variableNames = {L"speed"}, .variableValues = {L"12"}}));
}

Content GridWithBands()
{
    const BandSpec band = {.color = kGrey};
    return PageWith(CrossTab({}, {.cells = {RowBand(0, band), ColumnBand(0, band), CellBlock({0, 0}, {0, 0}, band)},
                                  .lines = {Line({.right = 900})},
                                  .objects = {Number({.text = L"7", .cell = {0, 0}})}}));
}

Content GridWithHeader()
{
    const auto crossTab = CrossTab({}, {.objects = {Field({.cell = {0, 0}})}});
    return PageWith(OlapGrid({}, {.headerObjects = {Blank()}, .crossTab = crossTab}));
}

Content SubreportInPlace()
{
    return PageWith(InPlaceSubreport({.at = {.left = 300, .top = 150}, .drillDown = kDrillDown},
                                     {.name = L"Details", .content = PageOf({Field({.text = L"Inner"})})}));
}

Content Tree(bool pathsAsArrays)
{
    return MakeGroupTree({.pathsAsArrays = pathsAsArrays,
                          .debug = kDebug,
                          .groups = {{.name = L"North & East", .children = {{.name = L"Oslo"}}},
                                     {.name = L"South", .visible = false, .childCount = 2}}});
}

ComPtr<IToolbarContent> ToolbarOf(std::vector<ToolbarItemPtr> items)
{
    return MakeToolbar({.name = L"Tools", .height = L"30", .cssClass = L"tools", .items = std::move(items)});
}

Content Buttons()
{
    const auto textBox = ToolbarTextBox({.name = L"Find", .command = L"search"}, {.text = kLongText});
    return ToolbarOf({textBox,
                      ToolbarButton({.name = L"Go", .command = L"search", .image = L"go.gif"},
                                    {.textBox = textBox, .hoverImage = L"hover.gif", .altText = L"Search"}),
                      ToolbarButton({.command = L"print", .caption = L"Print"}, {.isTextButton = true}),
                      ToolbarButton({.image = L"back.gif"}, {.enabled = false})});
}

Content OtherItems()
{
    return ToolbarOf({ToolbarBreak({}, true), ToolbarLiteral(L"<b>of 3</b>"),
                      ToolbarTextBox({.name = L"Notes"}, {.multiLine = true}),
                      ToolbarMenu({.name = L"Zoom", .command = L"zoom"},
                                  {.options = {{L"Half", L"50"}, {L"Full", L"100"}}, .itemsPerSubmenu = 1})});
}

Content GroupedRows()
{
    return MakeSearchResults({.title = L"Sales & returns",
                              .classes = {.row = L"even"},
                              .topToolbar = ToolbarOf({ToolbarLiteral(L"Top")}),
                              .bottomToolbar = ToolbarOf({}),
                              .showRowNumbers = true,
                              .captions = {L"#", L"Region", L"Sum"},
                              .columns = {{}, {L"0.0", L"sum"}},
                              .fields = {L"Region", L"Sum"},
                              .groupFields = {L"Region"},
                              .rowCount = -1,
                              .rows = {{L"North & East", 2.5}, {L"South", nullptr}}});
}

Content FoundRecords()
{
    return MakeSearchResults({.classes = {.row = L"tvsearchresults"},
                              .captions = {L"Found"},
                              .rows = {{kLongText, L"/Region[North]", L"0-1", 7}}});
}

Content Logon(ConnectionKind kind)
{
    return MakeLogonPrompt({{.kind = kind,
                             .properties = {{L"Server Name", L"Main server"},
                                            {L"Database Name", L"Sales & returns"},
                                            {L"QE_ServerDescription", L"Warehouse"},
                                            {L"ReportName", L"Regional totals"}}}});
}

Content Prompt(ParameterSpec parameter)
{
    parameter.name = L"Wanted value";
    parameter.promptText = L"Which one?";
    return MakeParameterPrompt({parameter});
}

Content OfferedTexts()
{
    return Prompt({.reportName = L"Regional totals",
                   .promptTextSource = L"Region",
                   .allowMultipleValues = true,
                   .allowNullValue = true,
                   .offered = {{L"North", L"The north"}, {kLongText}}});
}

Content NumberRange()
{
    return Prompt({.type = ParameterValueType_Number,
                   .rangeKind = ParameterValueRangeKind_DiscreteAndRange,
                   .allowMultipleValues = true,
                   .minimum = {{.text = L"0"}},
                   .maximum = {{.text = L"1000"}},
                   .offered = {{.text = L"12.5"}}});
}

Content OfferedValue(ParameterValueType type, ParameterValueSpec value)
{
    return Prompt({.type = type, .offered = {std::move(value)}});
}

} // namespace

std::vector<NamedContent> ReportContents()
{
    return {
        {"page frame", PageFrame},
        {"drill-down field", DrillDownField},
        {"field with its own class", FieldWithOwnClass},
        {"number", NumberWithBookmark},
        {"text", [] { return PageWith(Text({}, TwoLines())); }},
        {"text with fields", [] { return PageWith(TextWithFields({.drillDown = kDrillDown}, TwoLines())); }},
        {"bitmap", [] { return PageWith(Picture({.at = kThumbnail, .hyperlink = L"home.html"}, Bitmap())); }},
        {"chart", MetafileChart},
        {"movie", Movie},
        {"cross-tab", GridWithBands},
        {"OLAP grid", GridWithHeader},
        {kInPlaceSubreport, SubreportInPlace},
        {"on-demand subreport",
         [] {
             return PageWith(OnDemandSubreport({}, {L"Details", L"More & more"}));
         }},
    };
}

std::vector<NamedContent> GroupTreeContents()
{
    return {{"paths as numbers", [] { return Tree(false); }}, {"paths as arrays", [] { return Tree(true); }}};
}

std::vector<NamedContent> ToolbarContents()
{
    return {{"buttons", Buttons}, {"other items", OtherItems}};
}

std::vector<NamedContent> SearchResultsContents()
{
    return {{"grouped rows", GroupedRows}, {"found records", FoundRecords}};
}

std::vector<NamedContent> LogonContents()
{
    return {{"named", [] { return Logon(ConnectionKind_Named); }},
            {"described", [] { return Logon(ConnectionKind_Described); }}};
}

std::vector<NamedContent> ParameterContents()
{
    return {
        {"password", [] { return Prompt({.editMask = L"password"}); }},
        {"offered texts", OfferedTexts},
        {"number range", NumberRange},
        {"flag", [] { return OfferedValue(ParameterValueType_Boolean, {.value = true}); }},
        {"date and time", [] { return OfferedValue(ParameterValueType_DateTime, {.value = 45292.5}); }},
    };
}

} // namespace folvane::test
