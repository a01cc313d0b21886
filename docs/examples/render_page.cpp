// Renders one report page as a web viewer does for each request: a new renderer, the viewer's own addresses for
// commands and pictures, and the page that the report engine computed. Here the page comes from the sample engine.

#include <engine/sample_engine.h>
#include <folvane.h>

#include <cstdio>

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
            // Commands become calls of the viewer's script function sendCommand: a page's script needs a prefix
            // of this form (docs/hosting.md, Commands).
            BSTR prefix = SysAllocString(L"javascript:sendCommand('");
            BSTR suffix = SysAllocString(L"')");
            BSTR folder = SysAllocString(L".");
            renderer->put_CommandPrefix(prefix);
            renderer->put_CommandSuffix(suffix);
            renderer->put_ImageOutputDirectory(folder);

            BSTR markup = nullptr;
            if (SUCCEEDED(renderer->Render(page.Get(), &markup))) {
                std::printf("%ls\n", markup);
                status = 0;
            }
            SysFreeString(markup);
            SysFreeString(folder);
            SysFreeString(suffix);
            SysFreeString(prefix);
            renderer->Release();
        }
    }
    CoUninitialize();
    return status;
}
