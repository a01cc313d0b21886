// A server renders on many threads at once, each request with a renderer of its own.

#include "engine/samples/sales_artwork.h"
#include "engine/samples/sales_parts.h"
#include "engine/samples/sales_report.h"
#include "support/image_files.h"
#include "support/resource_use.h"
#include "support/server_stack.h"
#include "support/support.h"

#include <system_error>
#include <thread>

namespace folvane::test {
namespace {

constexpr int kThreads = 8;

/// Holds threads back until the last of them arrives. The standard library's latch is not used: on this platform it
/// looks at its count before it takes its lock, so a wake-up that comes in between is lost and a thread waits forever.
class StartingLine {
public:
    explicit StartingLine(LONG threads) : m_waiting(threads), m_open(CreateEventW(nullptr, TRUE, FALSE, nullptr))
    {
        if (!m_open)
            throw std::system_error(static_cast<int>(GetLastError()), std::system_category());
    }
    StartingLine(const StartingLine&) = delete;
    StartingLine& operator=(const StartingLine&) = delete;
    ~StartingLine() { CloseHandle(m_open); }

    void ArriveAndWait() noexcept
    {
        if (InterlockedDecrement(&m_waiting) == 0)
            Open();
        else
            WaitForSingleObject(m_open, INFINITE);
    }
    /// Lets every thread go, also when some never arrive.
    void Open() noexcept { SetEvent(m_open); }

private:
    LONG m_waiting;
    const HANDLE m_open;
};

/// Lets all threads begin `work` at the same moment, and waits for them.
void OnAllThreads(const std::function<void(int thread)>& work)
{
    StartingLine start(kThreads);
    std::vector<std::jthread> threads;
    try {
        for (int thread = 0; thread < kThreads; ++thread) {
            threads.emplace_back([&, thread] {
                CoInitializeEx(nullptr, COINIT_MULTITHREADED);
                start.ArriveAndWait();
                EXPECT_EQ(FailureOf(ComBoundary(LOCALE_USER_DEFAULT, [&] { work(thread); })), Failure{S_OK});
                CoUninitialize();
            });
        }
    } catch (...) {
        start.Open();
        throw;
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

/// Renders on all threads while one more thread changes what they render between two settings, and expects each
/// render to be one of the two whole forms, and every value that `check` reads meanwhile to be whole.
void RenderWhileTheHostChanges(
    const std::function<void(bool first)>& change, const std::function<std::string()>& render,
    const std::function<void()>& check = [] {})
{
    change(true);
    const std::string first = render();
    change(false);
    const std::string second = render();
    ASSERT_NE(first, second);

    // Without the BSTR cache, a text read while it is replaced would be read from freed memory.
    ResourceUse::Now();
    std::atomic<bool> isDone = false;
    std::jthread host([&] {
        CoInitializeEx(nullptr, COINIT_MULTITHREADED);
        for (int changes = 0; !isDone; ++changes)
            change(changes % 2 == 0);
        CoUninitialize();
    });
    OnAllThreads([&](int) {
        for (int done = 0; done < 100 && !testing::Test::HasFailure(); ++done) {
            const std::string markup = render();
            ASSERT_TRUE(markup == first || markup == second) << markup;
            check();
        }
    });
    isDone = true;
}

TEST(Threads, ShareADeviceThatTheHostChangesMeanwhile)
{
    const auto device = MakeDevice(BrowserIE6Up);
    const Bstr html(L"text/html");
    // The browser decides the style block of this page, and nothing else: a render reads it once.
    const auto page = PageOf({});
    RenderWhileTheHostChanges(
        [&](bool first) {
            CheckHResult(device->InitWithoutRequest(first ? BrowserIE6Up : BrowserUnidentified, html.Get(),
                                                    VARIANT_TRUE, VARIANT_FALSE));
        },
        [&] {
            const auto renderer = Create<IReportContentRenderer>(CLSID_ReportPageRenderer);
            renderer->put_Device(device.Get());
            return Comparable(Render(renderer, page));
        },
        [&] {
            for (int read = 0; read < 100; ++read)
                ASSERT_EQ(Get(device, &ITavirelReportDeviceInfo::get_IsHTMLClient), VARIANT_TRUE);
        });
}

TEST(Threads, ShareACreditsPanelThatTheHostChangesMeanwhile)
{
    const auto panel = Create<ICreditsRenderer>(CLSID_CreditsRenderer);
    const Bstr prefixes[] = {Bstr(L"javascript:first('"), Bstr(L"javascript:second('")};
    RenderWhileTheHostChanges(
        [&](bool first) { CheckHResult(panel->put_CommandPrefix(prefixes[first ? 0 : 1].Get())); },
        [&] { return ToUtf8(Get(panel, &IReportRenderBase::Render, nullptr)); });
}

} // namespace
} // namespace folvane::test
