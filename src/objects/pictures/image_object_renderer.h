#pragma once

#include "objects/pictures/image_file.h"
#include "objects/report_object_renderer.h"

namespace folvane {

/// Writes a picture's file, and an image element that points at it.
class ImageObjectRenderer : public ReportObjectRenderer {
public:
    using ReportObjectRenderer::ReportObjectRenderer;

protected:
    void RenderContent(const ReportObject& object, Markup& out) override;
    virtual void WriteImageTag(const ReportObject& object, const ImageFile& file, Markup& out);

    /// Whatever `content` writes, between the two detail-tag events.
    template <class Content>
    void RenderDetail(Markup& out, Content&& content)
    {
        Events().FireBeforeRenderDetailTag(out, true);
        content();
        Events().FireAfterRenderDetailTag(out, true);
    }

    void AddHrefAttribute(const ReportObject& object, Markup& out);
    static void AddSizeAttributes(const ReportObject& object, Markup& out);

private:
    void OpenLink(const ReportObject& object, Markup& out);
};

/// For cHTML and WML: a literal tag with nothing but the source and an alternate text.
class SimpleImageObjectRenderer : public ImageObjectRenderer {
public:
    using ImageObjectRenderer::ImageObjectRenderer;

protected:
    void WriteImageTag(const ReportObject& object, const ImageFile& file, Markup& out) override;
};

class SmartTagImageObjectRenderer : public ImageObjectRenderer {
public:
    using ImageObjectRenderer::ImageObjectRenderer;

protected:
    void WriteImageTag(const ReportObject& object, const ImageFile& file, Markup& out) override;
};

} // namespace folvane
