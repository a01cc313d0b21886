#pragma once

#include "navigation/group_tree/group_tree_node_renderer.h"

namespace folvane {

/// A node off the displayed path: collapsed, and its junction opens it.
class CNotOnDisplayGroupTreeNodeRenderer : public CGroupTreeNodeRenderer {
public:
    using CGroupTreeNodeRenderer::CGroupTreeNodeRenderer;

private:
    std::wstring_view ExpandPath() const noexcept override { return m_position.path; }
    std::wstring_view JunctionMark() const noexcept override { return L"plus"; }
    std::wstring_view JunctionTextPattern() const noexcept override { return m_tree.expandText; }
};

/// A node on the displayed path: expanded, and its junction closes it by showing its parent.
class COnDisplayGroupTreeNodeRenderer : public CGroupTreeNodeRenderer {
public:
    using CGroupTreeNodeRenderer::CGroupTreeNodeRenderer;

private:
    std::wstring_view ExpandPath() const noexcept override { return GetParentPath(); }
    std::wstring_view JunctionMark() const noexcept override { return L"minus"; }
    std::wstring_view JunctionTextPattern() const noexcept override { return m_tree.collapseText; }
};

class CNotOnDisplayMenuGroupTreeNodeRenderer : public CNotOnDisplayGroupTreeNodeRenderer {
public:
    using CNotOnDisplayGroupTreeNodeRenderer::CNotOnDisplayGroupTreeNodeRenderer;

private:
    void WriteRow() override { WriteMenuRecord(false); }
};

class COnDisplayMenuGroupTreeNodeRenderer : public COnDisplayGroupTreeNodeRenderer {
public:
    using COnDisplayGroupTreeNodeRenderer::COnDisplayGroupTreeNodeRenderer;

private:
    void WriteRow() override
    {
        WriteMenuRecord(Get(m_node, &IGroupTreeNode::get_ChildCount) > 0 || HasLoadedChildren(m_node));
    }
};

} // namespace folvane
