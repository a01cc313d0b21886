#pragma once

#include "markup/font_context.h"
#include "markup/html_print_writer.h"

namespace folvane {

/// For HTML 3.2 and cHTML, which have no style attribute: styles become attributes and font elements, or
/// are dropped, and a div becomes a table of one cell.
class Html32PrintWriter : public HtmlPrintWriter {
public:
    explicit Html32PrintWriter(TextWriter& inner);

    void AddAttribute(std::wstring_view name, std::wstring_view value, bool encode) override;
    void AddStyleAttribute(std::wstring_view name, std::wstring_view value) override;
    void AddStyleAttributeByKey(StyleKey key, std::wstring_view value) override;
    bool KeepsOtherStyles() const noexcept final { return false; }
    void RenderEndTag() override;

protected:
    void OpenElement(const TagInfo& tag) override;

private:
    struct StoredStyles {
        std::wstring backgroundColor;
        std::wstring backgroundImage;
        std::wstring borderColor;
        std::wstring borderWidth;
        std::wstring width;
        std::wstring height;
        std::wstring align;
        FontContext font;
        /// Whether anything is stored since the last `Clear`; most elements have nothing.
        bool isSet = false;

        /// Keeps the room of the texts, so that storing allocates nothing once a page is under way.
        void Clear() noexcept;
    };

    void StoreStyle(StyleKey key, std::wstring_view value);
    void ApplyStylesAsAttributes(unsigned traits);
    void OpenDivAsTable();
    void WriteFontWrappers(const FontContextView& font);
    std::span<const FontContext> OpenFontContexts() const noexcept { return {m_fontContexts.data(), m_openCount}; }

    StoredStyles m_stored;
    /// One entry for each open element, in the first `m_openCount`. Those behind are kept for their room.
    std::vector<FontContext> m_fontContexts;
    size_t m_openCount = 0;
};

} // namespace folvane
