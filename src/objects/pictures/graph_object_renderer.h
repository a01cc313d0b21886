#pragma once

#include "objects/pictures/image_object_renderer.h"

namespace folvane {

/// A chart that can be drilled into: its picture, under an image map that hands a click to the page's script.
class GraphObjectRenderer : public ImageObjectRenderer {
public:
    using ImageObjectRenderer::ImageObjectRenderer;

protected:
    void PrepareRender(const ReportObject& object, Markup& out) override;
    void WriteImageTag(const ReportObject& object, const ImageFile& file, Markup& out) override;
    virtual std::wstring GetClickScript(const ReportObject& /*object*/, std::wstring_view /*mapName*/) { return {}; }

private:
    void AddClickAttributes(const ReportObject& object, std::wstring_view mapName, Markup& out);
};

/// On a page, where the click is sent with its place on the page.
class PageGraphObjectRenderer : public GraphObjectRenderer {
public:
    using GraphObjectRenderer::GraphObjectRenderer;

protected:
    std::wstring GetClickScript(const ReportObject& object, std::wstring_view mapName) override;
};

/// Among report parts, where the click is sent with its place in the chart.
class PartGraphObjectRenderer : public GraphObjectRenderer {
public:
    using GraphObjectRenderer::GraphObjectRenderer;

protected:
    void WriteImageTag(const ReportObject& object, const ImageFile& file, Markup& out) override;
    std::wstring GetClickScript(const ReportObject& object, std::wstring_view mapName) override;
};

} // namespace folvane
