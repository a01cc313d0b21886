#pragma once

// A text with embedded fields looks like a plain text. It is read through an interface of its own, and where it has
// no other link it can be drilled into.

#include "objects/text/simple_text_object_renderer.h"
#include "objects/text/text_object_netscape4_renderer.h"

namespace folvane {

template <class TextRenderer>
class TextWithFieldsRenderer : public TextRenderer {
public:
    using TextRenderer::TextRenderer;

private:
    TextBody GetParagraphs(const ReportObject& object) override
    {
        return {Query<ITextWithFieldsObject>(object.model), OnFailure::Ignore};
    }
};

template <class TextRenderer>
class HtmlTextWithFieldsRenderer final : public TextWithFieldsRenderer<TextRenderer> {
public:
    using TextWithFieldsRenderer<TextRenderer>::TextWithFieldsRenderer;

private:
    bool BeginObjectLink(const ReportObject& object, IOTVRuntimeFontColor* font, Markup& out) override
    {
        if (TextRenderer::BeginObjectLink(object, font, out))
            return true;
        const auto& link = this->DrilldownLink(object, this->ReadDrilldown(object));
        return this->BeginLink(object, font, link.url, link.target, out);
    }
};

using TextFieldObjectRenderer = HtmlTextWithFieldsRenderer<TextObjectRenderer>;
using TextFieldObjectNetscape4Renderer = HtmlTextWithFieldsRenderer<TextObjectNetscape4Renderer>;

class SimpleTextFieldObjectRenderer final : public TextWithFieldsRenderer<SimpleTextObjectRenderer> {
public:
    using TextWithFieldsRenderer::TextWithFieldsRenderer;

private:
    void GetHyperlinkUrl(const ReportObject& object, WideStringBuilder& url) override
    {
        const size_t start = url.GetLength();
        ReportObjectRenderer::GetHyperlinkUrl(object, url);
        if (url.GetLength() == start)
            GetSimpleDrilldownUrl(object, ReadDrilldown(object), url);
    }
};

} // namespace folvane
