/*
 * Configures a content renderer from the bench options and writes one report object at a time with
 * it. The renderer and its style sheet manager stay the same from one Render to the next, but the
 * writer does not.
 */
#include "support/object_bench.h"

namespace folvane::test {

ObjectBench::ObjectBench(BenchOptions options)
    : m_options(std::move(options)), m_renderer(MakeObject<Driver>(m_options.role))
{
    RenderProperties& properties = Core().Properties();
    properties.outputSchema = m_options.schema;
    properties.device = MakeDevice(m_options.browser);
    properties.commandPrefix = Bstr(m_options.commandPrefix);
    properties.commandSuffix = Bstr(m_options.commandSuffix);
    if (m_options.hasStyleSheet && m_options.schema == TavirelHtmlOutputSchema_Html40)
        Core().Content().styleSheetManager = Create<IStyleSheetManager>(CLSID_StyleSheetManager);
}

std::string ObjectBench::Render(const sample::ObjectPtr& object)
{
    if (const auto& manager = Core().Content().styleSheetManager)
        CheckHResult(manager->BuildStyleSheet(object.Get()));
    // Keeps the markup of an earlier Render, or a writer set through Renderer(), out of this
    // result.
    Core().Properties().writer = nullptr;
    Markup out(*Core().Writer());
    const ScopedZoom zoom(out, Core().Content().zoomFactor);
    ReportObjectRendererCache(Core()).Render(*object, m_options.placement, out);
    return Readable(out.ToString());
}

} // namespace folvane::test
