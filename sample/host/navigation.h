#pragma once

#include "host/hosting.h"

namespace folvane::sample {

/// A renderer of toolbars, trees or grids that finds its images in assets/images.
template <class Interface>
ComPtr<Interface> CreateNavigationRenderer(REFCLSID clsid, BrowserType browser = BrowserMozilla1_4Up)
{
    auto renderer = CreateRendererFor<Interface>(clsid, browser);
    Put(renderer, &Interface::put_ImagePrefix, L"images/");
    return renderer;
}

enum class TreeForm { Script, Table, Menu };

/// `expandedPath` is what the last "grow" command sent.
inline std::wstring RenderGroupTree(const ComPtr<IUnknown>& groups, TreeForm form, std::wstring_view expandedPath,
                                    BrowserType browser = BrowserMozilla1_4Up)
{
    const auto renderer = CreateNavigationRenderer<IReportGroupTreeRenderer>(CLSID_ReportGroupTreeRenderer, browser);
    CheckHResult(renderer->put_CanUseScript(ToVariantBool(form != TreeForm::Table)));
    CheckHResult(renderer->put_IsMenuFormat(ToVariantBool(form == TreeForm::Menu)));
    Put(renderer, &IReportGroupTreeRenderer::put_GroupPathToDisplay, expandedPath);
    return Render(renderer, groups);
}

/// For the toolbars and the grid, which need nothing further set.
inline std::wstring RenderNavigation(REFCLSID clsid, const ComPtr<IUnknown>& content,
                                     BrowserType browser = BrowserMozilla1_4Up)
{
    return Render(CreateNavigationRenderer<IReportRenderBase>(clsid, browser), content);
}

/// Comes before a menu toolbar or a tree in menu form.
constexpr wchar_t kMenuScript[] = L"<script src=\"menu.js\"></script>\n";

} // namespace folvane::sample
