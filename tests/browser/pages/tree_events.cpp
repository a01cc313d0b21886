/*
 * Renders a group tree while a host's event sink changes the output. The writer makes the
 * renderer, connects a RowBoxes to its event source and then renders, and during that call the
 * renderer's events reach OnEvent. The sink replaces the style block, writes a box around each row
 * through the event's own writer and hands over a closing count. It has to be connected before
 * Render, or the page shows the plain tree.
 */
#include "engine/sample_engine.h"
#include "framework/dispatch_sink.h"
#include "host/navigation.h"
#include "test_pages.h"

namespace folvane::sample {
namespace {

/// A host's sink: its own style block in place of the tree's, a box around each row, and a count at the end.
class RowBoxes : public DispatchSink {
    HRESULT OnEvent(const Event& event) override
    {
        switch (event.id) {
        case EventId::OnRenderStyle:
            // The argument refers to the caller's string. SysReAllocString frees the old text and
            // puts a new copy in its place, so the caller still owns exactly one string.
            SysReAllocString(event.Argument(3).pbstrVal, L"<style>\n"
                                                         L"div.tvgrptr a {text-decoration:none; color:#124;}\n"
                                                         L"div.tvgrptr a img {border:0;}\n"
                                                         L".host-row {border-left:4px solid #c60; margin:2px 0;}\n"
                                                         L"</style>\n");
            break;
        case EventId::BeforeRenderObject:
            ++m_rows;
            // Opens an element that only AfterRenderObject closes. The two cases have to change
            // together, or the rows end up nested in one another.
            Write(event.Context<IBeforeRenderObjectEventProperties>(), L"<div class=\"host-row\">");
            break;
        case EventId::AfterRenderObject:
            Write(event.Context<IAfterRenderObjectEventProperties>(), L"</div>");
            break;
        case EventId::AfterRender:
            // This event comes after the rows, so the count is complete by now.
            SysReAllocString(event.Argument(1).pbstrVal,
                             (L"<p id=\"rows\">" + std::to_wstring(m_rows) + L" rows</p>").c_str());
            break;
        default:
            break;
        }
        return S_OK;
    }

    template <class Properties>
    static void Write(const ComPtr<Properties>& properties, const wchar_t* text)
    {
        // Writes straight into the output at the point where the event was raised, unlike the
        // style and the count, which go back through an argument.
        CheckHResult(Get(properties, &Properties::get_Writer)->Write(Bstr(text).Get()));
    }

    // Counts for the life of the sink and is not reset: a second render with the same sink would
    // count on from the first.
    long m_rows = 0;
};

const TestPages kPages([](Site& site) {
    const auto renderer =
        CreateNavigationRenderer<IReportGroupTreeRenderer>(CLSID_ReportGroupTreeRenderer, BrowserMozilla1_4Up);
    CheckHResult(renderer->put_CanUseScript(VARIANT_FALSE));
    // Counted from zero, 1-1 leads to Europe and then to France, the group whose children are
    // listed below. Americas and Germany have only a child count.
    Put(renderer, &IReportGroupTreeRenderer::put_GroupPathToDisplay, L"1-1");
    ComPtr<IConnectionPoint> point;
    CheckHResult(Require<IConnectionPointContainer>(renderer)->FindConnectionPoint(DIID__IFolvaneEvents, point.Put()));
    // The renderer holds the sink until it goes.
    DWORD cookie = 0;
    CheckHResult(point->Advise(MakeObject<RowBoxes>().Get(), &cookie));

    const GroupSpec france = {.name = L"France", .children = {{L"Lyon"}, {L"Paris"}}};
    const auto groups =
        MakeGroupTree({.groups = {{.name = L"Americas", .childCount = 2},
                                  {.name = L"Europe", .children = {{.name = L"Germany", .childCount = 3}, france}},
                                  {L"Asia Pacific"}}});
    site.AddPage(L"tree-events.html", L"A tree with a host's sink", Render(renderer, groups));
});

} // namespace
} // namespace folvane::sample
