/*
 * Turns plain toolbar specs into COM objects that are read through property getters. Each factory
 * function at the end moves its specs into a new object, and the getters answer from what that
 * object then holds. ItemBase serves the properties that all kinds of item share, and the derived
 * classes add those of their own interfaces. Items are made first and gathered in a ToolbarSpec,
 * from which MakeToolbar builds the object that hands them out as a collection.
 */
#include "engine/toolbar.h"

#include "engine/base/engine_object.h"
#include "engine/collection.h"

namespace folvane::sample {
namespace {

// kKind is the kind answered by default. The getters that Interfaces add to the common ones are
// left to the derived class, which can't be created while one is missing. get_CommandIsScript does
// not say override because some kinds have no such getter to override, and the word would stop
// them from compiling.
template <ToolbarItemKind kKind, class... Interfaces>
class ItemBase : public EngineObject<IToolbarItem, Interfaces...> {
public:
    explicit ItemBase(ToolbarItemSpec item) : m_item(std::move(item)) {}

    STDMETHODIMP get_Kind(ToolbarItemKind* out) override
    {
        // A kind in the spec wins over the class's own. A button whose spec holds
        // ToolbarItemKind_Literal answers that, yet still offers IToolbarButton; with no kind in
        // the spec it answers ToolbarItemKind_Button.
        return this->Answer(out, static_cast<ToolbarItemKind>(m_item.kind.value_or(kKind)));
    }
    // The base class depends on the template parameters, so Answer has to be called through this.
    // The derived classes have a fixed base and can call it plainly.
    STDMETHODIMP get_Name(BSTR* out) override { return this->Answer(out, m_item.name); }
    STDMETHODIMP get_Command(BSTR* out) override { return this->Answer(out, m_item.command); }
    STDMETHODIMP get_Caption(BSTR* out) override { return this->Answer(out, m_item.caption); }
    STDMETHODIMP get_ImageName(BSTR* out) override { return this->Answer(out, m_item.image); }
    STDMETHODIMP get_Width(BSTR* out) override { return this->Answer(out, m_item.width); }
    STDMETHODIMP get_Height(BSTR* out) override { return this->Answer(out, m_item.height); }
    STDMETHODIMP get_CssClass(BSTR* out) override { return this->Answer(out, m_item.cssClass); }

    // Overrides for the kinds that send commands.
    STDMETHODIMP get_CommandIsScript(VARIANT_BOOL* out) { return this->Answer(out, m_item.commandIsScript); }

private:
    ToolbarItemSpec m_item;
};

class BreakItem final : public ItemBase<ToolbarItemKind_GroupBreak, IToolbarGroupBreak> {
public:
    BreakItem(ToolbarItemSpec item, Flag lineBreak) : ItemBase(std::move(item)), m_lineBreak(lineBreak) {}

    STDMETHODIMP get_LineBreak(VARIANT_BOOL* out) override { return Answer(out, m_lineBreak); }

private:
    // Kept as a Flag, so that a value from Flag::Raw, such as 1, is not turned into VARIANT_TRUE
    // here.
    Flag m_lineBreak;
};

class ButtonItem final : public ItemBase<ToolbarItemKind_Button, IToolbarButton, IToolbarButtonInfo> {
public:
    // The spec holds the text box as a general item, so its IToolbarTextBox is queried once here
    // and kept for get_TextBox. The query reads m_button because the parameter has been moved from
    // by then.
    ButtonItem(ToolbarItemSpec item, ToolbarButtonSpec button)
        : ItemBase(std::move(item)), m_button(std::move(button)), m_textBox(Query<IToolbarTextBox>(m_button.textBox))
    {
    }

    STDMETHODIMP get_Enabled(VARIANT_BOOL* out) override { return Answer(out, m_button.enabled); }
    STDMETHODIMP get_TextBox(IToolbarTextBox** out) override { return Answer(out, m_textBox); }
    STDMETHODIMP get_IsTextButton(VARIANT_BOOL* out) override { return Answer(out, m_button.isTextButton); }

    STDMETHODIMP get_MouseOverImageName(BSTR* out) override { return Answer(out, m_button.hoverImage); }
    STDMETHODIMP get_Target(BSTR* out) override { return Answer(out, m_button.target); }
    STDMETHODIMP get_CommandText(BSTR* out) override { return Answer(out, m_button.commandText); }
    STDMETHODIMP get_AltText(BSTR* out) override { return Answer(out, m_button.altText); }

private:
    // Has to stay above m_textBox: members are initialised in the order of their declaration, and
    // m_textBox is made from this one.
    ToolbarButtonSpec m_button;
    ComPtr<IToolbarTextBox> m_textBox;
};

class LiteralItem final : public ItemBase<ToolbarItemKind_Literal, IToolbarLiteral> {
public:
    LiteralItem(ToolbarItemSpec item, std::wstring markup) : ItemBase(std::move(item)), m_markup(std::move(markup)) {}

    // The markup is not escaped here.
    STDMETHODIMP get_Text(BSTR* out) override { return Answer(out, m_markup); }

private:
    std::wstring m_markup;
};

// Can stand in a toolbar by itself or be the textBox of a button, since it offers the interface
// that ButtonItem queries for.
class TextBoxItem final : public ItemBase<ToolbarItemKind_TextBox, IToolbarTextBox> {
public:
    TextBoxItem(ToolbarItemSpec item, ToolbarTextBoxSpec box) : ItemBase(std::move(item)), m_box(std::move(box)) {}

