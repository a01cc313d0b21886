/*
 * Expresses CSS styles as HTML 3.2 attributes and elements. The style calls, and align, fill
 * m_stored, and OpenElement uses it up: it records the font for descendants, turns the other
 * styles into attributes, opens the tag, writes font elements and clears the store. Styles
 * therefore have to be added before the element they belong to. m_fontContexts follows the nesting
 * of open elements, and m_openCount tells how many of its entries are in use.
 */
#include "markup/html32_print_writer.h"

#include "markup/css_values.h"
#include "text/strings.h"

#include <algorithm>
#include <ranges>
#include <utility>

namespace folvane {

// This compiler measures a wide literal with wcslen at run time, unless it is a string_view literal.
using namespace std::string_view_literals;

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

// Matches the tag without regard to case and returns a set of ElementTrait bits. A tag outside the
// table gets 0, so its stored styles are dropped and nothing is handed down.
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

bool StartsWithUrlFunction(std::wstring_view value) noexcept
{
    // substr stops at the end of a short value, which then compares unequal.
    return EqualsIgnoringAsciiCase(value.substr(0, kUrlStart.size()), kUrlStart);
}

// The value must start with the url prefix. The last character is taken for the closing
// parenthesis: "url(a.gif)" gives "a.gif".
std::wstring_view InsideUrlFunction(std::wstring_view value)
{
    value.remove_prefix(kUrlStart.size());
    return value.substr(0, value.size() - 1);
}

// An empty value keeps the length stored earlier, while colours and font texts are overwritten
// even by an empty one.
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
    if (EqualsIgnoringAsciiCase(name, L"align"sv)) {
        // Kept in addition to the normal attribute, because a div that becomes a table needs the
        // alignment on its cell.
        m_stored.align = value;
        m_stored.isSet = true;
    }
    HtmlPrintWriter::AddAttribute(name, value, encode);
}

void Html32PrintWriter::AddStyleAttribute(std::wstring_view name, std::wstring_view value)
{
    // A style name without a standard key has no counterpart here and is ignored.
    const std::optional<StyleKey> key = FindStandardStyle(name);
    if (key == TavirelHtmlTextWriterStyle_BackgroundImage && StartsWithUrlFunction(value)) {
        m_stored.backgroundImage = InsideUrlFunction(value);
        m_stored.isSet = true;
    } else if (key) {
        StoreStyle(*key, value);
    }
}

void Html32PrintWriter::AddStyleAttributeByKey(StyleKey key, std::wstring_view value)
{
    StoreStyle(key, value);
}

void Html32PrintWriter::StoreStyle(StyleKey key, std::wstring_view value)
{
    FontContext& font = m_stored.font;
    // Every write to m_stored has to raise this flag, because Clear returns early without it and
    // the styles would leak into the next element.
    m_stored.isSet = true;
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
        // A size that cannot be translated is stored as empty, which later counts as not set.
        font.size = FontSizeToHtml32Size(value);
        break;
    case TavirelHtmlTextWriterStyle_FontStyle:
        // Any value but "normal" counts as italic, "oblique" included. The font flags are joined
        // with or, so a later value for the same element does not take one back.
        font.italic |= !EqualsIgnoringAsciiCase(value, L"normal"sv);
        break;
    case TavirelHtmlTextWriterStyle_FontWeight:
        font.bold |= EqualsIgnoringAsciiCase(value, L"bold"sv);
        break;
    case TavirelHtmlTextWriterStyle_TextDecoration: {
        // The value may list several decorations: "underline line-through" sets both flags.
        const std::wstring decorations = ToLowerAscii(value);
        font.underline |= decorations.find(L"underline"sv) != decorations.npos;
        font.lineThrough |= decorations.find(L"line-through"sv) != decorations.npos;
        break;
    }
    default:
        break;
    }
}

void Html32PrintWriter::RenderEndTag()
{
    HtmlPrintWriter::RenderEndTag();
    // The check keeps the count from dropping below zero when there are more end tags than opened
    // elements.
    if (m_openCount > 0)
        --m_openCount;
}

