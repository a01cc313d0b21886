#pragma once

#include "markup/font_context.h"
#include "markup/html_print_writer.h"

namespace folvane {

constexpr bool IsXmlCharacter(wchar_t ch) noexcept
{
    return (ch >= L' ' && ch < 0xFFFE) || ch == L'\t' || ch == L'\r' || ch == L'\n';
}

/// For WML: of all styles only size, bold, italic and underline survive, as elements, and "$" is doubled in
/// text. The pseudo tag "wmlbr" ends its content with a line break; "wmlobj" writes nothing.
class WmlMobileTextWriter : public HtmlPrintWriter {
public:
    using HtmlPrintWriter::HtmlPrintWriter;

    /// Leaves out the characters that XML forbids: one of them in a field would make a phone refuse the deck.
    void Write(std::wstring_view text) override;
    void AddStyleAttribute(std::wstring_view name, std::wstring_view value) override;
    void AddStyleAttributeByKey(StyleKey key, std::wstring_view value) override;
    bool KeepsOtherStyles() const noexcept final { return false; }
    void RenderEndTag() override;
    void RenderText(std::wstring_view text) override;
    void RenderLinkText(std::wstring_view text, const wchar_t* url) override;

protected:
    void OpenElement(const TagInfo& tag) override;

private:
    void WriteInFontWrappers(std::wstring_view markup);
    void WriteFontWrappers(const FontContext& font, WideStringBuilder& closers);
    void WriteInheritedFontWrappers(std::wstring_view tag, WideStringBuilder& closers);
    void ClearStored();

    FontContext m_storedFont;
    // One entry in each for each open element.
    std::vector<FontContext> m_fontContexts;
    std::vector<std::wstring> m_openTags;
};

} // namespace folvane
