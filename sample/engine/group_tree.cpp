/*
 * Turns nested group descriptions into a tree of COM nodes, or builds a small tree whose root is
 * its own child. A described node makes its children inside its own constructor, so creating the
 * root creates the tree down to its leaves, with level and path handed down on the way. The
 * content object holds the root and gives it out, whichever kind of node that is.
 */
#include "engine/group_tree.h"

#include "engine/base/content_base.h"
#include "engine/base/group_path_base.h"
#include "engine/collection.h"

namespace folvane::sample {
namespace {

class NodeObject final : public GroupPathBase<IGroupTreeNode, IGroupNodeInfo> {
public:
    // The level is the length of the path: 0 for the root, whose path is empty, and 2 for a node
    // at {0, 3}. A given childCount replaces the real number, so the count answered can differ
    // from what the collection holds.
    NodeObject(const GroupSpec& group, const GroupPathSpec& path, bool identityIsNodeInfo)
        : GroupPathBase(path), m_name(group.name), m_visible(group.visible),
          m_level(static_cast<ULONG>(path.numbers.size())),
          m_childCount(group.childCount.value_or(static_cast<long>(group.children.size()))),
          m_identityIsNodeInfo(identityIsNodeInfo)
    {
        // The copy keeps the array settings and adds one number for the children. It starts at -1
        // because it is raised before use: the children of {2} become {2, 0}, {2, 1} and so on.
        GroupPathSpec childPath = path;
        childPath.numbers.push_back(-1);
        m_children = CollectionOf(group.children, [&](const GroupSpec& child) {
            ++childPath.numbers.back();
            return NewObject<NodeObject>(child, childPath, identityIsNodeInfo);
        });
    }

    void* FindInterface(REFIID iid) override
    {
        // The object has an IUnknown in each of its two interfaces, and COM compares identity by
        // that pointer. The same one must be given at each request, so the choice is fixed at
        // construction.
        if (iid == __uuidof(IUnknown) && m_identityIsNodeInfo)
            return static_cast<IGroupNodeInfo*>(this);
        return GroupPathBase::FindInterface(iid);
    }

    STDMETHODIMP get_GroupLevel(ULONG* out) override { return Answer(out, m_level); }
    STDMETHODIMP get_IsVisible(VARIANT_BOOL* out) override { return Answer(out, m_visible); }
    STDMETHODIMP get_Children(IReportObjectCollection** out) override { return Answer(out, m_children); }
    STDMETHODIMP get_ChildCount(long* out) override { return Answer(out, m_childCount); }

    STDMETHODIMP get_GroupName(BSTR* out) override { return Answer(out, m_name); }

private:
    std::wstring m_name;
    Flag m_visible;
    ULONG m_level;
    long m_childCount;
    bool m_identityIsNodeInfo;
    ComPtr<IReportObjectCollection> m_children;
};

class NodeHoldingItself final : public GroupPathBase<IGroupTreeNode, IGroupNodeInfo> {
public:
    NodeHoldingItself() : GroupPathBase({.numbers = {1}}) {}

    STDMETHODIMP get_GroupLevel(ULONG* out) override { return Answer(out, 0); }
    STDMETHODIMP get_IsVisible(VARIANT_BOOL* out) override { return Answer(out, VARIANT_TRUE); }
    // A new collection for each call, since one held here would hold this node for ever.
    STDMETHODIMP get_Children(IReportObjectCollection** out) override
    {
        // The first item is an empty collection, which is no group, and the second is this node,
        // so the count below is 2. The cast settles which interface pointer goes in.
        return AnswerWithNew(out, [&] {
            return MakeCollection({MakeCollection({}), static_cast<IGroupTreeNode*>(this)});
        });
    }
    STDMETHODIMP get_ChildCount(long* out) override { return Answer(out, 2); }

    STDMETHODIMP get_GroupName(BSTR* out) override { return Answer(out, std::wstring(L"self")); }
};

class GroupTreeObject final : public ContentBase<IGroupTreeContent> {
public:
    // The root is itself a node with no name and an empty path, so the groups described become its
    // children at level 1.
    explicit GroupTreeObject(const GroupTreeSpec& tree)
        : GroupTreeObject(tree.debug, NewObject<NodeObject>(
                                          GroupSpec{.children = tree.groups},
                                          GroupPathSpec{.asArray = tree.pathsAsArrays, .arrayKind = tree.pathArrayKind},
                                          tree.identityIsNodeInfo))
    {
    }

    GroupTreeObject(const std::optional<DebugSpec>& debug, ComPtr<IGroupTreeNode> root)
        : ContentBase(debug), m_root(std::move(root))
    {
    }

    STDMETHODIMP get_RootNode(IGroupTreeNode** out) override { return Answer(out, m_root); }

private:
    ComPtr<IGroupTreeNode> m_root;
};

} // namespace

ComPtr<IGroupTreeContent> MakeGroupTree(const GroupTreeSpec& tree)
{
    return NewObject<GroupTreeObject>(tree);
}

ComPtr<IGroupTreeContent> TreeHoldingItself(const DebugSpec& debug)
{
    return NewObject<GroupTreeObject>(debug, NewObject<NodeHoldingItself>());
}

} // namespace folvane::sample
