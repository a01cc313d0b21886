#pragma once

#include "framework/render_base_impl.h"
#include "navigation/group_tree/group_tree_node_renderer.h"

namespace folvane {

/// A report's groups as a navigation tree, expanded along one path. Besides the pipeline's events, each row fires
/// BeforeRenderObject and AfterRenderObject with its node as the object.
class CReportGroupTreeRenderer : public IReportRenderBaseImpl<IReportGroupTreeRenderer>,
                                 public SupportsErrorInfo<IReportGroupTreeRenderer> {
public:
    using InterfaceMap = Interfaces<IReportGroupTreeRenderer, IReportRenderBase, IRenderObjectEventHelper,
                                    IConnectionPointContainer, ISupportErrorInfo>;

    CReportGroupTreeRenderer() noexcept { AcceptSinks(); }

    FOLVANE_EXACT_FLAG_PROPERTY(EnableNavigation, m_enableNavigation)
    FOLVANE_PROPERTY(IsMenuFormat, VARIANT_BOOL, m_isMenuFormat)
    FOLVANE_PROPERTY(CanUseScript, VARIANT_BOOL, m_canUseScript)

    HRESULT get_ReportName(BSTR* out) noexcept override { return CopyTextOut(m_reportName, out); }
    HRESULT put_ReportName(BSTR name) noexcept override { return Store(m_reportName, name); }
    HRESULT get_GroupPathToDisplay(BSTR* out) noexcept override { return CopyTextOut(m_groupPathToDisplay, out); }
    HRESULT put_GroupPathToDisplay(BSTR path) noexcept override;
    HRESULT get_PathToSelectedNode(BSTR* out) noexcept override { return CopyTextOut(m_pathToSelectedNode, out); }
    HRESULT put_PathToSelectedNode(BSTR path) noexcept override
    {
        return path ? Store(m_pathToSelectedNode, path) : S_OK;
    }

private:
    Bstr AddOnStyle(IUnknown& content) override;
    void RenderContent(IUnknown& content, Markup& out) override;
    void RenderDebugInfo(IUnknown& content, Markup& out) override;

    void WriteTreeHeader(IGroupTreeNode& root, Markup& out);
    void WriteTreeFooter(IGroupTreeNode& root, Markup& out);
    /// The rows of the node's children, each followed by those of its own if it is on the displayed path.
    void RenderNode(IGroupTreeNode& node, const NodePosition& position, GroupTreeOutput& tree);
    void RenderRow(IGroupTreeNode& node, NodePosition& position, bool isOnDisplay, GroupTreeOutput& tree);

    Bstr m_reportName;
    Bstr m_groupPathToDisplay;
    std::vector<long> m_groupPathNumbers;
    Bstr m_pathToSelectedNode;
    bool m_enableNavigation = true;
    bool m_isMenuFormat = false;
    bool m_canUseScript = true;
    // These run on from one render to the next.
    long long m_selectedNodeIndex = 0;
    long long m_renderedNodeCount = 0;
};

} // namespace folvane
