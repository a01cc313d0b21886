#include "navigation/toolbars/script_menu.h"

#include <algorithm>

namespace folvane {

namespace {

bool IsDecimalNumber(std::wstring_view text) noexcept
{
    if (text.starts_with(L'-'))
        text.remove_prefix(1);
    const auto digits = std::ranges::count_if(text, [](wchar_t ch) { return ch >= L'0' && ch <= L'9'; });
    const auto points = std::ranges::count(text, L'.');
    return digits > 0 && points <= 1 && digits + points == std::ssize(text);
}

/// A width or height as an argument. Anything but a number becomes a string: bare, it would run as script or, like
/// "90px" and the empty text, be a syntax error that takes the menu with it.
void EncodeSizeArgument(std::wstring_view size, WideStringBuilder& out)
{
    if (IsDecimalNumber(size))
        out.Append(size);
    else
        out.Append(L'"', Encoded{EncodeScriptString, size}, L'"');
}

} // namespace

ScriptMenu::ScriptMenu(RendererCore& renderer, IToolbarItem& item, IToolbarDropDownMenu& menu, WideStringBuilder& out)
    : ToolbarItemWriter(renderer, out), m_item(item), m_menu(menu),
      m_number(Get(menu, &IToolbarDropDownMenu::get_MenuNumber)), m_variable(L"menu", m_number),
      m_options(Get(menu, &IToolbarDropDownMenu::get_Options)),
      m_optionCount(m_options ? Get(m_options, &IReportObjectCollection::get_Count) : 0)
{
}

void ScriptMenu::WriteLoader()
{
    m_out.Append(L"<span id=\"", m_variable, L"Container\"></span>\r\n<script language=\"JavaScript\"> \r\n<!-- \r\n");
    m_out.Append(L"function loadMenu", m_number, L"() {\r\n    if( window.", m_variable, L" ) return; \r\n");

    const long itemsPerSubmenu = Get(m_menu, &IToolbarDropDownMenu::get_ItemsPerSubmenu);
    if (itemsPerSubmenu > 0 && itemsPerSubmenu < m_optionCount)
        WriteGroupedMenu(itemsPerSubmenu);
    else
        WriteFlatMenu();

    m_out.Append(L"    window.", m_variable, L".writeMenus( document.getElementById('", m_variable,
                 L"Container') );\r\n}\r\n//-->\r\n</script>\r\n");
    m_out.Append(L"<script language=\"JavaScript\">loadMenu", m_number, L"();</script>\r\n");
}

void ScriptMenu::WriteFlatMenu()
{
    WriteMenuDeclaration(m_variable, Get(m_item, &IToolbarItem::get_Name));
    for (long index = 0; index < m_optionCount; ++index) {
        const Bstr text = OptionText(index);
        if (!text.Get())
            ThrowHResult(E_INVALIDARG);
        WriteOption(m_variable, index, text);
    }
    WriteHideOnMouseOut(m_variable);
}

void ScriptMenu::WriteGroupedMenu(long itemsPerSubmenu)
{
    const long submenuCount = (m_optionCount - 1) / itemsPerSubmenu + 1;
    for (long submenu = 0; submenu < submenuCount; ++submenu) {
        const auto variable = Join(m_variable, L'_', submenu);
        const long first = submenu * itemsPerSubmenu;
        const long end = first + std::min(itemsPerSubmenu, m_optionCount - first);
        WriteMenuDeclaration(variable, Join(first, L" - ", end));
        for (long index = first; index < end; ++index)
            WriteOption(variable, index, OptionText(index));
        WriteHideOnMouseOut(variable);
    }

    WriteMenuDeclaration(m_variable, Get(m_item, &IToolbarItem::get_Name));
    for (long submenu = 0; submenu < submenuCount; ++submenu)
        WriteMenuItem(m_variable, Join(m_variable, L'_', submenu), L"");
    WriteHideOnMouseOut(m_variable);
    m_out.Append(m_variable, L".childMenuIcon=\"", ImageUrl(L"mblackarrow.gif"), L"\";\r\n");
}

void ScriptMenu::WriteMenuDeclaration(std::wstring_view variable, std::wstring_view label)
{
    m_out.Append(L"    window.", variable, L" = new Menu( \"", Encoded{EncodeScriptString, label}, L"\", ",
                 Encoded{EncodeSizeArgument, Get(m_item, &IToolbarItem::get_Width)}, L", ",
                 Encoded{EncodeSizeArgument, Get(m_item, &IToolbarItem::get_Height)},
                 LR"(, "Arial, verdana, Helvetica, sans-serif", 11, "#000000", "#ffffff", "#ffffff", "#000000" );)",
                 L"\r\n");
}

void ScriptMenu::WriteOption(std::wstring_view variable, long index, const Bstr& text)
{
    const auto escapedText = Join(Encoded{EncodeScriptString, text});
    WriteMenuItem(variable, Join(L'"', escapedText, L'"'), BuildMenuAction(index, escapedText));
}

void ScriptMenu::WriteMenuItem(std::wstring_view variable, std::wstring_view entry, std::wstring_view action)
{
    m_out.Append(L"    ", variable, L".addMenuItem( ", entry, L", \"", action, L"\"); \r\n");
}

void ScriptMenu::WriteHideOnMouseOut(std::wstring_view variable)
{
    m_out.Append(variable, L".hideOnMouseOut=true;\r\n");
}

/// An action is script inside a script string, so the text of a string within it is escaped twice.
WideStringBuilder ScriptMenu::BuildMenuAction(long index, std::wstring_view escapedText) const
{
    if (Get(m_menu, &IToolbarDropDownMenu::get_CommandIsScript)) {
        return Join(Get(m_menu, &IToolbarDropDownMenu::get_ScriptPrefix), Encoded{EncodeScriptString, escapedText},
                    Get(m_menu, &IToolbarDropDownMenu::get_ScriptSuffix));
    }
    ViewerCommandUrl command = NewCommand(m_renderer.Properties().commandPrefix);
    AddCommandWord(command, m_item, ValueEncoding::ScriptInBlock);
    return command.Add(L"index", NumberText(index), ValueEncoding::None).Url();
}

Bstr ScriptMenu::OptionText(long index) const
{
    return Get(OptionAt(*m_options, index), &IToolbarMenuOption::get_Text);
}

} // namespace folvane
