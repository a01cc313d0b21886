// Renders the page of render_page.cpp with a sink of the host's connected to the renderer's events: it puts the markup
// into an element of the host's and counts the elements that the page is made of. The sink needs only folvane.h; the
// page comes from the sample engine.

#include "event_sink.h"

#include <engine/sample_engine.h>

#include <cstdio>
#include <string>

// The dispatch identifiers of the events that this sink handles, as _IFolvaneEvents declares them.
constexpr DISPID kBeforeRender = 101;
constexpr DISPID kAfterRender = 102;
constexpr DISPID kBeforeRenderObject = 108;

class PageFrame : public EventSink {
    void OnEvent(DISPID event, DISPPARAMS& arguments) override
    {
        switch (event) {
        case kBeforeRender: // writer, [out] NeedRenderHTMLTag, [out] AddAtBeginning
            SetText(Argument(arguments, 2), L"<div class=\"host-page\">\n");
            break;
        case kBeforeRenderObject: // the event properties of the page, of a section or of a report object
            ++m_elements;
            break;
        case kAfterRender: // writer, [out] AddAtEnd
            SetText(Argument(arguments, 1),
                    (L"</div>\n<!-- " + std::to_wstring(m_elements) + L" elements -->").c_str());
            break;
        }
    }

    long m_elements = 0;
};

int wmain()
{
    CoInitializeEx(nullptr, COINIT_MULTITHREADED);
    int status = 1;
    {
        using namespace folvane::sample;
        const std::vector<ObjectPtr> objects = {
            Text({.text = L"Quarterly sales", .font = {.bold = true}}),
            Number({.at = {.top = 300, .width = 1800}, .text = L"352,845.00"}, {.outerLeft = {L"$"}}),
        };
        const auto page = MakePage({.sections = {{.height = 600, .objects = objects}}});

        IReportPageRenderer* renderer = nullptr;
        if (SUCCEEDED(CoCreateInstance(CLSID_ReportPageRenderer, nullptr, CLSCTX_INPROC_SERVER, IID_IReportPageRenderer,
                                       reinterpret_cast<void**>(&renderer)))) {
            BSTR prefix = SysAllocString(L"javascript:sendCommand('");
            BSTR suffix = SysAllocString(L"')");
            renderer->put_CommandPrefix(prefix);
            renderer->put_CommandSuffix(suffix);

            PageFrame* sink = new PageFrame;
            BSTR markup = nullptr;
            if (SUCCEEDED(sink->Connect(renderer)) && SUCCEEDED(renderer->Render(page.Get(), &markup))) {
                std::printf("%ls\n", markup);
                status = 0;
            }
            sink->Disconnect(renderer);
            sink->Release();
            SysFreeString(markup);
            SysFreeString(suffix);
            SysFreeString(prefix);
            renderer->Release();
        }
    }
    CoUninitialize();
    return status;
}
