#pragma once

#include "framework/object_events.h"
#include "framework/viewer_command_url.h"

#include <engine.h>

#include <string>

namespace folvane {

/// What the nodes of one render share.
struct GroupTreeOutput {
    RendererCore& renderer;
    ContainerDevice device;
    Markup& out;
    bool canUseScript;
    bool enableNavigation;
    std::wstring expandText;
    std::wstring collapseText;
    /// Each row is built here and written in one piece.
    WideStringBuilder row{};
};

/// Where a node stands in the tree.
struct NodePosition {
    /// The child indexes from the root down, joined by "-".
    std::wstring path;
    size_t depth = 0;
    bool isFirst = true;
    bool isLast = true;
    bool parentIsLast = true;
    /// A digit for each column to the left: 1 where a dotted line passes. The first is never drawn.
    std::wstring indentPattern = L"0";
};

/// Whether the node's collection holds any child. A failing call is raised.
bool HasLoadedChildren(IGroupTreeNode& node);

/// Writes one row of the tree: a call of the client function `tree`, or a table of its own.
class CGroupTreeNodeRenderer {
public:
    /// Rendering adds the node's own column to the indent pattern of `position`, for its children.
    CGroupTreeNodeRenderer(GroupTreeOutput& tree, IGroupTreeNode& node, NodePosition& position) noexcept
        : m_tree(tree), m_row(tree.row), m_node(node), m_position(position), m_events(tree.renderer)
    {
    }

    /// The row between the node's BeforeRenderObject and AfterRenderObject, whose object is the node's IUnknown. A
    /// sink may write before and after it. A node that gives no IUnknown has no row.
    void Render();

protected:
    ~CGroupTreeNodeRenderer() = default;

    virtual void WriteRow();

    /// What the tree shows after a click on the junction.
    virtual std::wstring_view ExpandPath() const noexcept = 0;
    /// "plus" or "minus".
    virtual std::wstring_view JunctionMark() const noexcept = 0;
    virtual std::wstring_view JunctionTextPattern() const noexcept = 0;

    /// In place of a row, the fields that the host's menu script reads.
    void WriteMenuRecord(bool childrenFollow);
    std::wstring_view GetParentPath() const noexcept;

    GroupTreeOutput& m_tree;
    WideStringBuilder& m_row;
    IGroupTreeNode& m_node;
    NodePosition& m_position;

private:
    /// Asks once per row whether sinks are connected; without them it fills and fires nothing.
    ObjectEvents m_events;

    void UpdateIndentPattern();
    std::wstring_view DrawnIndentPattern() const noexcept;
    bool IsExpandable() const;
    Bstr GroupName() const;
    WideStringBuilder LevelClass() const;
    WideStringBuilder JunctionImageName(bool isExpandable) const;
    std::wstring GetExpandCollapseText(std::wstring_view name) const;

    void WriteScriptRow();
    void WriteIndentCells();
    void WriteTableRow();
    void WriteNodeLink(const Bstr& name);
    void WriteImageTag(std::wstring_view image, std::wstring_view altText = {});
    void WriteExpandUrl();
    void WriteDrillUrl(const Bstr& name, WideStringBuilder& url) const;
};

} // namespace folvane
