// A server renders on many threads at once, each request with a renderer of its own.

#include "engine/samples/sales_artwork.h"
#include "engine/samples/sales_parts.h"
#include "engine/samples/sales_report.h"
#include "support/image_files.h"
#include "support/resource_use.h"
#include "support/server_stack.h"
#include "support/support.h"

#include <latch>
#include <thread>

namespace folvane::test {
namespace {

constexpr int kThreads = 8;

/// Lets all threads begin `work` at the same moment, and waits for them.
void OnAllThreads(const std::function<void(int thread)>& work)
{
    std::latch start(kThreads);
    std::vector<std::jthread> threads;
    for (int thread = 0; thread < kThreads; ++thread) {
        threads.emplace_back([&, thread] {
            CoInitializeEx(nullptr, COINIT_MULTITHREADED);
            start.arrive_and_wait();
            EXPECT_EQ(FailureOf(ComBoundary(LOCALE_USER_DEFAULT, [&] { work(thread); })), Failure{S_OK});
            CoUninitialize();
        });
    }
}

struct Request {
    CLSID rendererClass;
    TavirelHtmlOutputSchema schema;
    ComPtr<IReportPageContent> content;
};

struct Response {
    std::string markup;
    std::multiset<Bytes> files;
};

/// Takes the image files out of `folder` again.
Response Serve(const Request& request, const TemporaryFolder& folder)
{
    const auto renderer = CreateRendererFor<IReportContentRenderer>(request.rendererClass);
    renderer->put_OutputSchema(request.schema);
    Put(renderer, &IReportContentRenderer::put_ImageOutputDirectory, folder.Path());
    // The type library and the texts are loaded on first use, too.
    ComPtr<ITypeInfo> type;
    CheckHResult(renderer->GetTypeInfo(0, LOCALE_INVARIANT, type.Put()));
    if (const auto parts = Query<IReportPartsRenderer>(renderer))
        parts->put_HasNextButton(VARIANT_TRUE);

    return {Comparable(Render(renderer, request.content)), folder.TakeFiles()};
}

void ExpectSame(const Response& response, const Response& lone)
{
    EXPECT_EQ(response.markup, lone.markup);
    EXPECT_TRUE(response.files == lone.files) << "the image files differ";
}

TEST(Threads, GetALoneThreadsPagesFromTheFirstUseOn)
{
    const Request requests[] = {{CLSID_ReportPageRenderer, TavirelHtmlOutputSchema_Html40, SalesReport()},
                                {CLSID_ReportPageRenderer, TavirelHtmlOutputSchema_Html32, SalesReport()},
                                {CLSID_ReportPartsRenderer, TavirelHtmlOutputSchema_Html40, SalesParts()}};
    const auto requestOf = [&](int thread) -> const Request& { return requests[thread % std::size(requests)]; };
    const TemporaryFolder folders[kThreads];

    constexpr int kLoads = 5;
    for (int load = 0; load < kLoads && !HasFailure(); ++load) {
        CoFreeUnusedLibrariesEx(0, 0);
        ASSERT_EQ(GetModuleHandleW(L"folvane.dll"), nullptr);

        Response responses[kThreads];
        OnAllThreads([&](int thread) { responses[thread] = Serve(requestOf(thread), folders[thread]); });
        ASSERT_NE(GetModuleHandleW(L"folvane.dll"), nullptr);

        for (int thread = 0; thread < kThreads; ++thread) {
            EXPECT_GE(responses[thread].files.size(), 2u);
            ExpectSame(responses[thread], Serve(requestOf(thread), folders[thread]));
        }
    }
}

TEST(Threads, AServerThreadOutlivesASubreportThatShowsItsOwnPage)
{
    for (const auto schema : {TavirelHtmlOutputSchema_Html40, TavirelHtmlOutputSchema_Html32}) {
        OnServerStack([&] {
            const auto renderer = CreateRendererFor<IReportContentRenderer>(CLSID_ReportPageRenderer);
            renderer->put_OutputSchema(schema);
            EXPECT_EQ(RenderFailure(renderer, PageHoldingItself()).code, E_FAIL);
        });
    }
}

ComPtr<IReportPageContent> SmallPageWithPictures()
{
    constexpr Area kThumbnail = {.width = 300, .height = 150};
    return PageOf({Field({.text = L"North", .drillDown = {.branch = L"0"}}), Text({.text = L"Sales & returns"}),
                   Picture({.at = kThumbnail}, CompanyLogo()),
                   Graph({.at = kThumbnail, .drillDown = {.enabled = true}},
                         SalesByRegionChart({kThumbnail.width, kThumbnail.height}))});
}

TEST(Threads, MemoryAndHandlesStayLevel)
{
    const Request request = {CLSID_ReportPageRenderer, TavirelHtmlOutputSchema_Html40, SmallPageWithPictures()};
    const TemporaryFolder folders[kThreads];
    const Response lone = Serve(request, folders[0]);
    ASSERT_EQ(lone.files.size(), 2u);

    const auto useAfter = [&](int renders) {
        OnAllThreads([&](int thread) {
            for (int done = 0; done < renders / kThreads && !HasFailure(); ++done)
                ExpectSame(Serve(request, folders[thread]), lone);
        });
        return ResourceUse::Now();
    };
    ResourceUse::Now(); // Turns the cache of BSTRs off.
    const ResourceUse warm = useAfter(80);
    const ResourceUse atEnd = useAfter(2000);

    // The system keeps a little for each thread. One block or 16 bytes lost in each render are well beyond that.
    constexpr size_t kForEachThread = 16;
    EXPECT_LE(atEnd.heapBlocks, warm.heapBlocks + kThreads * kForEachThread);
    EXPECT_LE(atEnd.heapBytes, warm.heapBytes + kThreads * 2048);
    EXPECT_LE(atEnd.gdiObjects, warm.gdiObjects + kThreads);
    EXPECT_LE(atEnd.kernelHandles, warm.kernelHandles + kThreads);
}

} // namespace
} // namespace folvane::test
