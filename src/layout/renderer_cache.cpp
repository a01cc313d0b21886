#include "layout/renderer_cache.h"

namespace folvane {

std::unique_ptr<ReportObjectRenderer> CreateRenderer(RendererKind kind, ContentRendererCore& renderer)
{
    switch (kind) {
    case RendererKind_ReportObject:
    default:
        return std::make_unique<ReportObjectRenderer>(renderer);
    }
}

} // namespace folvane
