#include "navigation/toolbars/toolbar_controls.h"

#include "com/items.h"

namespace folvane {

namespace {

const wchar_t* EnterKeyTest(BrowserType browser) noexcept
{
    switch (browser) {
    case BrowserUnidentified:
    case BrowserNetscape6:
    case BrowserNetscape7:
    case BrowserMozilla1:
    case BrowserNetscape7_1Up:
    case BrowserMozilla1_4Up:
        return L";if(event.which==13) {";
    default:
        return L"if(event.keyCode==13) {";
    }
}

} // namespace

void ToolbarControls::RenderControls(IReportObjectCollection& items)
{
    NamedStep(L"RenderControls failed", Language(), [&] {
        for (IToolbarItem& item : Items<IToolbarItem>(items)) {
            if (!NamedStep(L"RenderToolbarControl failed", Language(), [&] { return RenderByKind(*this, item); }))
                ThrowHResult(E_POINTER);
        }
        m_out.Append(L"\r\n<td nowrap width=\"100%\"></td>");
    });
}

void ToolbarControls::RenderItem(IToolbarItem& item, IToolbarGroupBreak& groupBreak)
{
    NamedStep(L"RenderSeparatorControl failed", Language(), [&] {
        if (Get(groupBreak, &IToolbarGroupBreak::get_LineBreak))
            m_out.Append(L"<br>");
        else if (const Bstr image = Get(item, &IToolbarItem::get_ImageName); !image.empty())
            m_out.Append(L"<td valign=center><img border=0 src='", ImageUrl(image), L"' ></td>");
        else if (IsIdentified())
            m_out.Append(L"<td nowrap width='", Escaped(Get(item, &IToolbarItem::get_Width)), L"'></td>");
    });
}

void ToolbarControls::RenderItem(IToolbarItem& item, IToolbarButton& button)
{
    NamedStep(L"RenderButtonControl failed", Language(), [&] {
        m_out.Append(L"<td nowrap valign=", VerticalAlignment(), L">\r\n");
        if (IsTrue(Get(button, &IToolbarButton::get_IsTextButton)))
            WriteTextButton(item, button);
        else
            WriteImageButton(item, button);
        m_out.Append(L"</td>\r\n");
    });
}

void ToolbarControls::WriteTextButton(IToolbarItem& item, IToolbarButton& button)
{
    const auto writeEdge = [&](std::wstring_view image) {
        m_out.Append(LR"(<td nowrap valign="bottom" style="cursor:pointer"><img src=")", ImageUrl(image), L"\"></td>");
    };
    const bool isEnabled = IsTrue(Get(button, &IToolbarButton::get_Enabled));
    const Bstr cssClass = Get(item, &IToolbarItem::get_CssClass);
    const Bstr caption = Get(item, &IToolbarItem::get_Caption);

    m_out.Append(L"<table");
    WriteNameAndId(item);
    m_out.Append(LR"( cellpadding="0" cellspacing="0"><tr>)");
    writeEdge(L"left_button.gif");
    m_out.Append(LR"(<td nowrap valign="bottom" style="padding:1px;background-image:url()",
                 ImageUrl(L"middle_button.gif"), L");cursor:pointer\">");
    if (isEnabled) {
        m_out.Append(L"<a onClick=\"");
        WriteActionLink(item, button);
        m_out.Append(L"\">");
    }
    if (cssClass.empty())
        m_out.Append(Escaped(caption));
    else
        m_out.Append(L"<span class=\"", Escaped(cssClass), L"\">", Escaped(caption), L"</span>");
    m_out.Append(isEnabled ? L"</a>" : L"", L"</td>");
    writeEdge(L"right_button.gif");
    m_out.Append(L"</tr></table>");
}

void ToolbarControls::WriteImageButton(IToolbarItem& item, IToolbarButton& button)
{
    const auto info = Require<IToolbarButtonInfo>(button);
    const bool isEnabled = Get(button, &IToolbarButton::get_Enabled);
    if (isEnabled)
        WriteLinkTag(item, *info, [&] { WriteActionLink(item, button); });
    if (const Bstr image = Get(item, &IToolbarItem::get_ImageName); !image.empty())
        WriteButtonImage(item, *info, image);
    else
        WriteCaptionOrName(item);
    if (isEnabled)
        m_out.Append(L"</a>");
}

void ToolbarControls::WriteButtonImage(IToolbarItem& item, IToolbarButtonInfo& info, const Bstr& image)
{
    const Bstr width = Get(item, &IToolbarItem::get_Width);
    const Bstr height = Get(item, &IToolbarItem::get_Height);
    const Bstr altText = Get(info, &IToolbarButtonInfo::get_AltText);

    m_out.Append(L"<img border=0");
    WriteNameAndId(item, L"Image");
    m_out.Append(L" width=", Unquoted(width), L" height=", Unquoted(height));
    // An attribute without a value takes the next one as its value. Behind an empty width that is only the height;
    // here it would be the source, which leaves the image's name outside any quotes.
    if (!width.empty() && height.empty())
        m_out.Append(L"\"\"");
    m_out.Append(L" src='", ImageUrl(image), L"' ");
    WriteAttributeIfAny(L"alt", altText);
    WriteAttributeIfAny(L"title", altText);
    WriteHoverHandlers(info, image);
    m_out.Append(L'>');
}

