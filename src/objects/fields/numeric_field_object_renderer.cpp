#include "objects/fields/numeric_field_object_renderer.h"

#include "objects/layout_table.h"

namespace folvane {

void NumericFieldObjectRenderer::RenderTextLine(const FieldLine& line, Markup& out)
{
    const SideTexts sides(line.field);
    const Bstr left = sides.Text(kOuterLeft);
    const Bstr right = sides.Text(kOuterRight);
    if (!line.isFirst || (left.empty() && right.empty()))
        return FieldObjectRenderer::RenderTextLine(line, out);

    const ReportObject& object = line.object;
    const auto font = line.Font();
    const Link& link = GetLinkUrlAndTarget(object);
    const auto renderOuterCell = [&](const Bstr& text, const NumberSide& side, const wchar_t* edge) {
        if (text.empty())
            return;
        m_text.Clear();
        PadSideText(text, sides.Template(side), m_text);
        out.AddAttribute(TavirelHtmlTextWriterAttribute_Align, edge);
        RenderCell(object, font.Get(), link, m_text.c_str(), out);
    };

    WriteFont(object, font.Get(), out);
    BeginTightTable(out);
    out.RenderElement(TavirelHtmlTextWriterTag_Tr, [&] {
        renderOuterCell(left, kOuterLeft, L"left");
        out.AddAttribute(TavirelHtmlTextWriterAttribute_Width, L"100%");
        WriteAlignment(object, object.HasOwnClass(), out);
        RenderCell(object, font.Get(), link, GetLineText(line), out);
        renderOuterCell(right, kOuterRight, L"right");
    });
    out.RenderEndTag();
}

void NumericFieldObjectRenderer::RenderCell(const ReportObject& object, IOTVRuntimeFontColor* font, const Link& link,
                                            const wchar_t* text, Markup& out)
{
    out.AddAttribute(TavirelHtmlTextWriterAttribute_Nowrap, L"");
    out.RenderElement(TavirelHtmlTextWriterTag_Td, [&] {
        const bool isLinked = BeginLink(object, font, link.url, link.target, out);
        WriteFieldText(object, font, text, out);
        if (isLinked)
            out.RenderEndTag();
    });
}

const wchar_t* NumericFieldObjectRenderer::GetLineText(const FieldLine& line)
{
    if (!line.isFirst)
        return line.node->text;
    const SideTexts sides(line.field);
    m_text.Clear();
    PadSideText(sides.Text(kInnerLeft), sides.Template(kInnerLeft), m_text);
    m_text.AppendString(line.node->text);
    PadSideText(sides.Text(kInnerRight), sides.Template(kInnerRight), m_text);
    return m_text.c_str();
}

} // namespace folvane
