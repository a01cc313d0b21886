/*
 * Writes a text in a reduced form, with one paragraph element for each line. RenderParagraph walks
 * the lines and sends each either through its elements, whose runs come in display order, or, if
 * it has none, through its plain list of runs. Both ways end in RenderTextRun, and the Line passed
 * along carries the object, the link and the run direction.
 */
#include "objects/text/simple_text_object_renderer.h"

namespace folvane {

namespace {

// Non-breaking, because a browser would collapse ordinary spaces into one.
constexpr const wchar_t* kTab = L"&nbsp;&nbsp;&nbsp;&nbsp;";

} // namespace

void SimpleTextObjectRenderer::RenderParagraph(const ReportObject& object, const ShownParagraph& paragraph, Markup& out)
{
    // The format is not shown here, but a paragraph that cannot give it is damaged and fails the render.
    Get(paragraph.model, &ITextParagraphItem::get_Format);

    for (long index = paragraph.begin; index < paragraph.end; ++index) {
        const auto model = paragraph.lines.At<ITextLineItem>(index, OnFailure::Raise);
        out.RenderElement(TavirelHtmlTextWriterTag_PARAGRAPH, [&] {
            const Line line = {object, SimpleLinkUrl(object), paragraph.reverseRunOrder};
            const TextItems elements(ReadTextModel(OnFailure::Raise, model, &ITextLineItem::get_Elements));
            // The return leaves only the lambda, so the paragraph element is still closed.
            if (elements.count == 0)
                return RenderLineRuns(line, RunsOf(model), out);
            for (long element = 0; element < elements.count; ++element)
                RenderLineElement(line, TextElement(elements, element), out);
        });
    }
}

void SimpleTextObjectRenderer::RenderLineElement(const Line& line, const TextElement& element, Markup& out)
{
    if (!element.Runs())
        return;
    // Leading tabs are not part of the run order, as TextElement::GetDisplayOrder skips them, so
    // they are written here, ahead of the text in either direction.
    for (const TextRun* run = element.Runs(); run && run->isTab; run = run->next)
        out.Write(kTab);
    for (const TextRun* run : ShownRuns(element, line.reverseRunOrder, OnFailure::Raise)) {
        // Null stands for a position whose index matched no run.
        if (run)
            RenderTextRun(line, *run, out);
    }
}

void SimpleTextObjectRenderer::RenderLineRuns(const Line& line, const TextRun* runs, Markup& out)
{
    for (const TextRun* run = runs; run; run = run->next) {
        if (run->isTab)
            out.Write(kTab);
        else
            RenderTextRun(line, *run, out);
    }
}

void SimpleTextObjectRenderer::RenderTextRun(const Line& line, const TextRun& run, Markup& out)
{
    WriteSimpleFont(line.object, run.fontColor, line.url, out);
    const auto writeText = [&] { WriteSimpleText(run.text, line.url, out); };
    if (IsMobile())
        writeText();
    else
        out.RenderElement(TavirelHtmlTextWriterTag_Span, writeText);
}

} // namespace folvane
