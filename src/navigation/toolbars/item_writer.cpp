#include "navigation/toolbars/item_writer.h"

namespace folvane {

ComPtr<IToolbarMenuOption> OptionAt(IReportObjectCollection& options, long index)
{
    return Require<IToolbarMenuOption>(Get(options, &IReportObjectCollection::get_Item, index));
}

ViewerCommandUrl ToolbarItemWriter::NewCommand(std::wstring_view prefix) const noexcept
{
    return {prefix, m_renderer.Properties().commandSuffix, BrowserUnidentified};
}

void ToolbarItemWriter::AddCommandWord(ViewerCommandUrl& command, IToolbarItem& item, ValueEncoding encoding,
                                       bool isAddress)
{
    // A URL as the prefix opens no script string, so the word "0:0};f();//" would be run.
    const bool standsBare = !isAddress && command.Prefix().find_first_of(L"('\"") == std::wstring_view::npos;
    const Bstr word = Get(item, &IToolbarItem::get_Command);
    command.Add(L"tb", standsBare ? Join(Encoded{EncodeScriptPunctuation, word}) : Join(word), encoding);
}

void ToolbarItemWriter::WriteButtonAction(IToolbarItem& item, IToolbarButton& button, std::wstring_view prefix)
{
    if (Get(button, &IToolbarButton::get_CommandIsScript))
        return m_out.Append(Get(item, &IToolbarItem::get_Command));

    ViewerCommandUrl command = NewCommand(prefix);
    AddCommandWord(command, item, ValueEncoding::ScriptInAttribute, !IsScriptLink(prefix));
    if (const auto textBox = Get(button, &IToolbarButton::get_TextBox)) {
        WideStringBuilder typedText(L"' + document.getElementById('");
        command.AppendValue(Get(Require<IToolbarItem>(textBox), &IToolbarItem::get_Name),
                            ValueEncoding::ScriptInAttribute, typedText);
        command.Add(L"text", Join(typedText, L"').value + '"), ValueEncoding::None);
    } else {
        const Bstr text = Get(Require<IToolbarButtonInfo>(button), &IToolbarButtonInfo::get_CommandText);
        if (!text.empty())
            command.Add(L"text", text, ValueEncoding::ScriptInAttribute);
    }
    m_out.Append(command.Url());
}

void ToolbarItemWriter::WriteTextBoxAction(IToolbarItem& item, IToolbarTextBox& textBox, std::wstring_view prefix)
{
    if (Get(textBox, &IToolbarTextBox::get_CommandIsScript))
        return m_out.Append(Get(item, &IToolbarItem::get_Command));

    ViewerCommandUrl command = NewCommand(prefix);
    AddCommandWord(command, item, ValueEncoding::ScriptInAttribute);
    m_out.Append(command.Add(L"text", L"' + this.value + '", ValueEncoding::None).Url());
}

void ToolbarItemWriter::WriteNameAndId(IToolbarItem& item, std::wstring_view ending)
{
    // A browser reads a bare carriage return as a line feed, and a button would no longer find its text box.
    const std::wstring name = ReplaceAll(Join(Escaped(Get(item, &IToolbarItem::get_Name))), L"\r", L"&#13;");
    m_out.Append(L" name=\"", name, ending, L"\" id=\"", name, ending, L'"');
}

void ToolbarItemWriter::WriteAttributeIfAny(std::wstring_view name, const Bstr& value)
{
    if (!value.empty())
        m_out.Append(name, L"=\"", Escaped(value), L"\" ");
}

void ToolbarItemWriter::WriteSizeStyle(IToolbarItem& item)
{
    m_out.Append(L"style=\"width:", InStyle(Get(item, &IToolbarItem::get_Width)), L";height:",
                 InStyle(Get(item, &IToolbarItem::get_Height)), L";\" ");
}

void ToolbarItemWriter::WriteCaptionOrName(IToolbarItem& item)
{
    const Bstr caption = Get(item, &IToolbarItem::get_Caption);
    m_out.Append(Escaped(caption.empty() ? Get(item, &IToolbarItem::get_Name) : caption));
}

void ToolbarItemWriter::FinishTextArea(IToolbarItem& item, IToolbarTextBox& textBox)
{
    WriteNameAndId(item);
    m_out.Append(L' ');
    WriteSizeStyle(item);
    m_out.Append(L"WRAP>", Escaped(Get(textBox, &IToolbarTextBox::get_Text)), L"</textarea>");
}

void ToolbarItemWriter::FinishTextInput(IToolbarTextBox& textBox)
{
    m_out.Append(L"}\" ");
    if (const Bstr text = Get(textBox, &IToolbarTextBox::get_Text); !text.empty())
        m_out.Append(L"value='", Escaped(text), L'\'');
    m_out.Append(L'>');
}

void ToolbarItemWriter::WriteHoverHandlers(IToolbarButtonInfo& info, std::wstring_view image)
{
    const Bstr hoverImage = Get(info, &IToolbarButtonInfo::get_MouseOverImageName);
    if (hoverImage.empty())
        return;
    const auto inScript = [&](std::wstring_view name) { return ImageUrl(Join(Encoded{EncodeLinkScriptString, name})); };
    m_out.Append(L"onMouseOver=\"this.src='", inScript(hoverImage), L"'\" onMouseOut=\"this.src='", inScript(image),
                 L"'\" ");
}

WideStringBuilder ToolbarItemWriter::ImageUrl(std::wstring_view image) const
{
    return Join(m_renderer.Properties().imagePrefix, Escaped(image), m_renderer.Properties().imageSuffix);
}

} // namespace folvane
