#pragma once

#include "markup/text_writer.h"
#include "markup/writer_keys.h"

#include <vector>

namespace folvane {

/// Writes tags with the attributes and styles added before them, and remembers how each is closed.
class HtmlPrintWriter : public TextWriter {
public:
    explicit HtmlPrintWriter(TextWriter& inner);

    void Write(std::wstring_view text) override { m_inner.Write(text); }
    void WriteLine() final { m_inner.WriteLine(); }

    // These wait for the next `RenderBeginTag`. Keys are standard keys.
    virtual void AddAttribute(std::wstring_view name, std::wstring_view value, bool encode);
    void AddAttributeByKey(AttributeKey key, std::wstring_view value);
    virtual void AddStyleAttribute(std::wstring_view name, std::wstring_view value);
    virtual void AddStyleAttributeByKey(StyleKey key, std::wstring_view value);
    /// Whether a style that is not standard survives `AddStyleAttribute`. When none does, the front end need not
    /// work out the values of extended styles at all.
    virtual bool KeepsOtherStyles() const noexcept { return true; }

    virtual void RenderBeginTag(std::wstring_view name);
    virtual void RenderBeginTagByKey(TagKey key);
    /// Closes the innermost open element, if there is one.
    virtual void RenderEndTag();

    virtual void RenderText(std::wstring_view text) { Write(text); }
    virtual void RenderLinkText(std::wstring_view text, const wchar_t* /*url*/) { Write(text); }

    // These write at once, without encoding, and leave what is waiting alone.
    void WriteBeginTag(std::wstring_view name) { Write(Join(L'<', name)); }
    void WriteFullBeginTag(std::wstring_view name) { Write(Join(L'<', name, L'>')); }
    void WriteEndTag(std::wstring_view name) { Write(Join(L"</", name, L'>')); }
    void WriteAttribute(std::wstring_view name, std::wstring_view value)
    {
        Write(Join(L' ', name, L"=\"", value, L'"'));
    }
    void WriteStyleAttribute(std::wstring_view name, std::wstring_view value) { Write(Join(name, L':', value, L';')); }

protected:
    /// Writes the begin tag with what is waiting, and pushes its end text.
    virtual void OpenElement(const TagInfo& tag);
    void PushEndTag(std::wstring_view text);
    /// Makes the innermost element write `text` first when it is closed.
    void PrependToEndTag(std::wstring_view text);
    void ClearAttributes() noexcept;

private:
    TextWriter& m_inner;
    WideStringBuilder m_attributes;
    WideStringBuilder m_styles;
    // The end texts of the open elements stand one after another, so opening an element allocates nothing.
    WideStringBuilder m_endTexts;
    std::vector<size_t> m_endTextStarts;
};

} // namespace folvane
