#pragma once

#include "framework/content_renderer_impl.h"
#include "layout/renderer_cache.h"
#include "support/support.h"

namespace folvane::test {

struct BenchOptions {
    ContentRole role = ContentRole::Page;
    TavirelHtmlOutputSchema schema = TavirelHtmlOutputSchema_Html40;
    BrowserType browser = BrowserIE6Up;
    std::wstring commandPrefix = L"view?";
    std::wstring commandSuffix;
    /// Without one, fonts and borders are written inline.
    bool hasStyleSheet = true;
    Placement placement = {.container = {0, 0, kLetterWidth, kLetterHeight}};
};

/// Writes single report objects as a container would, without a page around them.
class ObjectBench {
public:
    explicit ObjectBench(BenchOptions options = {});

    /// For setting further properties and connecting sinks.
    ComPtr<IReportContentRenderer> Renderer() const { return m_renderer; }
    ContentRendererCore& Core() const { return *m_renderer; }

    /// The readable markup of this object alone. Failures are thrown as `_com_error`.
    std::string Render(const sample::ObjectPtr& object);

    class Driver : public IReportContentRendererImpl<IReportContentRenderer> {
    public:
        using InterfaceMap =
            Interfaces<IReportContentRenderer, IReportRenderBase, IRenderObjectEventHelper, IConnectionPointContainer>;

        explicit Driver(ContentRole role) : IReportContentRendererImpl(role) { AcceptSinks(); }
    };

private:
    BenchOptions m_options;
    ComObjectPtr<Driver> m_renderer;
};

inline std::string RenderObject(const sample::ObjectPtr& object, BenchOptions options = {})
{
    return ObjectBench(std::move(options)).Render(object);
}

} // namespace folvane::test