void Html32PrintWriter::OpenElement(const TagInfo& tag)
{
    // Returns before m_stored is touched, so pending styles wait for the next element with a name.
    if (tag.name.empty())
        return;
    const unsigned traits = TraitsOf(tag.name);
    // Closed elements leave their entries in the vector for reuse, so it grows just when the
    // nesting gets deeper than before.
    if (m_openCount == m_fontContexts.size())
        m_fontContexts.emplace_back();
    FontContext& context = m_fontContexts[m_openCount++];
    // The entry may still hold the font of an earlier element at this depth. An element that hands
    // nothing down must clear it, or its cells would inherit that font.
    if (traits & kHandsFontDown)
        context = m_stored.font;
    else
        context.Clear();

    // Comes before the tag is opened, since attributes apply to the next begin tag. For a cell,
    // the merge below already finds its own font in the entry filled above: a red table, a bold
    // row and a "10pt" cell give colour red, bold and size "2".
    ApplyStylesAsAttributes(traits);
    if (traits & kBecomesTable)
        OpenDivAsTable();
    else
        HtmlPrintWriter::OpenElement(tag);

    // Browsers of this age do not carry a font element into a table, so each cell opens its own.
    if (traits & kOpensInheritedFont)
        WriteFontWrappers(MergeFontContexts(OpenFontContexts()));
    else if (traits & kOpensOwnFont)
        WriteFontWrappers(m_stored.font);
    m_stored.Clear();
}

void Html32PrintWriter::StoredStyles::Clear() noexcept
{
    if (!std::exchange(isSet, false))
        return;
    for (std::wstring* text : {&backgroundColor, &backgroundImage, &borderColor, &borderWidth, &width, &height, &align})
        text->clear();
    font.Clear();
}

// Styles the element's traits do not cover are left out: an img gets border, height and width but
// no colours.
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

// Replaces a div with a table of one row and one cell. ApplyStylesAsAttributes has run by now, so
// the defaults for border and width are added just when nothing was stored, which keeps an
// attribute from appearing twice. The width of 100% imitates a div, which fills its line where a
// table shrinks to its content.
void Html32PrintWriter::OpenDivAsTable()
{
    AddAttributeByKey(TavirelHtmlTextWriterAttribute_Cellpadding, L"0"sv);
    AddAttributeByKey(TavirelHtmlTextWriterAttribute_Cellspacing, L"0"sv);
    if (m_stored.borderWidth.empty())
        AddAttributeByKey(TavirelHtmlTextWriterAttribute_Border, L"0"sv);
    if (m_stored.width.empty())
        AddAttributeByKey(TavirelHtmlTextWriterAttribute_Width, L"100%"sv);
    HtmlPrintWriter::OpenElement(StandardTag(TavirelHtmlTextWriterTag_Table));

    WideStringBuilder cell(L"<tr><td"sv);
    if (!m_stored.align.empty())
        cell.Append(L" align=\""sv, m_stored.align, L'"');
    cell.AppendChar(L'>');
    Write(cell);
    // Has to run before WriteFontWrappers, which prepends its own end tags. The closing order is
    // then font elements, cell, row, table.
    PrependToEndTag(L"</td></tr>"sv);
}

/// The begin tags are written at once, and the end tags go in front of the element's own, innermost first.
void Html32PrintWriter::WriteFontWrappers(const FontContextView& font)
{
    const bool hasFontElement = !font.face.empty() || !font.color.empty() || !font.size.empty();
    const std::pair<bool, std::wstring_view> wrappers[] = {
        {font.bold, L"b"sv}, {font.italic, L"i"sv}, {font.underline, L"u"sv}, {font.lineThrough, L"strike"sv}};
    // With nothing set, neither begin nor end tags are written.
    if (!hasFontElement && std::ranges::none_of(wrappers, &std::pair<bool, std::wstring_view>::first))
        return;

    WideStringBuilder tags;
    if (hasFontElement) {
        tags.Append(L"<font"sv);
        if (!font.face.empty())
            tags.Append(L" face=\""sv, font.face, L'"');
        if (!font.color.empty())
            tags.Append(L" color=\""sv, font.color, L'"');
        if (!font.size.empty())
            tags.Append(L" size=\""sv, font.size, L'"');
        tags.AppendChar(L'>');
    }
    for (const auto& [isSet, name] : wrappers) {
        if (isSet)
            tags.Append(L'<', name, L'>');
    }
    Write(tags);

    // The builder is reused for the end tags, so the begin tags must be emptied out first.
    tags.Clear();
    // Reversed so that the elements nest: a face with bold and italic opens font, b, i and closes
    // i, b, font.
    for (const auto& [isSet, name] : std::views::reverse(wrappers)) {
        if (isSet)
            tags.Append(L"</"sv, name, L'>');
    }
    if (hasFontElement)
        tags.Append(L"</font>"sv);
    PrependToEndTag(tags);
}

} // namespace folvane
