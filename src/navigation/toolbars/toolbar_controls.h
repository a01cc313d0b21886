#pragma once

#include "navigation/toolbars/item_writer.h"

namespace folvane {

/// Writes the cells of a toolbar's items.
class ToolbarControls : private ToolbarItemWriter {
public:
    ToolbarControls(RendererCore& renderer, std::wstring_view shortPrefix, BrowserType browser,
                    WideStringBuilder& out) noexcept
        : ToolbarItemWriter(renderer, out), m_prefix(shortPrefix), m_browser(browser)
    {
    }

    void RenderControls(IReportObjectCollection& items);

private:
    friend ToolbarItemWriter;

    void RenderItem(IToolbarItem& item, IToolbarGroupBreak& groupBreak);
    void RenderItem(IToolbarItem& item, IToolbarButton& button);
    void RenderItem(IToolbarItem& item, IToolbarLiteral& literal);
    void RenderItem(IToolbarItem& item, IToolbarTextBox& textBox);
    void RenderItem(IToolbarItem& item, IToolbarDropDownMenu& menu);

    void WriteTextButton(IToolbarItem& item, IToolbarButton& button);
    void WriteImageButton(IToolbarItem& item, IToolbarButton& button);
    void WriteButtonImage(IToolbarItem& item, IToolbarButtonInfo& info, const Bstr& image);
    void WriteActionLink(IToolbarItem& item, IToolbarButton& button);
    void WriteTextInput(IToolbarItem& item, IToolbarTextBox& textBox);
    void WriteTitleIfAny(IToolbarItem& item);
    void WriteSelectList(IToolbarItem& item, IToolbarDropDownMenu& menu);
    void WriteSelectAction(IToolbarItem& item, IToolbarDropDownMenu& menu);
    void RenderComboBoxOption(IToolbarMenuOption& option, bool isSelected);
    void WriteCellSize(IToolbarItem& item);

    /// Old browsers show a control only inside a form.
    template <class Content>
    void WriteInOwnForm(IToolbarItem& item, Content&& content);

    bool IsIdentified() const noexcept { return m_browser != BrowserUnidentified; }
    const wchar_t* VerticalAlignment() const noexcept { return IsIdentified() ? L"center" : L"top"; }
    LCID Language() const noexcept { return m_renderer.ProductLCID(); }

    const std::wstring_view m_prefix;
    const BrowserType m_browser;
};

} // namespace folvane
