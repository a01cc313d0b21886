#include "markup/html32_print_writer.h"

#include "markup/css_values.h"
#include "text/strings.h"

namespace folvane {

namespace {

constexpr std::wstring_view kUrlStart = L"url(";

/// What an element makes of the styles that were stored for it.
enum ElementTrait : unsigned {
    kTakesBorder = 1 << 0,
    kTakesSize = 1 << 1,
    kTakesColors = 1 << 2,
    kHandsFontDown = 1 << 3,
    kOpensInheritedFont = 1 << 4,
    kOpensOwnFont = 1 << 5,
    kBecomesTable = 1 << 6,
};

unsigned TraitsOf(std::wstring_view tag) noexcept
{
    constexpr unsigned kTable = kTakesSize | kTakesColors | kHandsFontDown;
    static constexpr std::pair<std::wstring_view, unsigned> kElements[] = {
        {L"td", kTable | kOpensInheritedFont},
        {L"div", kTable | kTakesBorder | kOpensOwnFont | kBecomesTable},
        {L"span", kOpensOwnFont},
        {L"tr", kTakesColors | kHandsFontDown},
        {L"table", kTable},
        {L"th", kTable | kOpensInheritedFont},
        {L"a", kOpensOwnFont},
        {L"p", kOpensOwnFont},
        {L"label", kOpensOwnFont},
        {L"img", kTakesBorder | kTakesSize},
        {L"body", kTakesColors},
    };
    for (const auto& [name, traits] : kElements) {
        if (EqualsIgnoringAsciiCase(tag, name))
            return traits;
    }
    return 0;
}

std::wstring_view InsideUrlFunction(std::wstring_view value)
{
    value.remove_prefix(kUrlStart.size());
    return value.substr(0, value.size() - 1);
}

void StoreLength(std::wstring& stored, std::wstring_view value)
{
    if (!value.empty())
        stored = NormalizeHtml32Length(value);
}

} // namespace

Html32PrintWriter::Html32PrintWriter(TextWriter& inner) : HtmlPrintWriter(inner)
{
    constexpr size_t kUsualDepth = 32;
    m_fontContexts.reserve(kUsualDepth);
}

void Html32PrintWriter::AddAttribute(std::wstring_view name, std::wstring_view value, bool encode)
{
    if (EqualsIgnoringAsciiCase(name, L"align"))
        m_stored.align = value;
    HtmlPrintWriter::AddAttribute(name, value, encode);
}

void Html32PrintWriter::AddStyleAttribute(std::wstring_view name, std::wstring_view value)
{
    const std::optional<StyleKey> key = FindStandardStyle(name);
    if (key == TavirelHtmlTextWriterStyle_BackgroundImage && ToLowerAscii(value).starts_with(kUrlStart))
        m_stored.backgroundImage = InsideUrlFunction(value);
    else if (key)
        StoreStyle(*key, value);
}

void Html32PrintWriter::AddStyleAttributeByKey(StyleKey key, std::wstring_view value)
{
    StoreStyle(key, value);
}

void Html32PrintWriter::StoreStyle(StyleKey key, std::wstring_view value)
{
    FontContext& font = m_stored.font;
    switch (key) {
    case TavirelHtmlTextWriterStyle_BackgroundColor:
        m_stored.backgroundColor = value;
        break;
    case TavirelHtmlTextWriterStyle_BackgroundImage:
        m_stored.backgroundImage = value.starts_with(kUrlStart) ? InsideUrlFunction(value) : value;
        break;
    case TavirelHtmlTextWriterStyle_BorderColor:
        m_stored.borderColor = value;
        break;
    case TavirelHtmlTextWriterStyle_BorderWidth:
        return StoreLength(m_stored.borderWidth, value);
    case TavirelHtmlTextWriterStyle_Height:
        return StoreLength(m_stored.height, value);
    case TavirelHtmlTextWriterStyle_Width:
        return StoreLength(m_stored.width, value);
    case TavirelHtmlTextWriterStyle_Color:
        font.color = value;
        break;
    case TavirelHtmlTextWriterStyle_FontFamily:
        font.face = value;
        break;
    case TavirelHtmlTextWriterStyle_FontSize:
        font.size = FontSizeToHtml32Size(value);
        break;
    case TavirelHtmlTextWriterStyle_FontStyle:
        font.italic |= !EqualsIgnoringAsciiCase(value, L"normal");
        break;
    case TavirelHtmlTextWriterStyle_FontWeight:
        font.bold |= EqualsIgnoringAsciiCase(value, L"bold");
        break;
    case TavirelHtmlTextWriterStyle_TextDecoration: {
        const std::wstring decorations = ToLowerAscii(value);
        font.underline |= decorations.find(L"underline") != decorations.npos;
        font.lineThrough |= decorations.find(L"line-through") != decorations.npos;
        break;
    }
    default:
        break;
    }
}

void Html32PrintWriter::RenderEndTag()
{
    HtmlPrintWriter::RenderEndTag();
    if (!m_fontContexts.empty())
        m_fontContexts.pop_back();
}

void Html32PrintWriter::OpenElement(const TagInfo& tag)
{
    if (tag.name.empty())
        return;
    const unsigned traits = TraitsOf(tag.name);
    m_fontContexts.emplace_back();
    if (traits & kHandsFontDown)
        m_fontContexts.back() = m_stored.font;

    ApplyStylesAsAttributes(traits);
    if (traits & kBecomesTable)
        OpenDivAsTable();
    else
        HtmlPrintWriter::OpenElement(tag);

    // Browsers of this age do not carry a font element into a table, so each cell opens its own.
    if (traits & kOpensInheritedFont)
        WriteFontWrappers(MergeFontContexts(m_fontContexts));
    else if (traits & kOpensOwnFont)
        WriteFontWrappers(m_stored.font);
    m_stored.Clear();
}

void Html32PrintWriter::StoredStyles::Clear() noexcept
{
    for (std::wstring* text : {&backgroundColor, &backgroundImage, &borderColor, &borderWidth, &width, &height, &align,
                               &font.face, &font.color})
        text->clear();
    font.size = {};
    font.bold = font.italic = font.underline = font.lineThrough = false;
}

void Html32PrintWriter::ApplyStylesAsAttributes(unsigned traits)
{
    const auto addIfStored = [&](AttributeKey key, const std::wstring& value) {
        if (!value.empty())
            AddAttributeByKey(key, value);
    };
    if (traits & kTakesBorder)
        addIfStored(TavirelHtmlTextWriterAttribute_Border, m_stored.borderWidth);
    if (traits & kTakesSize) {
        addIfStored(TavirelHtmlTextWriterAttribute_Height, m_stored.height);
        addIfStored(TavirelHtmlTextWriterAttribute_Width, m_stored.width);
    }
    if (traits & kTakesColors) {
        addIfStored(TavirelHtmlTextWriterAttribute_Bordercolor, m_stored.borderColor);
        addIfStored(TavirelHtmlTextWriterAttribute_Bgcolor, m_stored.backgroundColor);
        addIfStored(TavirelHtmlTextWriterAttribute_Background, m_stored.backgroundImage);
    }
}

void Html32PrintWriter::OpenDivAsTable()
{
    AddAttributeByKey(TavirelHtmlTextWriterAttribute_Cellpadding, L"0");
    AddAttributeByKey(TavirelHtmlTextWriterAttribute_Cellspacing, L"0");
    if (m_stored.borderWidth.empty())
        AddAttributeByKey(TavirelHtmlTextWriterAttribute_Border, L"0");
    if (m_stored.width.empty())
        AddAttributeByKey(TavirelHtmlTextWriterAttribute_Width, L"100%");
    HtmlPrintWriter::OpenElement(StandardTag(TavirelHtmlTextWriterTag_Table));

    Write(L"<tr><td");
    if (!m_stored.align.empty())
        WriteAttribute(L"align", m_stored.align);
    Write(L">");
    PrependToEndTag(L"</td></tr>");
}

void Html32PrintWriter::WriteFontWrappers(const FontContext& font)
{
    if (!font.face.empty() || !font.color.empty() || !font.size.empty()) {
        WriteBeginTag(L"font");
        if (!font.face.empty())
            WriteAttribute(L"face", font.face);
        if (!font.color.empty())
            WriteAttribute(L"color", font.color);
        if (!font.size.empty())
            WriteAttribute(L"size", font.size);
        Write(L">");
        PrependToEndTag(L"</font>");
    }
    if (font.bold)
        OpenWrapper(L"b");
    if (font.italic)
        OpenWrapper(L"i");
    if (font.underline)
        OpenWrapper(L"u");
    if (font.lineThrough)
        OpenWrapper(L"strike");
}

void Html32PrintWriter::OpenWrapper(std::wstring_view name)
{
    WriteFullBeginTag(name);
    PrependToEndTag(Join(L"</", name, L'>'));
}

} // namespace folvane
