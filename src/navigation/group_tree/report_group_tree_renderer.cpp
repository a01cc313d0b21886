/*
 * Renders the group tree as nested rows, opening only the nodes along the path to display. The
 * path setter parses that path into m_groupPathNumbers, and RenderNode takes one number from it
 * per level while it walks down from the root. Each child gets its own position and a row renderer
 * chosen by format and by whether it is on the path. Rows are counted along the way, and the
 * menu's closing part uses the index found for the selected node, so it has to be written after
 * all rows.
 */
#include "navigation/group_tree/report_group_tree_renderer.h"

#include "com/depth_limit.h"
#include "framework/debug_info.h"
#include "localization/texts.h"
#include "navigation/group_tree/node_paths.h"
#include "navigation/group_tree/node_variants.h"
#include "navigation/group_tree/tree_script.h"

namespace folvane {

namespace {

constexpr size_t kJunctionTextCapacity = 64;

// For index 1 of 2 children under "3" this gives the path "3-1", not first but last. Children of
// the root have no hyphen in their path. The indent pattern is copied, so siblings don't disturb
// each other's.
NodePosition ChildPosition(const NodePosition& parent, long index, long count)
{
    return {.path = Join(parent.path, parent.path.empty() ? L"" : L"-", index).ToWString(),
            .depth = parent.depth + 1,
            .isFirst = index == 0,
            .isLast = index == count - 1,
            .parentIsLast = parent.isLast,
            .indentPattern = parent.indentPattern};
}

} // namespace

HRESULT CReportGroupTreeRenderer::put_GroupPathToDisplay(BSTR path) noexcept
{
    return ComBoundary(ProductLCID(), [&] {
        // The numbers are stored before the text, and a failure there keeps the text from being
        // stored.
        if (const HRESULT stored = Store(m_groupPathNumbers, ParsePathNumbers(TextOrEmpty(path))); FAILED(stored))
            ThrowHResult(stored);
        return Store(m_groupPathToDisplay, path);
    });
}

Bstr CReportGroupTreeRenderer::AddOnStyle(IUnknown&)
{
    return Bstr(L"<style>\r\n"
                L"\t\tdiv.tvgrptr a {text-decoration:none;}\r\n"
                L"\t\tdiv.tvgrptr a img {border-style:none; border-width:0;}\r\n"
                L"\t\t</style>\r\n");
}

void CReportGroupTreeRenderer::RenderContent(IUnknown& content, Markup& out)
{
    NamedStep(L"RenderContent failed", ProductLCID(), [&] {
        const auto groups = Query<IGroupTreeContent>(content);
        const auto root = groups ? Get(groups, &IGroupTreeContent::get_RootNode) : nullptr;
        if (!root)
            return;

        GroupTreeOutput tree{.renderer = *this,
                             .device = ContainerDevice(*this),
                             .out = out,
                             .canUseScript = m_canUseScript,
                             .enableNavigation = m_enableNavigation,
                             .expandText = LoadText(ProductLCID(), IDS_EXPAND_NODE, kJunctionTextCapacity),
                             .collapseText = LoadText(ProductLCID(), IDS_COLLAPSE_NODE, kJunctionTextCapacity)};
        out.Write(L"<div class=\"tvgrptr\" >\r\n");
        if (m_canUseScript)
            WriteTreeHeader(*root, out);
        // The root gets no row of its own. It stands at depth 0 with an empty path, and its
        // children are the top level.
        RenderNode(*root, {}, tree);
        if (m_canUseScript)
            WriteTreeFooter(*root, out);
        out.Write(L"</div>\r\n");
    });
}

void CReportGroupTreeRenderer::RenderDebugInfo(IUnknown& content, Markup& out)
{
    if (const auto groups = Query<IGroupTreeContent>(content))
        RenderGroupTreeDebugInfo(*groups, m_groupPathNumbers, out);
}

void CReportGroupTreeRenderer::WriteTreeHeader(IGroupTreeNode& root, Markup& out)
{
    NamedStep(L"WriteTreeHeader failed", ProductLCID(), [&] {
        if (m_isMenuFormat)
            out.Write(kMenuOpening);
        else if (HasLoadedChildren(root))
            out.Write(TreeScriptHeader(Properties(), m_enableNavigation));
    });
}

void CReportGroupTreeRenderer::WriteTreeFooter(IGroupTreeNode& root, Markup& out)
{
    NamedStep(L"WriteTreeFooter failed", ProductLCID(), [&] {
        // The conditions have to match those in WriteTreeHeader, or the script element would be
        // closed without being opened, or left open.
        if (m_isMenuFormat)
            out.Write(MenuClosing(m_selectedNodeIndex, Properties().imagePrefix));
        else if (HasLoadedChildren(root))
            out.Write(L"</script>\r\n");
    });
}

void CReportGroupTreeRenderer::RenderNode(IGroupTreeNode& node, const NodePosition& position, GroupTreeOutput& tree)
{
    NamedStep(L"RenderNode failed", ProductLCID(), [&] {
        const auto children = Get(node, &IGroupTreeNode::get_Children);
        const long count = children ? Get(children, &IReportObjectCollection::get_Count) : 0;
        // A node without children goes no deeper, so it needs no check.
        if (count > 0)
            CheckDepth(static_cast<int>(position.depth), kGroupNesting);
        // With the path "3-1" this is 3 at the root, 1 below that node, and -1 further down, which
        // matches no child. A number beyond the last child opens nothing either.
        const long expandIndex = position.depth < m_groupPathNumbers.size() ? m_groupPathNumbers[position.depth] : -1;
        for (long index = 0; index < count; ++index) {
            NodePosition childPosition = ChildPosition(position, index, count);
            // Compared before the count goes up, so the index is the number of rows rendered ahead
            // of this node.
            if (childPosition.path == m_pathToSelectedNode.View())
                m_selectedNodeIndex = m_renderedNodeCount;
            const auto child = Query<IGroupTreeNode>(Get(children, &IReportObjectCollection::get_Item, index));
            // An item that is no group node ends this level, and its later siblings are not
            // rendered.
            if (!child)
                return;
            // The row comes before the descent because rendering it updates the indent pattern in
            // childPosition, which the children then copy.
            RenderRow(*child, childPosition, index == expandIndex, tree);
            ++m_renderedNodeCount;
            if (index == expandIndex)
                RenderNode(*child, childPosition, tree);
        }
    });
}

void CReportGroupTreeRenderer::RenderRow(IGroupTreeNode& node, NodePosition& position, bool isOnDisplay,
                                         GroupTreeOutput& tree)
{
    if (m_isMenuFormat && isOnDisplay)
        COnDisplayMenuGroupTreeNodeRenderer(tree, node, position).Render();
    else if (m_isMenuFormat)
        CNotOnDisplayMenuGroupTreeNodeRenderer(tree, node, position).Render();
    else if (isOnDisplay)
        COnDisplayGroupTreeNodeRenderer(tree, node, position).Render();
    else
        CNotOnDisplayGroupTreeNodeRenderer(tree, node, position).Render();
}

} // namespace folvane
