// Allocations for each object decide the speed of a page, above all when several threads share the heap.

#include "faults/allocation_guard.h"
#include "markup/markup.h"
#include "support/page_bench.h"

namespace folvane::test {
namespace {

constexpr long kElements = 1000;
/// While the markup doubles in length, the writer needs more room for it.
constexpr size_t kForGrowth = 4;

void WriteElement(Markup& out)
{
    out.AddAttribute(TavirelHtmlTextWriterAttribute_Class, L"a class name of some length");
    out.AddAttribute(TavirelHtmlTextWriterAttribute_Title, L"a title with <signs> & \"quotes\"");
    out.AddStyleAttribute(TavirelHtmlTextWriterStyle_BackgroundColor, L"#C0FFEE");
    out.WriteTwipsPosition(1500, 3000);
    out.WriteTwipsSize(4500, 240);
    out.RenderElement(TavirelHtmlTextWriterTag_Div, [&] { out.Write(L"text"); });
}

TEST(AllocationCount, AWarmWriterWritesTagsWithoutAny)
{
    Markup out(TavirelHtmlOutputSchema_Html40, L" ");
    for (long element = 0; element < kElements; ++element)
        WriteElement(out);

    const AllocationGuard heap;
    for (long element = 0; element < kElements; ++element)
        WriteElement(out);
    EXPECT_LE(heap.Total(), kForGrowth);
}

size_t BlocksForFields(long count)
{
    std::vector<ObjectPtr> fields;
    for (long index = 0; index < count; ++index) {
        fields.push_back(Field({.at = {.top = index * 6},
                                .text = L"Row " + std::to_wstring(index) + L" & column 3",
                                .font = {.family = L"Times New Roman", .bold = index % 2 == 0},
                                .name = L"Customer name"}));
    }
    const auto page = PageOf(fields);
    const auto renderer = MakePageRenderer(BrowserIE6Up, L"view?");

    const AllocationGuard heap;
    Get(renderer, &IReportRenderBase::Render, page.Get());
    return heap.Blocks();
}

TEST(AllocationCount, AFieldCostsNoHeapBlock)
{
    EXPECT_LE(BlocksForFields(2 * kElements), BlocksForFields(kElements) + kForGrowth);
}

} // namespace
} // namespace folvane::test
