#include "navigation/toolbars/menu_toolbar_renderer.h"

#include "com/items.h"
#include "navigation/toolbars/script_menu.h"

#include <cfloat>
#include <charconv>

namespace folvane {

namespace {

/// Rounded to one decimal, with a point whatever locale the host has set.
std::wstring WithOneDecimal(double value)
{
    char text[DBL_MAX_10_EXP + sizeof "-0.0"];
    return {text, std::to_chars(text, std::end(text), value, std::chars_format::fixed, 1).ptr};
}

class MenuToolbarItems : private ToolbarItemWriter {
public:
    MenuToolbarItems(RendererCore& renderer, WideStringBuilder& out) noexcept : ToolbarItemWriter(renderer, out) {}

    void RenderItems(const ComPtr<IReportObjectCollection>& items, std::wstring_view alignment);

private:
    friend ToolbarItemWriter;

    void RenderItem(IToolbarItem& item, IToolbarGroupBreak& groupBreak);
    void RenderItem(IToolbarItem& item, IToolbarButton& button);
    void RenderItem(IToolbarItem& item, IToolbarLiteral& literal);
    void RenderItem(IToolbarItem& item, IToolbarTextBox& textBox);
    void RenderItem(IToolbarItem& item, IToolbarDropDownMenu& menu);

    void WriteButtonImage(IToolbarItem& item, IToolbarButtonInfo& info, const Bstr& image);
    void WriteMenuFace(IToolbarItem& item);
};

void MenuToolbarItems::RenderItems(const ComPtr<IReportObjectCollection>& items, std::wstring_view alignment)
{
    for (IToolbarItem& item : Items<IToolbarItem>(items)) {
        m_out.Append(L"<td valign=", Unquoted(alignment.empty() ? L"center" : alignment), L" align=left nowrap>\r\n");
        if (!RenderByKind(*this, item))
            ThrowHResult(E_INVALIDARG);
        m_out.Append(L"</td>\r\n");
    }
}

void MenuToolbarItems::RenderItem(IToolbarItem&, IToolbarGroupBreak& groupBreak)
{
    const bool startsRow = Get(groupBreak, &IToolbarGroupBreak::get_LineBreak);
    m_out.Append(startsRow ? L"</td></tr>\r\n<tr><td>\r\n" : L"&nbsp;&nbsp;&nbsp;&nbsp;\r\n");
}

void MenuToolbarItems::RenderItem(IToolbarItem&, IToolbarLiteral& literal)
{
    m_out.Append(Get(literal, &IToolbarLiteral::get_Text));
}

void MenuToolbarItems::RenderItem(IToolbarItem& item, IToolbarButton& button)
{
    const auto info = Require<IToolbarButtonInfo>(button);
    const bool isEnabled = Get(button, &IToolbarButton::get_Enabled);
    if (isEnabled)
        WriteLinkTag(item, *info, [&] { WriteButtonAction(item, button, m_renderer.Properties().commandPrefix); });
    if (const Bstr image = Get(item, &IToolbarItem::get_ImageName); !image.empty())
        WriteButtonImage(item, *info, image);
    else
        WriteCaptionOrName(item);
    if (isEnabled)
        m_out.Append(L"</a>\r\n");
}

void MenuToolbarItems::WriteButtonImage(IToolbarItem& item, IToolbarButtonInfo& info, const Bstr& image)
{
    m_out.Append(L"<img");
    WriteNameAndId(item, L"Image");
    m_out.Append(L" src=\"", ImageUrl(image), L"\" width=\"", Escaped(Get(item, &IToolbarItem::get_Width)),
                 L"\" height=\"", Escaped(Get(item, &IToolbarItem::get_Height)), L"\" ");
    WriteAttributeIfAny(L"alt", Get(info, &IToolbarButtonInfo::get_AltText));
    WriteHoverHandlers(info, image);
    m_out.Append(L'>');
}

void MenuToolbarItems::RenderItem(IToolbarItem& item, IToolbarTextBox& textBox)
{
    if (Get(textBox, &IToolbarTextBox::get_MultiLine)) {
        m_out.Append(L"<textarea");
        FinishTextArea(item, textBox);
    } else {
        m_out.Append(L"<input type=\"text\"");
        WriteNameAndId(item);
        m_out.Append(L' ');
        WriteSizeStyle(item);
        m_out.Append(L"onKeyPress=\"if(event.keyCode==13) {");
        WriteTextBoxAction(item, textBox, m_renderer.Properties().commandPrefix);
        FinishTextInput(textBox);
    }
    m_out.Append(L"\r\n");
}

void MenuToolbarItems::RenderItem(IToolbarItem& item, IToolbarDropDownMenu& menu)
{
    ScriptMenu script(m_renderer, item, menu, m_out);
    m_out.Append(L"<div style=\"position:absolute;z-index:400\">");
    script.WriteLoader();
    m_out.Append(L"</td><td>\r\n<a onMouseOut=\"FW_startTimeout();\" onMouseOver=\"window.FW_showMenu(window.",
                 script.Variable(), L", ", WithOneDecimal(Get(menu, &IToolbarDropDownMenu::get_MenuLeft)), L", ",
                 WithOneDecimal(Get(menu, &IToolbarDropDownMenu::get_MenuTop)), L")\">");
    WriteMenuFace(item);
    m_out.Append(L"</a>\r\n</div>\r\n");
}

void MenuToolbarItems::WriteMenuFace(IToolbarItem& item)
{
    if (const Bstr image = Get(item, &IToolbarItem::get_ImageName); !image.empty()) {
        return m_out.Append(L"<img name=\"", Escaped(Get(item, &IToolbarItem::get_Name)), L"Image\" src=\"",
                            ImageUrl(image), L"\">");
    }
    m_out.Append(L"<span>");
    WriteCaptionOrName(item);
    m_out.Append(L"</span>");
}

} // namespace

Bstr CMenuToolbarRenderer::RenderToolbar(IToolbarContent& toolbar)
{
    const Bstr cssClass = Get(toolbar, &IToolbarContent::get_CssClass);
    const Bstr alignment = Get(toolbar, &IToolbarContent::get_VerticalAlignment);
    const auto valign = Join(alignment.empty() ? L"" : L" valign=", Unquoted(alignment));

    WideStringBuilder out(L"<table class=\"", Escaped(cssClass), L'"', valign, L" cellspacing=0 cellpadding=0>\r\n");
    out.Append(L"<tr", valign, L">\r\n<td></td>\r\n");
    MenuToolbarItems(*this, out).RenderItems(Get(toolbar, &IToolbarContent::get_Items), alignment);
    out.Append(L"</tr>\r\n</table>\r\n");
    return Bstr(out);
}

} // namespace folvane
