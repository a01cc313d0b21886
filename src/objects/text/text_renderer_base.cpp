/*
 * Walks all paragraphs of a text while counting lines, turns the page's range of lines into a
 * range within each paragraph, and hands the shown ones to RenderParagraph of the derived class.
 * The detail events enclose the walk, but a text without paragraphs fires neither.
 */
#include "objects/text/text_renderer_base.h"

namespace folvane {

void TextRendererBase::RenderContent(const ReportObject& object, Markup& out)
{
    const TextBody text = GetParagraphs(object);
    if (text.paragraphs.count == 0)
        return;
    const bool canSupportAdornment = text.paragraphs.count == 1;
    Events().FireBeforeRenderDetailTag(out, canSupportAdornment);

    long long lineNumber = 1;
    for (long index = 0; index < text.paragraphs.count; ++index) {
        const auto paragraph = text.paragraphs.At<ITextParagraphItem>(index, m_onUnreadableParagraph);
        const TextItems lines(ReadTextModel(m_onUnreadableParagraph, paragraph, &ITextParagraphItem::get_Lines));
        const long long begin = text.firstLine - lineNumber;
        const long long end = text.lastLine - lineNumber + 1;
        // Must advance before the skip below, because paragraphs that are not shown still use up
        // line numbers.
        lineNumber += lines.count;
        // A paragraph that ends right before the first shown line is still written, without any line.
        if (!paragraph || begin > lines.count || end <= 0)
            continue;
        RenderParagraph(object,
                        {.model = *paragraph,
                         .lines = lines,
                         .begin = static_cast<long>(std::max(begin, 0LL)),
                         .end = static_cast<long>(std::min<long long>(end, lines.count)),
                         .reverseRunOrder = IsTrue(GetOr(paragraph, &ITextParagraphItem::get_ReverseRunOrder))},
                        out);
    }
    Events().FireAfterRenderDetailTag(out, canSupportAdornment);
}

TextBody TextRendererBase::GetParagraphs(const ReportObject& object)
{
    return {Query<ITextObject>(object.model), OnFailure::Raise};
}

const std::vector<const TextRun*>& TextRendererBase::ShownRuns(const TextElement& element, bool reverse,
                                                               OnFailure onFailure)
{
    element.GetDisplayOrder(reverse, onFailure, m_shownRuns);
    return m_shownRuns;
}

} // namespace folvane
