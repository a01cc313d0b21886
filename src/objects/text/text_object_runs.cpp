/*
 * Writes the content of one line, either from its elements or, when it has none, from the line's
 * own list of runs. Both paths wrap runs in font spans and optional anchors, and both fall back to
 * a hard space where there is nothing to show. The font of the last span is kept in a member
 * across calls, so the order in which stretches are written decides the font of an empty one.
 */
#include "objects/text/text_object_renderer.h"

#include "styles/font_values.h"

namespace folvane {

namespace {

constexpr const wchar_t* kTab = L"&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;";

// The pointer test spares reading the values when both runs share one font object. Distinct
// objects with equal values also match.
bool IsSameFontColor(IOTVRuntimeFontColor& left, IOTVRuntimeFontColor& right)
{
    return &left == &right || FontValues::Read(left) == FontValues::Read(right);
}

bool HasText(const TextRun& run) noexcept
{
    return !run.isTab && run.text && *run.text;
}

} // namespace

void TextObjectRenderer::RenderLine(const ReportObject& object, const ShownParagraph& paragraph, long index,
                                    Markup& out)
{
    const auto model = paragraph.lines.At<ITextLineItem>(index, OnFailure::Ignore);
    const TextRun* const ownRuns = RunsOf(model);
    // A line with runs of its own can still be shown when its elements cannot be read.
    const TextItems elements(
        ReadTextModel(ownRuns ? OnFailure::Ignore : OnFailure::Raise, model, &ITextLineItem::get_Elements));
    // The fallback font is settled before anything is written, because links and empty stretches
    // anywhere in the line may need it.
    const Line line = {object, GetLineFontColor(ownRuns, elements, paragraph.reverseRunOrder),
                       paragraph.reverseRunOrder};

    // Elements win over the line's own runs, which are written only when the element count is
    // zero.
    if (elements.count == 0)
        return RenderLineRuns(line, ownRuns, out);
    for (long element = 0; element < elements.count; ++element)
        RenderLineElement(line, TextElement(elements, element), out);
}

IOTVRuntimeFontColor* TextObjectRenderer::GetLineFontColor(const TextRun* ownRuns, const TextItems& elements,
                                                           bool reverse)
{
    if (ownRuns)
        return ownRuns->fontColor;
    if (elements.count == 0)
        return nullptr;
    // The list lives in a shared buffer that the next ShownRuns call refills, so only the font
    // pointer is taken from it. In display order the first position may be null, which leaves the
    // line without a fallback font.
    const auto& runs = ShownRuns(TextElement(elements, 0), reverse, OnFailure::Raise);
    return !runs.empty() && runs.front() ? runs.front()->fontColor : nullptr;
}

void TextObjectRenderer::RenderLineElement(const Line& line, const TextElement& element, Markup& out)
{
    const TextRun* run = element.Runs();
    // A tab does not count as text, so an element that consists of a single tab is written as an
    // empty stretch and not as a wide gap.
    if (!run || (!run->next && !HasText(*run)))
        return RenderEmptyStretch(line, out);

    // Only the tabs at the head of the list are written here, each in its own span and outside of
    // links. The loop stops at the first text run.
    for (; run && run->isTab; run = run->next) {
        BeginRunSpan(line.object, *run, out);
        out.Write(kTab);
        out.RenderEndTag();
    }
    // Forgets the font of the tabs. If the text runs then open no span, a later empty stretch
    // takes the line's font instead.
    m_currentFontColor = nullptr;
    RenderTextRuns(line, ShownRuns(element, line.reverseRunOrder, OnFailure::Ignore), out);
}

void TextObjectRenderer::RenderTextRuns(const Line& line, const std::vector<const TextRun*>& runs, Markup& out)
{
    bool isSpanOpen = false;
    for (size_t position = 0; position < runs.size(); ++position) {
        const TextRun* const run = runs[position];
        if (!run)
            continue;
        const bool isLinked = BeginRunLink(line.object, run->fontColor ? run->fontColor : line.font, *run, out);
        const bool opensSpan = run->fontColor && !isSpanOpen;
        if (opensSpan)
            BeginRunSpan(line.object, *run, out);
        WriteText(run->text, m_encodesText, out);

        // Neighbours of one font share a span, unless it stands inside this run's link and so has to end with it.
        const TextRun* const next = position + 1 < runs.size() ? runs[position + 1] : nullptr;
        // For two unlinked runs of one font, the first opens the span and leaves it open, and the
        // second writes into it and closes it. A null position, a run without a font or the end of
        // the list closes it too, so no span outlives the loop.
        isSpanOpen = !(isLinked && opensSpan) && run->fontColor && next && next->fontColor &&
                     IsSameFontColor(*next->fontColor, *run->fontColor);
        // End tags close the innermost element. When a linked run stands in a span opened by an
        // earlier run, the first call closes the anchor and the second the span.
        if (run->fontColor && !isSpanOpen)
            out.RenderEndTag();
        if (isLinked)
            out.RenderEndTag();
    }
}

void TextObjectRenderer::RenderLineRuns(const Line& line, const TextRun* runs, Markup& out)
{
    if (!runs || (!runs->next && !runs->isTab && !HasText(*runs)))
        return RenderEmptyStretch(line, out);

    for (const TextRun* run = runs; run; run = run->next) {
        // Unlike the runs of elements, these take the line's font for their links, and each gets a
        // span of its own even beside a neighbour of the same font.
        const bool isLinked = BeginRunLink(line.object, line.font, *run, out);
        BeginRunSpan(line.object, *run, out);
        // Only the runs of elements can be declared to be markup.
        WriteText(run->isTab ? kTab : run->text, true, out);
        out.RenderEndTag();
        if (isLinked)
            out.RenderEndTag();
    }
}

void TextObjectRenderer::RenderEmptyStretch(const Line& line, Markup& out)
{
    WriteFont(line.object, m_currentFontColor ? m_currentFontColor.Get() : line.font, out);
    out.RenderElement(TavirelHtmlTextWriterTag_Span, [&] { out.Write(L"&nbsp;"); });
}

void TextObjectRenderer::BeginRunSpan(const ReportObject& object, const TextRun& run, Markup& out)
{
    // A run without a font clears the remembered one, so the next empty stretch falls back to the
    // line's font.
    m_currentFontColor.Assign(run.fontColor);
    WriteFont(object, run.fontColor, out);
    out.RenderBeginTag(TavirelHtmlTextWriterTag_Span);
}

/// The object's link comes before the run's own.
bool TextObjectRenderer::BeginRunLink(const ReportObject& object, IOTVRuntimeFontColor* font, const TextRun& run,
                                      Markup& out)
{
    // The run's own link is tried only if the object opened no anchor. A run thus has at most one
    // anchor, and the caller closes it with one end tag.
    return BeginObjectLink(object, font, out) ||
           (run.hyperlink && BeginLink(object, font, run.hyperlink, HyperlinkTarget(object), out));
}

bool TextObjectRenderer::BeginObjectLink(const ReportObject& object, IOTVRuntimeFontColor* font, Markup& out)
{
    if (!IsLinked(object))
        return false;
    const Link& link = ObjectLink(object);
    return BeginLink(object, font, link.url, link.target, out);
}

} // namespace folvane