    STDMETHODIMP get_Text(BSTR* out) override { return Answer(out, m_box.text); }
    STDMETHODIMP get_MultiLine(VARIANT_BOOL* out) override { return Answer(out, m_box.multiLine); }

private:
    ToolbarTextBoxSpec m_box;
};

// Not a toolbar item, so it has no kind and none of the common properties. MenuItem wraps its
// options in these.
class OptionObject final : public EngineObject<IToolbarMenuOption> {
public:
    explicit OptionObject(ToolbarOptionSpec option) : m_option(std::move(option)) {}

    STDMETHODIMP get_Text(BSTR* out) override { return Answer(out, m_option.text); }
    STDMETHODIMP get_Value(BSTR* out) override { return Answer(out, m_option.value); }

private:
    ToolbarOptionSpec m_option;
};

class MenuItem final : public ItemBase<ToolbarItemKind_DropDownMenu, IToolbarDropDownMenu> {
public:
    // CollectionOf gets a factory that makes an OptionObject from an option spec. With const
    // ToolbarOptionSpec& as its argument type, the factory copies each spec and leaves
    // m_menu.options intact.
    MenuItem(ToolbarItemSpec item, ToolbarMenuSpec menu)
        : ItemBase(std::move(item)), m_menu(std::move(menu)),
          m_options(CollectionOf(m_menu.options, NewObject<OptionObject, const ToolbarOptionSpec&>))
    {
    }

    STDMETHODIMP get_ScriptPrefix(BSTR* out) override { return Answer(out, m_menu.scriptPrefix); }
    STDMETHODIMP get_ScriptSuffix(BSTR* out) override { return Answer(out, m_menu.scriptSuffix); }
    STDMETHODIMP get_Options(IReportObjectCollection** out) override { return Answer(out, m_options); }
    // Not compared with the number of options: a menu without options still answers the default 0.
    STDMETHODIMP get_SelectedIndex(long* out) override { return Answer(out, m_menu.selectedIndex); }
    STDMETHODIMP get_ItemsPerSubmenu(long* out) override { return Answer(out, m_menu.itemsPerSubmenu); }
    STDMETHODIMP get_MenuNumber(long* out) override { return Answer(out, m_menu.number); }
    STDMETHODIMP get_MenuLeft(double* out) override { return Answer(out, m_menu.left); }
    STDMETHODIMP get_MenuTop(double* out) override { return Answer(out, m_menu.top); }

private:
    // Declared before m_options, which is built from its options.
    ToolbarMenuSpec m_menu;
    ComPtr<IReportObjectCollection> m_options;
};

class ToolbarObject final : public EngineObject<IToolbarContent> {
public:
    // The items are COM objects already, so no factory is passed as in MenuItem. The collection is
    // built from m_toolbar, which therefore has to be declared first.
    explicit ToolbarObject(ToolbarSpec toolbar) : m_toolbar(std::move(toolbar)), m_items(CollectionOf(m_toolbar.items))
    {
    }

    STDMETHODIMP get_Name(BSTR* out) override { return Answer(out, m_toolbar.name); }
    STDMETHODIMP get_Left(BSTR* out) override { return Answer(out, m_toolbar.left); }
    STDMETHODIMP get_Top(BSTR* out) override { return Answer(out, m_toolbar.top); }
    STDMETHODIMP get_Height(BSTR* out) override { return Answer(out, m_toolbar.height); }
    STDMETHODIMP get_CssClass(BSTR* out) override { return Answer(out, m_toolbar.cssClass); }
    STDMETHODIMP get_VerticalAlignment(BSTR* out) override { return Answer(out, m_toolbar.verticalAlignment); }
    STDMETHODIMP get_Items(IReportObjectCollection** out) override { return Answer(out, m_items); }

private:
    ToolbarSpec m_toolbar;
    ComPtr<IReportObjectCollection> m_items;
};

} // namespace

ToolbarItemPtr ToolbarBreak(ToolbarItemSpec item, Flag lineBreak)
{
    return NewObject<BreakItem>(std::move(item), lineBreak);
}

ToolbarItemPtr ToolbarButton(ToolbarItemSpec item, ToolbarButtonSpec button)
{
    return NewObject<ButtonItem>(std::move(item), std::move(button));
}

// The markup comes first here, but second in the constructor, so that the item can be left out by
// the caller.
ToolbarItemPtr ToolbarLiteral(std::wstring markup, ToolbarItemSpec item)
{
    return NewObject<LiteralItem>(std::move(item), std::move(markup));
}

ToolbarItemPtr ToolbarTextBox(ToolbarItemSpec item, ToolbarTextBoxSpec textBox)
{
    return NewObject<TextBoxItem>(std::move(item), std::move(textBox));
}

ToolbarItemPtr ToolbarMenu(ToolbarItemSpec item, ToolbarMenuSpec menu)
{
    return NewObject<MenuItem>(std::move(item), std::move(menu));
}

ComPtr<IToolbarContent> MakeToolbar(ToolbarSpec toolbar)
{
    return NewObject<ToolbarObject>(std::move(toolbar));
}

} // namespace folvane::sample
