/*
 * Describes toolbars as plain specs and declares the functions that make COM objects of them. Each
 * kind of item joins the common ToolbarItemSpec with details of its own, and all come back as
 * ToolbarItemPtr, so that different kinds fit in one ToolbarSpec. Make the items first, then the
 * toolbar.
 */
#pragma once

#include "com/com_ptr.h"
#include "engine/values.h"

#include <optional>
#include <string>
#include <vector>

namespace folvane::sample {

using ToolbarItemPtr = ComPtr<IToolbarItem>;

// What every kind of item has.
struct ToolbarItemSpec {
    std::wstring name;
    std::wstring command;
    Flag commandIsScript;
    std::wstring caption;
    std::wstring image;
    // Sizes are text, as the getters hand them out as BSTR.
    std::wstring width;
    std::wstring height;
    std::wstring cssClass;
    std::optional<long> kind; // by default the item's true kind
};

struct ToolbarButtonSpec {
    Flag enabled = true;
    Flag isTextButton;
    // Expects an item that offers IToolbarTextBox, such as one from ToolbarTextBox.
    ToolbarItemPtr textBox;
    std::wstring commandText;
    std::wstring hoverImage;
    std::wstring altText;
    std::wstring target;
};

struct ToolbarTextBoxSpec {
    std::wstring text;
    Flag multiLine;
};

struct ToolbarOptionSpec {
    std::wstring text;
    std::wstring value;
};

struct ToolbarMenuSpec {
    std::vector<ToolbarOptionSpec> options;
    // Counts from 0 and is not checked against options.
    long selectedIndex = 0;
    std::wstring scriptPrefix;
    std::wstring scriptSuffix;
    long itemsPerSubmenu = 0;
    long number = 0;
    double left = 0;
    double top = 0;
};

struct ToolbarSpec {
    std::wstring name;
    std::wstring left;
    std::wstring top;
    std::wstring height;
    std::wstring cssClass;
    std::wstring verticalAlignment;
    // Holds pointers, so copying a spec shares its items.
    std::vector<ToolbarItemPtr> items;
};

ToolbarItemPtr ToolbarBreak(ToolbarItemSpec item = {}, Flag lineBreak = false);
ToolbarItemPtr ToolbarButton(ToolbarItemSpec item, ToolbarButtonSpec button = {});
ToolbarItemPtr ToolbarLiteral(std::wstring markup, ToolbarItemSpec item = {});
ToolbarItemPtr ToolbarTextBox(ToolbarItemSpec item, ToolbarTextBoxSpec textBox = {});
ToolbarItemPtr ToolbarMenu(ToolbarItemSpec item, ToolbarMenuSpec menu = {});

ComPtr<IToolbarContent> MakeToolbar(ToolbarSpec toolbar = {});

} // namespace folvane::sample
