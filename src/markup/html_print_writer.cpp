#include "markup/html_print_writer.h"

#include "text/encoders.h"

namespace folvane {

HtmlPrintWriter::HtmlPrintWriter(TextWriter& inner) : m_inner(inner)
{
    constexpr size_t kUsualDepth = 50;
    m_endTextStarts.reserve(kUsualDepth);
}

void HtmlPrintWriter::AddAttribute(std::wstring_view name, std::wstring_view value, bool encode)
{
    if (encode)
        m_attributes.Append(L' ', name, L"=\"", Encoded{HtmlEncode, value}, L'"');
    else
        m_attributes.Append(L' ', name, L"=\"", value, L'"');
}

void HtmlPrintWriter::AddAttributeByKey(AttributeKey key, std::wstring_view value)
{
    const AttributeInfo& attribute = StandardAttribute(key);
    AddAttribute(attribute.name, value, attribute.encoded);
}

void HtmlPrintWriter::AddStyleAttribute(std::wstring_view name, std::wstring_view value)
{
    if (m_styles.empty())
        m_styles.Append(L" style=\"");
    m_styles.Append(name, L':', value, L';');
}

void HtmlPrintWriter::AddStyleAttributeByKey(StyleKey key, std::wstring_view value)
{
    HtmlPrintWriter::AddStyleAttribute(StandardStyle(key), value);
}

void HtmlPrintWriter::RenderBeginTag(std::wstring_view name)
{
    OpenElement({name});
}

void HtmlPrintWriter::RenderBeginTagByKey(TagKey key)
{
    OpenElement(StandardTag(key));
}

void HtmlPrintWriter::RenderEndTag()
{
    if (m_endTextStarts.empty())
        return;
    Write(m_endTexts.View().substr(m_endTextStarts.back()));
    m_endTexts.Truncate(m_endTextStarts.back());
    m_endTextStarts.pop_back();
}

void HtmlPrintWriter::OpenElement(const TagInfo& tag)
{
    PushEndTag({});
    if (tag.hasEndTag)
        m_endTexts.Append(L"</", tag.name, L'>');

    WriteBeginTag(tag.name);
    if (m_styles.empty()) {
        m_attributes.AppendChar(L'>');
        Write(m_attributes);
    } else {
        m_styles.Append(L"\">");
        Write(m_attributes);
        Write(m_styles);
    }
    ClearAttributes();
}

void HtmlPrintWriter::PushEndTag(std::wstring_view text)
{
    m_endTextStarts.push_back(m_endTexts.GetLength());
    m_endTexts.Append(text);
}

void HtmlPrintWriter::PrependToEndTag(std::wstring_view text)
{
    m_endTexts.Insert(m_endTextStarts.back(), text);
}

void HtmlPrintWriter::ClearAttributes() noexcept
{
    m_attributes.Clear();
    m_styles.Clear();
}

} // namespace folvane
