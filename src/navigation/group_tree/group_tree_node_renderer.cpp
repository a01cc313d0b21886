/*
 * Writes one row of the group tree, as a call of the client function, as a small table or as a
 * menu record. Render fires the events around WriteRow, which builds the row in the buffer shared
 * by the whole tree and writes it out in one piece. The derived classes supply the path, mark and
 * text of the junction, or replace WriteRow for the menu. Two kinds of path are in use:
 * m_position.path for opening and closing nodes, and the engine's group path for navigating and
 * drilling.
 */
#include "navigation/group_tree/group_tree_node_renderer.h"

#include "navigation/group_tree/node_paths.h"
#include "text/encoders.h"
#include "text/formatter.h"

namespace folvane {

namespace {

constexpr std::wstring_view kJunctionCell = L"<td width=17 height=20>";
constexpr std::wstring_view kFieldSeparator = L":::";
constexpr std::wstring_view kRecordEnd = L"!!@@";

// A line feed is dropped and a carriage return becomes a blank, so "A\r\nB" gives "A B". A raw
// line break would end the script string that the name is written into.
void RemoveLineBreaks(std::wstring_view text, WideStringBuilder& out)
{
    for (const wchar_t ch : text) {
        if (ch != L'\n')
            out.AppendChar(ch == L'\r' ? L' ' : ch);
    }
}

/// Older browsers end a script string at the two Unicode line ends as well.
void EscapeUnicodeLineEnds(std::wstring_view script, WideStringBuilder& out)
{
    for (const wchar_t ch : script) {
        if (ch == L'\u2028' || ch == L'\u2029')
            out.Append(ch == L'\u2028' ? L"\\u2028" : L"\\u2029");
        else
            out.AppendChar(ch);
    }
}

/// A separator inside a name would split the record and let the name forge a link. An invisible character breaks it.
void BreakSeparators(std::wstring_view name, WideStringBuilder& out)
{
    constexpr wchar_t kWordJoiner = 0x2060;
    // Every position is tested, not just every whole match. "a:::b" gets the joiner after its
    // first colon, and "::::" gets one after each of its first two, so no three colons stay
    // together.
    for (; !name.empty(); name.remove_prefix(1)) {
        out.AppendChar(name.front());
        if (name.starts_with(kFieldSeparator) || name.starts_with(kRecordEnd))
            out.AppendChar(kWordJoiner);
    }
}

} // namespace

bool HasLoadedChildren(IGroupTreeNode& node)
{
    const auto children = Get(node, &IGroupTreeNode::get_Children);
    return children && Get(children, &IReportObjectCollection::get_Count) > 0;
}

void CGroupTreeNodeRenderer::Render()
{
    // Hosts tell a node by its identity, which an engine may give another pointer than its IGroupTreeNode.
    ComPtr<IUnknown> identity;
    CheckHResult(m_node.QueryInterface(__uuidof(IUnknown), identity.PutVoid()));
    if (!identity)
        return;
    m_events.FireBeforeRenderObject(*identity, m_tree.out);
    WriteRow();
    m_events.FireAfterRenderObject(*identity, m_tree.out);
}

void CGroupTreeNodeRenderer::WriteRow()
{
    // The pattern must be current before either form of row draws its indent. It also stays in
    // m_position, from where the children of this node copy it.
    UpdateIndentPattern();
    m_row.Clear();
    if (m_tree.canUseScript) {
        WriteScriptRow();
    } else {
        m_row.Append(L"<table cellpadding=0 cellspacing=0 border=0><tr>\r\n");
        WriteIndentCells();
        WriteTableRow();
        m_row.Append(L"</tr></table>\r\n");
    }
    m_tree.out.Write(m_row);
}

void CGroupTreeNodeRenderer::WriteScriptRow()
{
    const bool isExpandable = IsExpandable();
    const auto name = Join(Encoded{RemoveLineBreaks, GroupName()});

    // The quoted word null marks a node without a junction. An empty path can't serve for that, as
    // it is the valid answer of an expanded top-level node, whose click closes the whole tree.
    m_row.Append(L"tree(\"", DrawnIndentPattern(), L"\", \"", isExpandable ? ExpandPath() : L"null", L"\", \"",
                 JunctionImageName(isExpandable), L"\", ");
    m_row.Append(Get(m_node, &IGroupTreeNode::get_IsVisible) ? L"true" : L"false", L", \"");
    WriteGroupPath(m_node, m_row);

    // The label is escaped for the script first and encoded for HTML second. These fields are
    // gathered apart from the row so that one last pass can escape the Unicode line ends in all of
    // them.
    WideStringBuilder texts(L"\", '", Encoded{HtmlEncode, Join(Encoded{EscapeJsSingleQuoted, name})}, L"', '");
    ViewerCommandUrl(m_tree.renderer, m_tree.device.Browser()).AppendValue(name, ValueEncoding::UrlThenContext, texts);
    texts.Append(L"', '", LevelClass(), L"', \"");
    // Backslashes are replaced after the HTML encoding, which would otherwise encode the ampersand
    // of the new entity. Left as they are, they would start escapes in the script string.
    if (isExpandable)
        texts.Append(ReplaceAll(HtmlEncodeToString(GetExpandCollapseText(name)), L"\\", L"&#92;"));
    m_row.Append(Encoded{EscapeUnicodeLineEnds, texts}, L"\");\r\n");
}

void CGroupTreeNodeRenderer::WriteIndentCells()
{
    for (const wchar_t column : DrawnIndentPattern()) {
        m_row.Append(kJunctionCell);
        WriteImageTag(column == L'0' ? L"blank.gif" : L"blankdots.gif");
        m_row.Append(L"</td>");
    }
}

void CGroupTreeNodeRenderer::WriteTableRow()
{
    const Bstr name = GroupName();
    m_row.Append(kJunctionCell);
    if (IsExpandable()) {
        m_row.Append(L"<A HREF=\"");
        WriteExpandUrl();
        m_row.Append(L"\">");
        WriteImageTag(JunctionImageName(true), GetExpandCollapseText(name));
        m_row.Append(L"</A>");
    } else {
        WriteImageTag(JunctionImageName(false));
    }
    m_row.Append(L"</td><td NOWRAP>");
    WriteNodeLink(name);
    m_row.Append(L"</td>\r\n");
}

void CGroupTreeNodeRenderer::WriteNodeLink(const Bstr& name)
{
    WideStringBuilder url;
    WriteDrillUrl(name, url);
    // WriteDrillUrl leaves the URL empty when there is nowhere to go, and the name is then written
    // as plain text.
    if (url.empty())
        return HtmlEncode(name, m_row);

    m_row.Append(L"<A HREF=\"", url, L"\">");
    if (!Get(m_node, &IGroupTreeNode::get_IsVisible))
        WriteImageTag(L"magnify.gif");
    m_row.Append(L"<span class=\"", LevelClass(), L"\">", Encoded{HtmlEncode, name}, L"</span></A>");
}

void CGroupTreeNodeRenderer::WriteMenuRecord(bool childrenFollow)
{
    const Bstr name = GroupName();
    m_row.Clear();
    // A record for an expanded node "3-1" with children starts with depth 2 and tvtreenodeUp, and
    // goes on with the expand URL, the name and the path.
    m_row.Append(m_position.depth, kFieldSeparator, childrenFollow ? L"tvtreenodeUp" : L"tvtreenodeDown",
                 kFieldSeparator);
    WriteExpandUrl();
    m_row.Append(kFieldSeparator, Encoded{BreakSeparators, Join(Encoded{HtmlEncode, name})}, kFieldSeparator,
                 m_position.path);

    WideStringBuilder url;
    WriteDrillUrl(name, url);
    // The drill URL is an optional last field. Without one its separator is left out too.
    m_row.Append(url.empty() ? L"" : kFieldSeparator, url, kRecordEnd);
    m_tree.out.Write(m_row);
}

void CGroupTreeNodeRenderer::WriteImageTag(std::wstring_view image, std::wstring_view altText)
{
    m_row.Append(L"<img border=0 src='", m_tree.renderer.Properties().imagePrefix, image, L'\'');
    if (!altText.empty())
        m_row.Append(L" alt=\"", Encoded{HtmlEncode, altText}, L'"');
    m_row.Append(L'>');
}

void CGroupTreeNodeRenderer::WriteExpandUrl()
{
    // The path consists of digits and hyphens, so it needs no encoding.
    m_row.Append(ViewerCommandUrl(m_tree.renderer, m_tree.device.Browser())
                     .Add(L"grow", ExpandPath(), ValueEncoding::None)
                     .Url());
}

/// A group in the report's pages is navigated to; any other is drilled into. Nothing is written when that is off.
void CGroupTreeNodeRenderer::WriteDrillUrl(const Bstr& name, WideStringBuilder& url) const
{
    VARIANT_BOOL visibility = VARIANT_FALSE;
    // A node that can't tell its visibility gets no link, but its row is still written.
    if (FAILED(m_node.get_IsVisible(&visibility)))
        return;
    const bool isVisible = IsTrue(visibility);
    if (!(isVisible ? m_tree.enableNavigation : IsTrue(m_tree.renderer.Properties().enableDrilldown)))
        return;

    WideStringBuilder path;
    WriteGroupPath(m_node, path);
    ViewerCommandUrl command(m_tree.renderer, m_tree.device.Browser());
    command.Add(isVisible ? L"grp" : L"brch", path, ValueEncoding::None);
    url.Append(command.Add(L"drillname", name, ValueEncoding::Context).Url());
}

void CGroupTreeNodeRenderer::UpdateIndentPattern()
{
    // Nodes of group level 0 add no column.
    if (Get(m_node, &IGroupTreeNode::get_GroupLevel) == 0)
        return;
    std::wstring& pattern = m_position.indentPattern;
    const wchar_t column = m_position.parentIsLast ? L'0' : L'1';
    // The pattern grows by one digit per depth, and otherwise the node's own digit is overwritten.
    // At depth 2 under a parent with later siblings, "0" becomes "01", and the 1 draws the dotted
    // line that leads on to those siblings.
    if (pattern.size() < m_position.depth)
        pattern += column;
    else
        pattern[m_position.depth - 1] = column;
}

std::wstring_view CGroupTreeNodeRenderer::DrawnIndentPattern() const noexcept
{
    // Skips the first digit, so a node at depth 1 has no indent and one at depth 3 has two
    // columns.
    return std::wstring_view(m_position.indentPattern).substr(1, m_position.depth - 1);
}

/// An engine may count subgroups before it has loaded them, or load them without counting.
bool CGroupTreeNodeRenderer::IsExpandable() const
{
    return Get(m_node, &IGroupTreeNode::get_ChildCount) > 0 ||
           GetOr(GetOr(m_node, &IGroupTreeNode::get_Children), &IReportObjectCollection::get_Count) > 0;
}

Bstr CGroupTreeNodeRenderer::GroupName() const
{
    return Get(Require<IGroupNodeInfo>(m_node), &IGroupNodeInfo::get_GroupName);
}

WideStringBuilder CGroupTreeNodeRenderer::LevelClass() const
{
    return Join(L"tvgrplvl", Get(m_node, &IGroupTreeNode::get_GroupLevel));
}

WideStringBuilder CGroupTreeNodeRenderer::JunctionImageName(bool isExpandable) const
{
    // The first top-level node has no line coming from above, so it has images of its own. With
    // siblings and a plus mark it gets "beginplus.gif", or "singleplus.gif" when alone. A last
    // leaf elsewhere gets "lastdots.gif", and one in the middle "dots.gif".
    const bool startsTree = m_position.isFirst && m_position.depth == 1;
    if (startsTree && m_position.isLast && !isExpandable)
        return Join(L"blank.gif");
    const wchar_t* const place = startsTree          ? (m_position.isLast ? L"single" : L"begin")
                                 : m_position.isLast ? L"last"
                                                     : L"";
    return Join(place, isExpandable ? JunctionMark() : L"dots", L".gif");
}

std::wstring CGroupTreeNodeRenderer::GetExpandCollapseText(std::wstring_view name) const
{
    return FillInserts(JunctionTextPattern(), name);
}

std::wstring_view CGroupTreeNodeRenderer::GetParentPath() const noexcept
{
    const std::wstring_view path = m_position.path;
    // "3-1" gives "3", and a top-level path gives the empty path. The depth is tested because
    // rfind finds no hyphen in "3", and substr would then return the whole path.
    return path.substr(0, m_position.depth > 1 ? path.rfind(L'-') : 0);
}

} // namespace folvane
