// Subreports and grids render the objects inside them through the renderers of the page again, and a server's
// worker thread has a small stack.

#include "support/page_bench.h"
#include "support/rich_errors.h"
#include "support/server_stack.h"

namespace folvane::test {
namespace {

constexpr int kDeepestLevel = 32;
constexpr const char* kTooDeep = "The report objects are nested deeper than 32 levels";

enum class Container { Subreport, CrossTab };

struct Nesting {
    Container container;
    TavirelHtmlOutputSchema schema;
    /// Where the markup of the innermost object begins.
    const char* innermost;
    /// Around the text: in HTML 3.2 the table of each page and each grid, the inner table of each grid cell, and
    /// the two of the text itself.
    size_t enclosingTables;
    /// The step that the render fails in one level deeper: the style sheet walks the objects before they are
    /// written.
    const char* failedStep;
};

const Nesting kNestings[] = {
    {Container::Subreport, TavirelHtmlOutputSchema_Html40, "style=\"z-index:25;top:31px;left:31px;width:100px;", 0,
     "RenderStyle failed"},
    {Container::CrossTab, TavirelHtmlOutputSchema_Html40, "style=\"z-index:25;top:31px;left:31px;width:100px;", 0,
     "RenderStyle failed"},
    {Container::Subreport, TavirelHtmlOutputSchema_Html32, "<span><font", 32 + 2, "RenderContent failed"},
    {Container::CrossTab, TavirelHtmlOutputSchema_Html32, "<span><font", 1 + 31 * 2 + 2, "RenderContent failed"},
};

/// A text at level `levels`, inside containers each 15 twips (a pixel) right of and below the one that holds it.
ComPtr<IReportPageContent> NestedPage(Container container, int levels)
{
    ObjectPtr inner = Text({.text = L"innermost"});
    for (int level = 1; level < levels; ++level) {
        const ObjectSpec place = {.at = {15, 15, 2000, 2000}};
        inner = container == Container::CrossTab ? CrossTab(place, {.objects = {inner}})
                                                 : InPlaceSubreport(place, {.name = L"s", .content = PageOf({inner})});
    }
    return PageOf({inner});
}

ComPtr<IReportPageRenderer> RendererFor(TavirelHtmlOutputSchema schema)
{
    const auto renderer = MakePageRenderer();
    renderer->put_OutputSchema(schema);
    return renderer;
}

size_t CountOf(std::string_view text, std::string_view part)
{
    size_t count = 0;
    for (size_t at = text.find(part); at != text.npos; at = text.find(part, at + part.size()))
        ++count;
    return count;
}

/// The chain of errors that a render left on this thread: its outermost and its innermost link.
std::pair<Failure, Failure> FailedRender(const ComPtr<IReportRenderBase>& renderer, const ComPtr<IUnknown>& content)
{
    const RichErrors richErrors;
    Bstr markup;
    const HRESULT code = renderer->Render(content.Get(), markup.Put());
    EXPECT_EQ(markup.Get(), nullptr);
    const std::vector<ErrorLink> chain = RichErrors::Chain();
    if (chain.empty())
        return {{code, ""}, {}};
    return {{code, chain.front().failure.description}, chain.back().failure};
}

TEST(Nesting, RendersObjectsAtTheDeepestLevelOnAServerStack)
{
    for (const Nesting& nesting : kNestings) {
        SCOPED_TRACE(nesting.schema);
        std::string markup;
        OnServerStack([&] {
            markup = RenderedContent(RendererFor(nesting.schema), NestedPage(nesting.container, kDeepestLevel));
        });
        ASSERT_EQ(CountOf(markup, "innermost"), 1U);
        const size_t innermost = markup.find("innermost");
        EXPECT_NE(markup.rfind(nesting.innermost, innermost), markup.npos);
        // Each table of an HTML 3.2 layout closes after the objects inside it.
        EXPECT_EQ(CountOf(markup.substr(0, innermost), "<table"), nesting.enclosingTables);
        EXPECT_EQ(CountOf(markup.substr(innermost), "</table>"), nesting.enclosingTables);
    }
}

TEST(Nesting, FailsTheRenderOneLevelDeeperWithoutMarkup)
{
    for (const Nesting& nesting : kNestings) {
        SCOPED_TRACE(nesting.schema);
        OnServerStack([&] {
            const auto [outermost, cause] =
                FailedRender(RendererFor(nesting.schema), NestedPage(nesting.container, kDeepestLevel + 1));
            EXPECT_EQ(outermost, (Failure{E_FAIL, nesting.failedStep}));
            EXPECT_EQ(cause, (Failure{E_FAIL, kTooDeep}));
        });
    }
}

TEST(Nesting, FailsTheRenderOfASubreportThatShowsItsOwnPage)
{
    const struct {
        TavirelHtmlOutputSchema schema;
        const wchar_t* cssClass; // with one, the style sheet does not look inside the subreport
        const char* failedStep;
    } cases[] = {
        {TavirelHtmlOutputSchema_Html40, L"", "RenderStyle failed"},
        {TavirelHtmlOutputSchema_Html40, L"own", "RenderContent failed"},
        {TavirelHtmlOutputSchema_Html32, L"", "RenderContent failed"},
    };
    for (const auto& [schema, cssClass, failedStep] : cases) {
        SCOPED_TRACE(failedStep);
        OnServerStack([&] {
            const auto [outermost, cause] =
                FailedRender(RendererFor(schema), PageHoldingItself({.cssClass = cssClass}));
            EXPECT_EQ(outermost, (Failure{E_FAIL, failedStep}));
            EXPECT_EQ(cause, (Failure{E_FAIL, kTooDeep}));
        });
    }
}

} // namespace
} // namespace folvane::test
