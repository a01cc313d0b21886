#include "navigation/toolbars/toolbar_renderer.h"

#include "navigation/toolbars/toolbar_controls.h"

namespace folvane {

namespace {

void RenderToolbarFooter(BrowserType browser, WideStringBuilder& out)
{
    out.Append(L"</tr>\r\n", browser != BrowserUnidentified ? L"</tbody>\r\n" : L"", L"</table>\r\n</div>\r\n");
}

} // namespace

std::wstring_view CToolbarRenderer::ShortPrefix() noexcept
{
    constexpr size_t kDropped = 3;
    const std::wstring_view prefix = Properties().commandPrefix;
    return prefix.substr(std::min(kDropped, prefix.size()));
}

Bstr CToolbarRenderer::RenderToolbar(IToolbarContent& toolbar)
{
    const Bstr typeName(L"Toolbar");
    Events().Fire(EventId::BeforeRenderViewItem, typeName, &toolbar);

    WideStringBuilder out;
    const BrowserType browser =
        NamedStep(L"RenderToolbarHeader failed", ProductLCID(), [&] { return RenderToolbarHeader(toolbar, out); });
    if (const auto items = Get(toolbar, &IToolbarContent::get_Items))
        ToolbarControls(*this, ShortPrefix(), browser, out).RenderControls(*items);
    RenderToolbarFooter(browser, out);

    Bstr markup(out);
    Events().Fire(EventId::AfterRenderViewItem, typeName, &toolbar);
    return markup;
}

BrowserType CToolbarRenderer::RenderToolbarHeader(IToolbarContent& toolbar, WideStringBuilder& out)
{
    const BrowserType browser = Properties().device ? Browser() : BrowserUnidentified;

    out.Append(L"<div ");
    if (const Bstr name = Get(toolbar, &IToolbarContent::get_Name); !name.empty())
        out.Append(L"id='", Escaped(name), L"' name='", Escaped(name), L"' ");
    out.Append(L"style='", m_allowContentOverflow ? L"" : L"overflow:auto;");
    out.Append(L"top:", InStyle(Get(toolbar, &IToolbarContent::get_Top)));
    out.Append(L";left:", InStyle(Get(toolbar, &IToolbarContent::get_Left)), L";position:relative'>\r\n");

    out.Append(L"<table style=\"width:100%;height:", InStyle(Get(toolbar, &IToolbarContent::get_Height)), L";\" ");
    if (const Bstr cssClass = Get(toolbar, &IToolbarContent::get_CssClass); !cssClass.empty())
        out.Append(L"class=\"", Escaped(cssClass), L"\" ");
    out.Append(L"cellspacing=0 cellpadding=0>\r\n");

    if (browser != BrowserUnidentified)
        out.Append(L"<tbody>\r\n<tr nowrap>\r\n");
    else
        out.Append(L"<tr nowrap>\r\n<td nowrap><form id='dummy_form'></form></td>\r\n");
    return browser;
}

} // namespace folvane
