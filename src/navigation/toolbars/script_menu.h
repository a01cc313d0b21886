#pragma once

#include "navigation/toolbars/item_writer.h"

namespace folvane {

/// Writes the script that builds one drop-down menu with the host's `Menu` class.
class ScriptMenu : private ToolbarItemWriter {
public:
    ScriptMenu(RendererCore& renderer, IToolbarItem& item, IToolbarDropDownMenu& menu, WideStringBuilder& out);

    /// The property of `window` that holds the menu.
    std::wstring_view Variable() const noexcept { return m_variable; }

    /// The menu's container, the function that fills it, and the call of that function.
    void WriteLoader();

private:
    void WriteFlatMenu();
    void WriteGroupedMenu(long itemsPerSubmenu);
    void WriteMenuDeclaration(std::wstring_view variable, std::wstring_view label);
    void WriteOption(std::wstring_view variable, long index, const Bstr& text);
    void WriteMenuItem(std::wstring_view variable, std::wstring_view entry, std::wstring_view action);
    void WriteHideOnMouseOut(std::wstring_view variable);
    WideStringBuilder BuildMenuAction(long index, std::wstring_view escapedText) const;
    Bstr OptionText(long index) const;

    IToolbarItem& m_item;
    IToolbarDropDownMenu& m_menu;
    const long m_number;
    const WideStringBuilder m_variable;
    const ComPtr<IReportObjectCollection> m_options;
    const long m_optionCount;
};

} // namespace folvane
