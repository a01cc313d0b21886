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

        /// Much cheaper than assigning an empty one, and every element does it.
        void Clear() noexcept;
    };

    void StoreStyle(StyleKey key, std::wstring_view value);
    void ApplyStylesAsAttributes(unsigned traits);
    void OpenDivAsTable();
    void WriteFontWrappers(const FontContext& font);
    void OpenWrapper(std::wstring_view name);

    StoredStyles m_stored;
    /// One entry for each open element.
    std::vector<FontContext> m_fontContexts;
};

} // namespace folvane
