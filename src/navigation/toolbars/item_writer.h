#pragma once

#include "framework/viewer_command_url.h"
#include "text/encoders.h"

#include <engine.h>

namespace folvane {

/// Engine text as element text or in a quoted attribute.
inline Encoded Escaped(std::wstring_view text) noexcept
{
    return {EscapeHtmlSingleQuoted, text};
}

/// Engine text in an attribute without quotes.
inline Encoded Unquoted(std::wstring_view text) noexcept
{
    return {EscapeHtmlUnquoted, text};
}

/// Engine text as the value of a declaration in a style attribute.
inline Encoded InStyle(std::wstring_view text) noexcept
{
    return {EncodeCssValue, text};
}

/// Raises for a missing option: leaving it out would shift the indexes that are sent to the host.
ComPtr<IToolbarMenuOption> OptionAt(IReportObjectCollection& options, long index);

/// The pieces of item markup that both toolbars have in common.
class ToolbarItemWriter {
protected:
    ToolbarItemWriter(RendererCore& renderer, WideStringBuilder& out) noexcept : m_renderer(renderer), m_out(out) {}

    /// Passes the item to the `RenderItem` of `writer` for its kind. False when it lacks that kind's interface.
    template <class Writer>
    static bool RenderByKind(Writer& writer, IToolbarItem& item)
    {
        const auto render = [&](const auto& asKind) {
            if (asKind)
                writer.RenderItem(item, *asKind);
            return bool(asKind);
        };
        switch (Get(item, &IToolbarItem::get_Kind)) {
        case ToolbarItemKind_GroupBreak:
            return render(Query<IToolbarGroupBreak>(item));
        case ToolbarItemKind_Button:
            return render(Query<IToolbarButton>(item));
        case ToolbarItemKind_Literal:
            return render(Query<IToolbarLiteral>(item));
        case ToolbarItemKind_TextBox:
            return render(Query<IToolbarTextBox>(item));
        case ToolbarItemKind_DropDownMenu:
            return render(Query<IToolbarDropDownMenu>(item));
        default:
            return true;
        }
    }

    /// The toolbars' commands are the same for every browser.
    ViewerCommandUrl NewCommand(std::wstring_view prefix) const noexcept;
    /// A command is written as script, whatever its prefix, unless it `isAddress`.
    static void AddCommandWord(ViewerCommandUrl& command, IToolbarItem& item, ValueEncoding encoding,
                               bool isAddress = false);

    void WriteButtonAction(IToolbarItem& item, IToolbarButton& button, std::wstring_view prefix);
    void WriteTextBoxAction(IToolbarItem& item, IToolbarTextBox& textBox, std::wstring_view prefix);

    /// ` name="x" id="x"`, with `ending` behind the name.
    void WriteNameAndId(IToolbarItem& item, std::wstring_view ending = {});
    /// `name="value" `, or nothing for an empty value.
    void WriteAttributeIfAny(std::wstring_view name, const Bstr& value);
    void WriteSizeStyle(IToolbarItem& item);
    void WriteCaptionOrName(IToolbarItem& item);
    /// What follows a text area's title, up to its end tag.
    void FinishTextArea(IToolbarItem& item, IToolbarTextBox& textBox);
    /// What follows the script of a text input's key handler, up to the end of the tag.
    void FinishTextInput(IToolbarTextBox& textBox);
    /// The begin tag of a button's link.
    template <class WriteAction>
    void WriteLinkTag(IToolbarItem& item, IToolbarButtonInfo& info, WriteAction&& writeAction)
    {
        m_out.Append(L"<a");
        WriteNameAndId(item);
        m_out.Append(L" href=\"");
        writeAction();
        m_out.Append(L"\" ");
        WriteAttributeIfAny(L"target", Get(info, &IToolbarButtonInfo::get_Target));
        m_out.Append(L'>');
    }
    void WriteHoverHandlers(IToolbarButtonInfo& info, std::wstring_view image);

    WideStringBuilder ImageUrl(std::wstring_view image) const;

    RendererCore& m_renderer;
    WideStringBuilder& m_out;
};

} // namespace folvane
