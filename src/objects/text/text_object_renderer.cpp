/*
 * Writes a paragraph as an outer block with one inner block for each shown line, which RenderLine
 * fills. Attributes and styles wait in the writer for the next tag that is begun, so each block's
 * own are added right before it. Whether text is encoded is settled for the whole object before
 * the base class walks its paragraphs.
 */
#include "objects/text/text_object_renderer.h"

#include "objects/style_writers.h"

namespace folvane {

namespace {

// A stored spacing of 98304 gives 98304 / 65536 = 1.5. Multiples up to and including 0.25, also
// zero and negative ones, count as single spacing, and so does a missing format.
double GetLineSpacingMultiple(ITextParagraphFormat* format)
{
    constexpr double kSingleSpacing = 65536;
    constexpr double kLargestIgnoredMultiple = 0.25;
    const double multiple = format ? Get(format, &ITextParagraphFormat::get_LineSpacing) / kSingleSpacing : 1;
    return multiple > kLargestIgnoredMultiple ? multiple : 1;
}

void WriteLineHeight(ITextParagraphFormat* format, Markup& out)
{
    constexpr unsigned kDecimals = 2;
    const auto kind = format ? Get(format, &ITextParagraphFormat::get_LineSpacingKind) : LineSpacingKind_Multiple;
    // For the exact kind the same property holds a length instead of a multiple. Its fraction is
    // dropped before it is written in pixels.
    if (kind == LineSpacingKind_Exact)
        return out.WriteStyleInPixels(TavirelHtmlTextWriterStyle_LINE_HEIGHT,
                                      TruncateToInt(Get(format, &ITextParagraphFormat::get_LineSpacing)));
    const double multiple = kind == LineSpacingKind_Multiple ? GetLineSpacingMultiple(format) : 0;
    out.AddStyleAttribute(TavirelHtmlTextWriterStyle_LINE_HEIGHT, FormatDecimal(multiple, kDecimals));
}

// The default alignment counts as left on both sides, so a default paragraph in a left-aligned
// object needs no attribute.
bool ParagraphAlignmentDiffers(ReportHorizontalAlignment paragraph, IReportObject& object) noexcept
{
    const auto orLeft = [](ReportHorizontalAlignment alignment) {
        return alignment == ReportHorizontalAlignment_Default ? ReportHorizontalAlignment_Left : alignment;
    };
    return orLeft(paragraph) != orLeft(GetOr(object, &IReportObject::get_HorizontalAlignment));
}

} // namespace

void TextObjectRenderer::RenderContent(const ReportObject& object, Markup& out)
{
    // What a sink sets in the detail event holds from the next text on.
    m_encodesText = Renderer().Content().encodeHTMLForText;
    TextRendererBase::RenderContent(object, out);
}

void TextObjectRenderer::RenderParagraph(const ReportObject& object, const ShownParagraph& paragraph, Markup& out)
{
    const auto format = Get(paragraph.model, &ITextParagraphItem::get_Format);
    const ReportHorizontalAlignment alignment = Get(paragraph.model, &ITextParagraphItem::get_Alignment);
    const Twips leftIndent = GetOr(format, &ITextParagraphFormat::get_LeftIndent);
    const Twips firstLineIndent = GetOr(format, &ITextParagraphFormat::get_FirstLineIndent);

    out.AddStyleAttribute(TavirelHtmlTextWriterStyle_POSITION, L"relative");
    out.AddStyleAttribute(TavirelHtmlTextWriterStyle_PADDING_TOP, L"1px");
    out.AddStyleAttribute(TavirelHtmlTextWriterStyle_PADDING_LEFT, L"1px");
    if (ParagraphAlignmentDiffers(alignment, object.model))
        WriteAlignAttribute(alignment, out);
    WriteLineHeight(format.Get(), out);
    out.RenderBeginTag(TavirelHtmlTextWriterTag_Div);

    for (long index = paragraph.begin; index < paragraph.end; ++index) {
        out.AddStyleAttribute(TavirelHtmlTextWriterStyle_POSITION, L"relative");
        if (const Twips indent = leftIndent + (index == 0 ? firstLineIndent : 0); indent > 0)
            out.WriteStyleInPixels(TavirelHtmlTextWriterStyle_PADDING_LEFT, indent);
        out.RenderElement(TavirelHtmlTextWriterTag_Div, [&] { RenderLine(object, paragraph, index, out); });
    }
    out.RenderEndTag();
}

void TextObjectRenderer::WriteAlignAttribute(ReportHorizontalAlignment alignment, Markup& out)
{
    const wchar_t* const word = AlignmentWord(alignment);
    out.AddAttribute(TavirelHtmlTextWriterAttribute_Align, word ? word : L"left");
}

} // namespace folvane