void ToolbarControls::WriteActionLink(IToolbarItem& item, IToolbarButton& button)
{
    NamedStep(L"WriteActionLink failed", Language(),
              [&] { WriteButtonAction(item, button, Join(L"javascript:", m_prefix)); });
}

void ToolbarControls::RenderItem(IToolbarItem& item, IToolbarLiteral& literal)
{
    NamedStep(L"RenderLabelControl failed", Language(), [&] {
        m_out.Append(L"<td nowrap valign=", VerticalAlignment(), L" align=center");
        WriteCellSize(item);
        m_out.Append(L'>', Get(literal, &IToolbarLiteral::get_Text), L" </td>\r\n");
    });
}

void ToolbarControls::WriteCellSize(IToolbarItem& item)
{
    m_out.Append(L" width=", Unquoted(Get(item, &IToolbarItem::get_Width)), L" height=",
                 Unquoted(Get(item, &IToolbarItem::get_Height)));
}

template <class Content>
void ToolbarControls::WriteInOwnForm(IToolbarItem& item, Content&& content)
{
    if (IsIdentified())
        return content();
    m_out.Append(L"<Form id='Form_", Escaped(Get(item, &IToolbarItem::get_Name)), L"'>\r\n");
    content();
    m_out.Append(L"</Form>");
}

void ToolbarControls::RenderItem(IToolbarItem& item, IToolbarTextBox& textBox)
{
    NamedStep(L"RenderTextBoxControl failed", Language(), [&] {
        m_out.Append(L"<td valign=center>\r\n");
        if (Get(textBox, &IToolbarTextBox::get_MultiLine)) {
            m_out.Append(L"<textarea");
            WriteTitleIfAny(item);
            FinishTextArea(item, textBox);
        } else {
            WriteInOwnForm(item, [&] { WriteTextInput(item, textBox); });
        }
        m_out.Append(L"</td>\r\n");
    });
}

void ToolbarControls::WriteTextInput(IToolbarItem& item, IToolbarTextBox& textBox)
{
    m_out.Append(L"<input type=\"text\"");
    WriteTitleIfAny(item);
    WriteNameAndId(item);
    m_out.Append(L' ');
    WriteAttributeIfAny(L"class", Get(item, &IToolbarItem::get_CssClass));
    if (IsIdentified())
        WriteSizeStyle(item);
    else
        m_out.Append(L"size=4 ");
    m_out.Append(L"onkeypress=\"", EnterKeyTest(m_browser));
    WriteTextBoxAction(item, textBox, m_prefix);
    FinishTextInput(textBox);
}

void ToolbarControls::WriteTitleIfAny(IToolbarItem& item)
{
    if (const Bstr caption = Get(item, &IToolbarItem::get_Caption); !caption.empty())
        m_out.Append(L" title=\"", Escaped(caption), L'"');
}

void ToolbarControls::RenderItem(IToolbarItem& item, IToolbarDropDownMenu& menu)
{
    NamedStep(L"RenderComboBoxControl failed", Language(), [&] {
        m_out.Append(L"<td nowrap");
        WriteCellSize(item);
        m_out.Append(L">\r\n");
        WriteInOwnForm(item, [&] { WriteSelectList(item, menu); });
        m_out.Append(L"</td>\r\n");
    });
}

void ToolbarControls::WriteSelectList(IToolbarItem& item, IToolbarDropDownMenu& menu)
{
    const Bstr name = Get(item, &IToolbarItem::get_Name);
    m_out.Append(L"<select ");
    WriteAttributeIfAny(L"title", Get(item, &IToolbarItem::get_Caption));
    WriteAttributeIfAny(L"class", Get(item, &IToolbarItem::get_CssClass));
    m_out.Append(L"name='", Escaped(name), L"' id='", Escaped(name), L"' onchange=\"");
    WriteSelectAction(item, menu);
    m_out.Append(L"\" language='javascript'>\r\n");

    const auto options = Get(menu, &IToolbarDropDownMenu::get_Options);
    const long selectedIndex = Get(menu, &IToolbarDropDownMenu::get_SelectedIndex);
    const long count = options ? Get(options, &IReportObjectCollection::get_Count) : 0;
    for (long index = 0; index < count; ++index)
        RenderComboBoxOption(*OptionAt(*options, index), index == selectedIndex);
    m_out.Append(L"</select>\r\n");
}

void ToolbarControls::WriteSelectAction(IToolbarItem& item, IToolbarDropDownMenu& menu)
{
    if (Get(menu, &IToolbarDropDownMenu::get_CommandIsScript)) {
        return m_out.Append(Get(menu, &IToolbarDropDownMenu::get_ScriptPrefix), L"this.value",
                            Get(menu, &IToolbarDropDownMenu::get_ScriptSuffix));
    }
    ViewerCommandUrl command = NewCommand(m_prefix);
    AddCommandWord(command, item, ValueEncoding::ScriptInAttribute);
    m_out.Append(command.Add(L"index", L"' + this.selectedIndex + '", ValueEncoding::None).Url());
}

void ToolbarControls::RenderComboBoxOption(IToolbarMenuOption& option, bool isSelected)
{
    m_out.Append(L"<option ", isSelected ? L"selected " : L"", L"value=\"",
                 Encoded{EncodeAttributeValue, Get(option, &IToolbarMenuOption::get_Value)}, L"\">",
                 Encoded{HtmlEncode, Get(option, &IToolbarMenuOption::get_Text)}, L"</option>\r\n");
}

} // namespace folvane
