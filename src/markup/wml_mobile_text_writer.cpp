/*
 * Turns styles into font elements and keeps these nested with the elements around them. Style
 * calls only collect into the stored font, which opening an element clears, as does text written
 * inside one. An opened element hands the closers of its font elements to its end tag, while text
 * closes its own right behind itself. The stacks of tags and font contexts move together and
 * decide which fonts are inherited.
 */
#include "markup/wml_mobile_text_writer.h"

#include "markup/css_values.h"
#include "text/encoders.h"
#include "text/strings.h"

namespace folvane {

namespace {

constexpr std::wstring_view kWmlBr = L"wmlbr";
constexpr std::wstring_view kWmlObj = L"wmlobj";

} // namespace

void WmlMobileTextWriter::Write(std::wstring_view text)
{
    while (!text.empty()) {
        // Each round writes the run before the next forbidden character and skips that one: "ab",
        // NUL, "cd" writes "ab", drops three characters, then writes "cd". The minimum covers a
        // last run with nothing behind it.
        const size_t length = std::ranges::find_if_not(text, IsXmlCharacter) - text.begin();
        HtmlPrintWriter::Write(text.substr(0, length));
        text.remove_prefix(std::min(length + 1, text.size()));
    }
}

void WmlMobileTextWriter::AddStyleAttribute(std::wstring_view name, std::wstring_view value)
{
    if (const std::optional<StyleKey> key = FindStandardStyle(name))
        AddStyleAttributeByKey(*key, value);
}

void WmlMobileTextWriter::AddStyleAttributeByKey(StyleKey key, std::wstring_view value)
{
    // The last size wins, but the flags only add up: a later "normal" does not take italic back.
    if (key == TavirelHtmlTextWriterStyle_FontSize)
        m_storedFont.size = FontSizeToWmlSize(value);
    else if (key == TavirelHtmlTextWriterStyle_FontStyle)
        m_storedFont.italic |= !EqualsIgnoringAsciiCase(value, L"normal");
    else if (key == TavirelHtmlTextWriterStyle_FontWeight)
        m_storedFont.bold |= EqualsIgnoringAsciiCase(value, L"bold");
    else if (key == TavirelHtmlTextWriterStyle_TextDecoration)
        m_storedFont.underline |= EqualsIgnoringAsciiCase(value, L"underline");
}

void WmlMobileTextWriter::OpenElement(const TagInfo& tag)
{
    if (tag.name.empty())
        return;
    // This refers into m_openTags, so nothing may be pushed there before the last use of the name.
    const std::wstring& name = m_openTags.emplace_back(ToLowerAscii(tag.name));
    // Other elements push an empty context, so that both stacks stay equally deep.
    m_fontContexts.push_back(IsOneOf(name, {L"table", L"tr", L"td", kWmlBr}) ? m_storedFont : FontContext());

    WideStringBuilder closers;
    if (IsOneOf(name, {kWmlBr, kWmlObj}))
        PushEndTag({});
    else
        HtmlPrintWriter::OpenElement(tag);
    // The break goes in first: with bold and a size of "big", the closers then run b, br, big,
    // which puts the break inside the size element but behind the bold one.
    if (name == kWmlBr) {
        closers.Append(L"<br/>");
        WriteFontWrappers(m_storedFont, closers);
    }
    WriteInheritedFontWrappers(name, closers);
    PrependToEndTag(closers);
    ClearStored();
}

void WmlMobileTextWriter::RenderEndTag()
{
    HtmlPrintWriter::RenderEndTag();
    if (!m_fontContexts.empty())
        m_fontContexts.pop_back();
    if (!m_openTags.empty())
        m_openTags.pop_back();
}

void WmlMobileTextWriter::RenderText(std::wstring_view text)
{
    WriteInFontWrappers(Join(Encoded{EscapeDollars, text}));
}

void WmlMobileTextWriter::RenderLinkText(std::wstring_view text, const wchar_t* url)
{
    if (!url)
        return RenderText(text);
    // RenderText doubles a "$" in the URL too. The text is not HTML-encoded here, so it must come
    // as markup.
    RenderText(Join(L"<a href=\"", Encoded{HtmlEncode, url}, L"\">", text, L"</a>"));
}

void WmlMobileTextWriter::WriteInFontWrappers(std::wstring_view markup)
{
    WideStringBuilder closers;
    // Outside every element nothing is wrapped, and the stored font stays for what comes next.
    if (!m_openTags.empty()) {
        if (m_openTags.back() == kWmlBr)
            WriteFontWrappers(m_storedFont, closers);
        WriteInheritedFontWrappers(m_openTags.back(), closers);
        ClearStored();
    }
    Write(markup);
    Write(closers);
}

/// The size element's closer goes behind what `closers` holds, the others in front of it.
void WmlMobileTextWriter::WriteFontWrappers(const FontContext& font, WideStringBuilder& closers)
{
    if (!font.size.empty()) {
        WriteFullBeginTag(font.size);
        closers.Append(L"</", font.size, L'>');
    }
    for (const auto& [isSet, name] : {std::pair(font.bold, L"b"), {font.italic, L"i"}, {font.underline, L"u"}}) {
        if (isSet) {
            WriteFullBeginTag(name);
            closers.Insert(0, Join(L"</", name, L'>'));
        }
    }
}

void WmlMobileTextWriter::WriteInheritedFontWrappers(std::wstring_view tag, WideStringBuilder& closers)
{
    if (!IsOneOf(tag, {L"a", L"p", L"td", kWmlBr}))
        return;
    // A builder of its own, since these elements open last and must close first: written straight
    // to `closers`, the size closer would land behind the outer ones.
    WideStringBuilder innerClosers;
    WriteFontWrappers(MergeFontContexts(m_fontContexts), innerClosers);
    closers.Insert(0, innerClosers);
}

void WmlMobileTextWriter::ClearStored()
{
    ClearAttributes();
    m_storedFont = {};
}

} // namespace folvane
