/*
 * Writes a markup comment that describes a rendered page or group tree: view, job data and group
 * paths. Render looks up the debug information and, if there is some, runs a body whose Write
 * methods append to one shared text. Those methods use the source and debug objects that Render
 * has set, so they may be called only from that body. The finished text goes out in a single
 * write.
 */
#include "framework/debug_info.h"

#include "com/depth_limit.h"
#include "com/items.h"
#include "markup/wml_mobile_text_writer.h"
#include "text/encoders.h"
#include "text/group_path.h"

namespace folvane {

namespace {

// Only containers carry this prefix; the value elements inside them have bare names.
constexpr std::wstring_view kTagPrefix = L"doreb.rezivazadu.tvviewers.";

// A null object reads as empty text, so an interface that the host does not implement leaves an
// empty element instead of an error. The default argument is evaluated at the call, so `where`
// names the caller's position.
template <class Interface>
Bstr TextOf(const ComPtr<Interface>& object, HRESULT (Interface::*getter)(BSTR*), Position where = Position::current())
{
    return object ? Get(object, getter, where) : Bstr();
}

/// An XML comment cannot hold two hyphens in a row, nor two that meet once the writer drops what is between them.
std::wstring ForXmlComment(std::wstring text)
{
    // This has to come before the replacement: a hyphen, a control character and a hyphen become a
    // pair only here. Three hyphens then turn into "-&#45;-", in which no two are adjacent.
    std::erase_if(text, [](wchar_t ch) { return !IsXmlCharacter(ch); });
    return ReplaceAll(text, L"--", L"-&#45;");
}

class DebugInfoRenderer {
public:
    /// Writes the comment, with what `body` appends inside the root element.
    template <class Body>
    void Render(IUnknown& content, std::wstring_view root, Markup& out, Body&& body)
    {
        m_source = Query<IReportDebugInfoSource>(content);
        // Content that is no debug source and a source without debug information end alike, with
        // nothing written.
        m_debug = m_source ? Get(m_source, &IReportDebugInfoSource::get_DebugInfo) : nullptr;
        if (!m_debug)
            return;
        WriteContainer(root, body);
        // WML is XML and needs the stricter comment text; for other schemas the text goes out as
        // it was built.
        const bool isWml =
            GetOr(out.Writer(), &ITavirelHTMLTextWriter::get_OutputSchema) == TavirelHtmlOutputSchema_Wml;
        const std::wstring text = isWml ? ForXmlComment(m_text.ToWString()) : m_text.ToWString();
        out.Write(Join(L"\r\n<!--\r\n", text, L"\r\n-->\r\n"));
    }

    void WritePage(IReportPageContent& page)
    {
        WriteContainer(L"page",
                       [&] { WriteNumberElement(L"pagenumber", Get(page, &IReportPageContent::get_PageNumber)); });
    }

    void WriteViewContext()
    {
        const auto view = Get(m_source, &IReportDebugInfoSource::get_ViewInfo);
        if (!view)
            return;
        // A missing view leaves out the whole element, but a view without this interface still
        // gets it, with the texts empty and the numbers filled in.
        const auto context = Query<IReportViewContext>(view);
        WriteContainer(L"viewcontext", [&] {
            WriteTextElement(L"grouppath", TextOf(context, &IReportViewContext::get_GroupPath));
            WriteTextElement(L"groupname", TextOf(context, &IReportViewContext::get_GroupName));
            WriteNumberElement(L"drilldownlevel", Get(view, &IReportViewInfo::get_DrillDownLevel));
            WriteTextElement(L"reportname", TextOf(context, &IReportViewContext::get_ReportName));
            WriteNumberElement(L"containingpagen", Get(view, &IReportViewInfo::get_ContainingPageNumber));
            WriteTextElement(L"containinggrouppath", TextOf(context, &IReportViewContext::get_ContainingGroupPath));
            WriteTextElement(L"containinggroupname", TextOf(context, &IReportViewContext::get_ContainingGroupName));
            WriteNumberElement(L"xoffset", Get(view, &IReportViewInfo::get_XOffset));
            WriteNumberElement(L"yoffset", Get(view, &IReportViewInfo::get_YOffset));
        });
    }

    void WriteDebugInformation()
    {
        WriteContainer(L"debuginformation", [&] {
            WriteNumberElement(L"printjobid", Get(m_debug, &IReportDebugInfo::get_PrintJobId));
            WriteNumberElement(L"processid", Get(m_debug, &IReportDebugInfo::get_ProcessId));
            WriteTextElement(L"datadatetimestamp", TextOf(Query<IReportDebugInformation>(m_debug),
                                                          &IReportDebugInformation::get_DataDateTimeStamp));
            WriteNumberElement(L"recordid", Get(m_debug, &IReportDebugInfo::get_RecordId));
        });
    }

