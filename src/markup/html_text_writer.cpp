#include "markup/html_text_writer.h"

#include "markup/device_writers.h"

namespace folvane {

TavirelHtmlTextWriter::TavirelHtmlTextWriter(TextWriter& output, TavirelHtmlOutputSchema schema,
                                             std::wstring_view tabString)
    : m_indentWriter(output, tabString), m_device(CreateDeviceWriter(m_indentWriter, schema)),
      m_dropsExtendedStyles(!m_device->KeepsOtherStyles())
{
}

void TavirelHtmlTextWriter::RenderBeginTag(TagKey key)
{
    if (!IsExtendedKey(key))
        m_device->RenderBeginTagByKey(key);
    else if (const std::wstring_view* name = ExtendedTag(key))
        m_device->RenderBeginTag(*name);
}

void TavirelHtmlTextWriter::AddAttribute(AttributeKey key, std::wstring_view value)
{
    if (!IsExtendedKey(key))
        m_device->AddAttributeByKey(key, value);
    else if (const AttributeInfo* attribute = ExtendedAttribute(key))
        m_device->AddAttribute(attribute->name, value, attribute->encoded);
}

void TavirelHtmlTextWriter::AddStyleAttribute(StyleKey key, std::wstring_view value)
{
    if (!IsExtendedKey(key)) {
        // Some devices drop a style without looking at its name, and a bad key must fail with those too.
        StandardStyle(key);
        m_device->AddStyleAttributeByKey(key, value);
    } else if (const std::wstring_view* name = ExtendedStyle(key); name && !m_dropsExtendedStyles) {
        m_device->AddStyleAttribute(*name, value);
    }
}

void TavirelHtmlTextWriter::WriteTwipsClipRect(int top, int left, int bottom, int right)
{
    if (DropsStyle(TavirelHtmlTextWriterStyle_CLIP))
        return;
    AddStyleAttribute(TavirelHtmlTextWriterStyle_CLIP,
                      Join(L"rect(", ScaledTwipsToPixels(top), L"px,", ScaledTwipsToPixels(right), L"px,",
                           ScaledTwipsToPixels(bottom), L"px,", ScaledTwipsToPixels(left), L"px)"));
}

void TavirelHtmlTextWriter::WriteTwipsPosition(int top, int left)
{
    WriteStyleInPixels(TavirelHtmlTextWriterStyle_TOP, top);
    WriteStyleInPixels(TavirelHtmlTextWriterStyle_LEFT, left);
}

void TavirelHtmlTextWriter::WriteTwipsSize(int width, int height)
{
    WriteStyleInPixels(TavirelHtmlTextWriterStyle_STYLE_WIDTH, width);
    WriteStyleInPixels(TavirelHtmlTextWriterStyle_STYLE_HEIGHT, height);
}

void TavirelHtmlTextWriter::WriteCoordsInPixels(int left, int top, int right, int bottom)
{
    AddAttribute(TavirelHtmlTextWriterAttribute_COORDS,
                 Join(ScaledTwipsToPixels(left), L',', ScaledTwipsToPixels(top), L',', ScaledTwipsToPixels(right), L',',
                      ScaledTwipsToPixels(bottom)));
}

void TavirelHtmlTextWriter::WriteAttributeInPixels(AttributeKey key, int twips)
{
    AddAttribute(key, Join(ScaledTwipsToPixels(twips), L"px"));
}

void TavirelHtmlTextWriter::WriteStyleInPixels(StyleKey key, int twips)
{
    if (DropsStyle(key))
        return;
    AddStyleAttribute(key, Join(ScaledTwipsToPixels(twips), L"px"));
}

void TavirelHtmlTextWriter::WriteStyleInPoints(StyleKey key, int twips)
{
    if (DropsStyle(key))
        return;
    if (key == TavirelHtmlTextWriterStyle_FontSize)
        AddStyleAttribute(key, Join(FontSizeInPoints(twips), L"pt"));
    else
        AddStyleAttribute(key, Join(FormatDecimal(ScaledTwipsToPoints(twips), 2), L"pt"));
}

void TavirelHtmlTextWriter::WriteFontSizeStyle(std::wstring_view name, int twips)
{
    m_device->WriteStyleAttribute(name, Join(FontSizeInPoints(twips), L"pt"));
}

int TavirelHtmlTextWriter::ScaledTwipsToPixels(int twips) const noexcept
{
    const int zoomed = Zoomed(twips);
    return zoomed < 0 ? -TwipsToPixels(-zoomed, m_resolution) : TwipsToPixels(zoomed, m_resolution);
}

double TavirelHtmlTextWriter::ScaledTwipsToPoints(int twips) const noexcept
{
    return static_cast<double>(Zoomed(twips)) / kTwipsPerPoint;
}

/// One point less than the report says: existing reports are laid out for that.
int TavirelHtmlTextWriter::FontSizeInPoints(int twips) const noexcept
{
    return TruncateToInt(ScaledTwipsToPoints(twips) - 1);
}

} // namespace folvane
