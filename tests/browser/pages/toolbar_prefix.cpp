// The sample viewer's toolbars without a command prefix or suffix, for test_navigation.py.

#include "engine/samples/sales_navigation.h"
#include "host/navigation.h"
#include "test_pages.h"

namespace folvane::sample {
namespace {

// Sets only the device and the image prefix. A command prefix or suffix set here would defeat the
// pages, which show what the renderer writes without them.
std::wstring WithoutCommandFrame(REFCLSID clsid, const ComPtr<IToolbarContent>& toolbar)
{
    auto renderer = Create<IReportRenderBase>(clsid);
    CheckHResult(renderer->put_Device(MakeDevice(BrowserMozilla1_4Up).Get()));
    Put(renderer, &IReportRenderBase::put_ImagePrefix, L"images/");
    return Render(renderer, toolbar);
}

// Buttons whose command names nothing of the page.
ComPtr<IToolbarContent> Unnamed()
{
    // Both buttons have the same command and caption; apart from their names they differ only in
    // isTextButton, so the two forms can be compared.
    return MakeToolbar(
        {.items = {
             ToolbarButton({.name = L"textButton", .command = L"nextpage", .caption = L"Next"}, {.isTextButton = true}),
             ToolbarButton({.name = L"imageButton", .command = L"nextpage", .caption = L"Next"})}});
}

const TestPages kPages([](Site& site) {
    site.AddPage(L"toolbar-without-prefix.html", L"A toolbar without a command prefix",
                 WithoutCommandFrame(CLSID_ToolbarRenderer, ViewerToolbar()) +
                     WithoutCommandFrame(CLSID_ToolbarRenderer, Unnamed()));
    // Only this page needs the menu script in front, as its toolbar is the one with menus.
    site.AddPage(L"menus-without-prefix.html", L"A menu toolbar without a command prefix",
                 kMenuScript + WithoutCommandFrame(CLSID_MenuToolbarRenderer, ViewerMenus()));
});

} // namespace
} // namespace folvane::sample