    void WriteGroupInfo(IReportPageContent& page)
    {
        WriteContainer(L"groupinfo", [&] {
            // Sections are taken in their order, and one without group information adds nothing.
            // The temporary reference lives until the call returns, so the raw pointer stays
            // valid.
            for (IReportSection& section : Items<IReportSection>(Get(page, &IReportPageContent::get_Sections)))
                WriteGroupPath(Get(section, &IReportSection::get_GroupInfo).Get());
        });
    }

    void WriteGroupInfo(IGroupTreeContent& tree, std::span<const long> displayedPath)
    {
        WriteContainer(L"groupinfo", [&] {
            // The root's own path is not written; the walk starts with its children at depth 0.
            if (const auto root = Get(tree, &IGroupTreeContent::get_RootNode))
                WriteGroupTreePaths(*root, displayedPath, 0);
        });
    }

private:
    // Whatever `content` appends lands between the two tags. If it throws, the end tag is missing,
    // but Render then never reaches its write, so no partial block gets into the markup.
    template <class Content>
    void WriteContainer(std::wstring_view name, Content&& content)
    {
        m_text.Append(L'<', kTagPrefix, name, L'>');
        content();
        m_text.Append(L"</", kTagPrefix, name, L'>');
    }

    void WriteTextElement(std::wstring_view name, std::wstring_view text)
    {
        // Only the text is escaped. The name is written as it stands and has to be a valid element
        // name.
        m_text.Append(L'<', name, L'>', Encoded{EscapeElementText, text}, L"</", name, L'>');
    }

    void WriteNumberElement(std::wstring_view name, long number) { WriteTextElement(name, NumberText(number)); }

    void WriteGroupPath(IReportGroupInfo* group)
    {
        long count = 0;
        const long* numbers = nullptr;
        // A null group, or a call that leaves `numbers` null, writes nothing, not even the
        // semicolon. The numbers are only read here and not freed.
        if (group)
            CheckHResult(group->GetGroupPath(&count, &numbers));
        if (numbers)
            m_text.Append(JoinGroupPath(numbers, count), L';');
    }

    /// `depth` counts the levels above `node`, as the tree's own walk does. Where that walk stops at a child that is
    /// not a group, this one passes over it, so only the limit keeps a tree that holds itself from going on.
    void WriteGroupTreePaths(IGroupTreeNode& node, std::span<const long> displayedPath, int depth)
    {
        // Lists all children of a node but descends only along the displayed path. For the path
        // {1, 0} it writes the top-level groups, opens index 1, lists the children there, opens
        // index 0 among them and lists its children; with the path used up it goes no deeper.
        const auto children = Get(node, &IGroupTreeNode::get_Children);
        const long count = children ? Get(children, &IReportObjectCollection::get_Count) : 0;
        // Checked only where there are children, so a leaf just past the limit is still accepted.
        if (count > 0)
            CheckDepth(depth, kGroupNesting);
        // By index, since a missing child still takes its place in the path.
        for (long index = 0; index < count; ++index) {
            const auto child = Query<IGroupTreeNode>(Get(children, &IReportObjectCollection::get_Item, index));
            if (!child)
                continue;
            WriteGroupPath(Query<IGroupNodeInfo>(child).Get());
            // The child's own path is already written, so its subtree follows it directly, ahead
            // of its next sibling. The test for empty has to come first, because front() needs an
            // element.
            if (!displayedPath.empty() && displayedPath.front() == index)
                WriteGroupTreePaths(*child, displayedPath.subspan(1), depth + 1);
        }
    }

    ComPtr<IReportDebugInfoSource> m_source;
    ComPtr<IReportDebugInfo> m_debug;
    WideStringBuilder m_text;
};

} // namespace

void RenderPageDebugInfo(IReportPageContent& page, Markup& out)
{
    // A new object for each block, since the collected text is never cleared.
    DebugInfoRenderer block;
    block.Render(page, L"reportpage", out, [&] {
        block.WritePage(page);
        block.WriteViewContext();
        block.WriteDebugInformation();
        block.WriteGroupInfo(page);
    });
}

void RenderGroupTreeDebugInfo(IGroupTreeContent& tree, std::span<const long> displayedPath, Markup& out)
{
    DebugInfoRenderer block;
    block.Render(tree, L"grouptree", out, [&] {
        block.WriteViewContext();
        block.WriteDebugInformation();
        // `displayedPath` is only a view, which is enough because the body runs before Render
        // returns.
        block.WriteGroupInfo(tree, displayedPath);
    });
}

} // namespace folvane
