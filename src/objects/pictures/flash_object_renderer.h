#pragma once

#include "objects/pictures/image_object_renderer.h"

namespace folvane {

/// A movie, as an object element for the ActiveX player with an embed element for the plug-in inside.
class FlashObjectRenderer : public ImageObjectRenderer {
public:
    using ImageObjectRenderer::ImageObjectRenderer;

protected:
    void RenderContent(const ReportObject& object, Markup& out) override;
    void WriteImageTag(const ReportObject& object, const ImageFile& file, Markup& out) override;
};

} // namespace folvane
