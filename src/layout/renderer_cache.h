#pragma once

#include "layout/renderer_kind.h"
#include "objects/report_object_renderer.h"

#include <array>
#include <memory>

namespace folvane {

std::unique_ptr<ReportObjectRenderer> CreateRenderer(RendererKind kind, ContentRendererCore& renderer);

/// The object renderers of one container, one for each kind, made on first use.
class ReportObjectRendererCache {
public:
    explicit ReportObjectRendererCache(ContentRendererCore& renderer) noexcept
        : m_renderer(renderer), m_device(renderer)
    {
    }

    ReportObjectRenderer& GetRenderer(RendererKind kind)
    {
        if (!m_slots[kind])
            m_slots[kind] = CreateRenderer(kind, m_renderer);
        return *m_slots[kind];
    }
    ReportObjectRenderer& GetRendererFor(IReportObject& object)
    {
        return GetRenderer(GetRendererKind(object, m_renderer, m_device.Browser()));
    }

    void Render(IReportObject& object, const Placement& placement, Markup& out)
    {
        GetRendererFor(object).Render(object, placement, out);
    }

private:
    ContentRendererCore& m_renderer;
    ContainerDevice m_device;
    std::array<std::unique_ptr<ReportObjectRenderer>, kRendererKindCount> m_slots;
};

} // namespace folvane
