#include "parts/part_sets.h"
#include "support/event_sink.h"
#include "support/rich_errors.h"

namespace folvane::test {
namespace {

const std::string kTable = R"(<table border="0" cellpadding="5" cellspacing="0">)";
const std::string kSharedStart = R"(<td><table width="100%"><tr>)";
const std::string kSharedEnd = "</tr></table></td>";

std::string Cell(const std::string& id)
{
    return "<td id=\"" + id + "\" class=\"ad1-0\" style=\"z-index:25;\"></td>\r\n";
}

ComPtr<IReportPartsRenderer> TableRenderer(const PartsOptions& options = {})
{
    return MakePartsRenderer(CLSID_ReportPartsRenderer, options);
}

std::string Table(const ComPtr<IUnknown>& content, const PartsOptions& options = {})
{
    return RenderedContent(TableRenderer(options), content);
}

TEST(PartsTable, HasATitleARowForEachSectionAndNavigation)
{
    EXPECT_EQ(Table(PartSet({{Part(L"a"), HiddenPart(), Part(L"b")}, {Part(L"odd", true, Flag::Raw(1))}, {Part(L"c")}},
                            L"Café </b> & \"$\""),
                    {.commandPrefix = L"v?a=1&amp;b=2&",
                     .commandSuffix = L"&z",
                     .border = true,
                     .title = true,
                     .previous = true,
                     .next = true}),
              R"(<table border="1" cellpadding="5" cellspacing="0">)"
              R"(<tr><td align="center" colspan="3" border="0" cellpadding="0" cellspacing="0">)"
              "<b>Café &lt;/b> & \"$\"</b></td></tr>"
              "<tr>" +
                  Cell("a") + Cell("b") + "</tr><tr></tr><tr>" + Cell("c") +
                  R"(</tr><tr><td align="center" colspan="3">)"
                  "<a href=\"v?a=1&amp;amp;b=2&amp;pnav=prev&amp;z\"> [Previous] </a>\r\n"
                  "<a href=\"v?a=1&amp;amp;b=2&amp;pnav=next&amp;z\"> [Next] </a>\r\n</td></tr></table>");
}

TEST(PartsTable, SpansTheTitleOnlyOverSeveralColumnsButTheNavigationAlways)
{
    const PartsOptions options = {.title = true, .next = true};
    const std::string link = "<a href=\"pnav=next\"> [Next] </a>\r\n</td></tr></table>";
    EXPECT_THAT(Table(PartSet({{Part(L"a")}, {Part(L"b"), Part(L"c")}}, L"T"), options),
                testing::AllOf(StartsWith(kTable + R"(<tr><td align="center" border="0")"),
                               EndsWith(R"(<td align="center" colspan="1">)" + link)));
    EXPECT_EQ(Table(PartSet({}), options), kTable + R"(<tr><td align="center" colspan="0">)" + link);
    EXPECT_EQ(Table(PartSet({}, L"Not asked for")), kTable + "</table>");

    const ReturnNull noRows("get_Sections");
    EXPECT_EQ(Table(PartSet({{Part(L"a")}}, L"T"), options), kTable + R"(<tr><td align="center">)" + link);
}

TEST(PartsTitle, KeepsTheAuthorsEntitiesInTheTableAndInCompactHtmlButOpensNoElement)
{
    const std::pair<const wchar_t*, std::string> cases[] = {
        {L"R&D x&lt;y", "R&D x&lt;y"},
        {L"a<b>", "a&lt;b>"},
        {L"R&D &copy; </td></tr></table><script>", "R&D &copy; &lt;/td>&lt;/tr>&lt;/table>&lt;script>"},
    };
    const PartsOptions compact = {.schema = TavirelHtmlOutputSchema_cHtml, .mimeType = L"text/chtml", .title = true};
    for (const auto& [title, expected] : cases) {
        const auto parts = PartSet({{Part(L"a")}}, title);
        EXPECT_THAT(Table(parts, {.title = true}),
                    HasSubstr(R"(cellspacing="0"><b>)" + expected + "</b></td></tr><tr>"));
        EXPECT_THAT(RenderedContent(MakePartsRenderer(CLSID_ReportMobileRenderer, compact), parts),
                    StartsWith("<b>" + expected + "</b><p id=\"a\">"));
    }
}

TEST(PartsTable, LabelsItsLinksInTheProductLanguage)
{
    const auto renderer = TableRenderer({.previous = true});
    renderer->put_ProductLCID(kGerman);
    EXPECT_THAT(Rendered(renderer, PartSet({})),
                EndsWith("\"><a href=\"pnav=prev\"> [Zurück] </a>\r\n</td></tr></table>"));
}

TEST(PartsTable, GathersPartsInASharedCellThatEndsWithItsRow)
{
    EXPECT_EQ(Table(PartSet({{HiddenPart(false), Part(L"a"), Part(L"b", false), HiddenPart(), Part(L"c", false),
                              Part(L"d", Flag::Raw(1)), Part(L"e", false)},
                             {Part(L"f")}})),
              kTable + "<tr>" + Cell("a") + kSharedStart + Cell("b") + Cell("c") + Cell("d") + kSharedEnd +
                  kSharedStart + Cell("e") + kSharedEnd + "</tr><tr>" + Cell("f") + "</tr></table>");
}

TEST(PartsTable, WritesGridsThroughAnHtml32Writer)
{
    // That writer drops the styles that HTML 3.2 has no attribute for.
    for (const ObjectPtr& grid : {CrossTab({.name = L"g"}), OlapGrid({.name = L"g"}, {.crossTab = CrossTab()})}) {
        const std::string table = Table(PartSet({{Part(L"a"), grid, Part(L"b")}}));
        EXPECT_THAT(table, StartsWith(kTable + "<tr>" + Cell("a") + R"(<td id="g" class="ad1-0">)"));
        EXPECT_THAT(table, EndsWith("</td>\r\n" + Cell("b") + "</tr></table>"));
    }
}

TEST(PartsTable, HoldsAGridAsATableOfItsOwnAndPlacesNothingAfterIt)
{
    const auto grid = CrossTab(
        {}, {.cells = {RowBand(0, {.color = RGB(255, 0, 0)})}, .objects = {Field({.text = L"x", .cell = {0, 0}})}});
    const std::string table = Table(PartSet({{grid, Part(L"b")}}));
    EXPECT_THAT(table, testing::ContainsRegex(R"(<td class="ad1-0"><table.*bgcolor="#ff0000".*>x<)"));
    EXPECT_THAT(table, EndsWith("</table></td>\r\n" + Cell("b") + "</tr></table>"));
}

TEST(PartsTable, ZoomsItsContentAndPutsTheWritersZoomBack)
{
    const auto renderer = TableRenderer();
    const auto port = Require<ITavirelHTMLTextWriterPort>(Get(renderer, &IReportRenderBase::get_HTMLTextWriter));
    port->put_ZoomFactor(0.5);
    renderer->put_ZoomFactor(2);
    const auto parts = PartSet({{Blank({.verticalAlign = ReportVerticalAlignment_Bottom, .contentHeight = 150})}});
    EXPECT_THAT(Rendered(renderer, parts), HasSubstr("margin-top:-20px;"));
    EXPECT_EQ(Get(port, &ITavirelHTMLTextWriterPort::get_ZoomFactor), 0.5);

    const FailCall failure("get_ClosesPartCell");
    EXPECT_EQ(RenderFailure(renderer, parts).code, E_FAIL);
    EXPECT_EQ(Get(port, &ITavirelHTMLTextWriterPort::get_ZoomFactor), 0.5);
}

TEST(PartsTable, HearsObjectEventsAfterTheHostsSinks)
{
    const auto renderer = TableRenderer();
    const EventSink sink(renderer, [](const Event& event) {
        if (const auto tag = event.Context<IBeforeRenderObjectTagEventProperties>()) {
            EXPECT_EQ(Get(tag, &IBeforeRenderObjectTagEventProperties::get_PosSizeAttribute), VARIANT_TRUE);
        }
    });
    EXPECT_THAT(Rendered(renderer, PartSet({{Part(L"a")}})), HasSubstr(Cell("a")));
    using enum EventId;
    EXPECT_THAT(sink.Events(),
                ElementsAre(BeforeRender, OnRenderScript, OnRenderStyle, BeforeRenderContent, BeforeRenderObject,
                            BeforeRenderObjectTag, AfterRenderObject, AfterRenderContent, AfterRender));
}

TEST(PartsTable, ReportsAFailingEngineAndLeavesNoSinkConnected)
{
    const RichErrors richErrors;
    const auto parts = PartSet({{Part(L"a")}}, L"T");
    for (const char* member : {"get_Title", "get_Sections", "get_ClosesPartCell", "get_ToolTipText"}) {
        SCOPED_TRACE(member);
        const auto renderer = TableRenderer({.schema = TavirelHtmlOutputSchema_Html32, .title = true});
        const FailCall failure(member, E_ACCESSDENIED);
        EXPECT_EQ(renderer->Render(parts.Get(), Bstr().Put()), E_FAIL);
        const auto chain = RichErrors::Chain();
        ASSERT_GE(chain.size(), 2u);
        EXPECT_EQ(chain.front().failure, (Failure{E_FAIL, "RenderContent failed"}));
        EXPECT_EQ(chain.back().failure.code, E_ACCESSDENIED);

        const auto point = Get(Require<IConnectionPointContainer>(renderer),
                               &IConnectionPointContainer::FindConnectionPoint, DIID__IFolvaneEvents);
        EXPECT_EQ(Get(point, &IConnectionPoint::EnumConnections)->Skip(1), S_FALSE);
    }
}

TEST(PartsTable, SaysWhyItCannotWriteASubreportInPlaceInHtml32)
{
    const RichErrors richErrors;
    const auto subreport = InPlaceSubreport({}, {.content = PageOf({Part(L"inner")})});
    const auto renderer = TableRenderer({.schema = TavirelHtmlOutputSchema_Html32});
    Bstr markup;

    EXPECT_EQ(renderer->Render(PartSet({{subreport}}).Get(), markup.Put()), E_FAIL);
    EXPECT_EQ(markup.Get(), nullptr);
    const auto chain = RichErrors::Chain();
    ASSERT_GE(chain.size(), 2u);
    EXPECT_EQ(chain.front().failure, (Failure{E_FAIL, "RenderContent failed"}));
    EXPECT_EQ(chain.back().failure,
              (Failure{E_FAIL, "In HTML 3.2 only the report page renderer can show a subreport in place"}));
}

TEST(PartsTable, PassesOverWhatTheEngineCannotGive)
{
    const auto parts = PartSet({{Part(L"a")}, {nullptr, Part(L"b")}});
    const FailCall noFirstRow("get_ReportObjects", E_FAIL, {.nth = 1});
    const FailCall noVisibility("get_Visible");
    EXPECT_THAT(Table(parts, {.schema = TavirelHtmlOutputSchema_Html32}),
                testing::MatchesRegex(
                    R"(<table .*><tr valign="top"></tr><tr valign="top"><td id="b".*></td>\s*</tr></table>)"));
}

} // namespace
} // namespace folvane::test
