/*
 * Turns one ObjectSpec into the interface members that report objects share. The constructor
 * settles the values that a description may leave open and builds the border and bookmark; after
 * that nothing changes, and the getters answer from those members or from the stored description.
 * The answers go through EngineObjectBase, which checks the out pointer and any forced result
 * first. Derived classes read the same description through Description.
 */
#pragma once

#include "engine/base/engine_object.h"
#include "engine/report_object.h"

namespace folvane::sample {

// Null for an empty description.
ComPtr<IReportPartBookmark> MakeBookmark(const BookmarkSpec& bookmark);

// The lines of a field or a text, whichever way they were given.
std::vector<std::wstring> LinesOf(const ObjectSpec& object);

// The members of every report object. Primary derives from IReportObject.
template <class Primary, class... Others>
class ReportObjectBase : public EngineObject<Primary, IReportObjectDisplayInfo, Others...> {
protected:
    using EngineObjectBase::Answer;

public:
    // An explicit value in the description wins over the derived one. A hyperlink alone makes
    // m_hasHyperlink true, but hasHyperlink = false beside the same link makes it false, so a
    // description can let the flag and the text disagree.
    ReportObjectBase(ObjectSpec object, ReportObjectKind kind)
        : m_kind(object.kind.value_or(kind)), m_border(MakeBorder(object.border)),
          m_bookmark(MakeBookmark(object.bookmark)),
          m_hasHyperlink(object.hasHyperlink.value_or(!object.hyperlink.empty())),
          m_hasNavigationLink(object.bookmark.isLink.value_or(m_bookmark.Get() != nullptr)),
          m_canDrillDown(object.drillDown.enabled.value_or(!object.drillDown.branch.empty())),
          m_object(std::move(object))
    {
    }

    STDMETHODIMP get_Left(long* out) override { return Answer(out, m_object.at.left); }
    STDMETHODIMP get_Top(long* out) override { return Answer(out, m_object.at.top); }
    STDMETHODIMP get_Width(long* out) override { return Answer(out, m_object.at.width); }
    STDMETHODIMP get_Height(long* out) override { return Answer(out, m_object.at.height); }
    STDMETHODIMP get_Kind(ReportObjectKind* out) override { return Answer(out, m_kind); }
    STDMETHODIMP get_Visible(VARIANT_BOOL* out) override { return Answer(out, m_object.visible); }
    STDMETHODIMP get_Border(IOTVRuntimeBorder** out) override { return Answer(out, m_border); }
    // Drilling down doesn't depend on a branch: enabled = true with an empty branch answers true
    // here and a null BSTR from get_DrillDownBranch.
    STDMETHODIMP get_CanDrillDown(VARIANT_BOOL* out) override { return Answer(out, m_canDrillDown); }
    // Without a bookmark this succeeds with a null pointer; otherwise the caller gets a reference
    // of its own to release.
    STDMETHODIMP get_ReportPartBookmark(IReportPartBookmark** out) override { return Answer(out, m_bookmark); }
    STDMETHODIMP get_HasHyperlink(VARIANT_BOOL* out) override { return Answer(out, m_hasHyperlink); }
    STDMETHODIMP get_HasNavigationLink(VARIANT_BOOL* out) override { return Answer(out, m_hasNavigationLink); }
    STDMETHODIMP get_IsHighlighted(VARIANT_BOOL* out) override { return Answer(out, m_object.highlighted); }
    STDMETHODIMP get_ClosesPartCell(VARIANT_BOOL* out) override { return Answer(out, m_object.closesPartCell); }
    STDMETHODIMP get_ContentHeight(long* out) override { return Answer(out, m_object.contentHeight); }

    STDMETHODIMP get_HorizontalAlignment(ReportHorizontalAlignment* out) override
    {
        return Answer(out, m_object.align);
    }

    STDMETHODIMP get_VerticalAlignment(ReportVerticalAlignment* out) override
    {
        return Answer(out, m_object.verticalAlign);
    }

    STDMETHODIMP IsPropertyOverridden(TvOverriddenPropertyEnum property, VARIANT_BOOL* out) override
    {
        return Answer(out, m_object.overridden.Has(property));
    }

    // An empty text is answered as S_OK with a null BSTR; other texts are copied, for the caller
    // to free.
    STDMETHODIMP get_ToolTipText(BSTR* out) override { return Answer(out, m_object.toolTip); }
    STDMETHODIMP get_HyperlinkText(BSTR* out) override { return Answer(out, m_object.hyperlink); }
    STDMETHODIMP get_ObjectName(BSTR* out) override { return Answer(out, m_object.name); }
    STDMETHODIMP get_StyleSheetName(BSTR* out) override { return Answer(out, m_object.cssClass); }
    STDMETHODIMP get_DrillDownBranch(BSTR* out) override { return Answer(out, m_object.drillDown.branch); }
    STDMETHODIMP get_GroupNamePath(BSTR* out) override { return Answer(out, m_object.drillDown.groupNamePath); }
    STDMETHODIMP get_DrillDownName(BSTR* out) override { return Answer(out, m_object.drillDown.name); }

    // These override IGridObject where an object has one of the grid interfaces.
    STDMETHODIMP get_GridRow(long* out) { return Answer(out, m_object.cell.row); }
    STDMETHODIMP get_GridColumn(long* out) { return Answer(out, m_object.cell.column); }

protected:
    // A derived constructor that has moved its ObjectSpec into this class must read it here. The
    // reference lasts as long as the object.
    const ObjectSpec& Description() const { return m_object; }

private:
    // Members are initialised in this order, whatever the constructor's list says:
    // m_hasNavigationLink reads m_bookmark, so the bookmark must come before it.
    ReportObjectKind m_kind;
    ComPtr<IOTVRuntimeBorder> m_border;
    ComPtr<IReportPartBookmark> m_bookmark;
    Flag m_hasHyperlink;
    Flag m_hasNavigationLink;
    Flag m_canDrillDown;
    // This stays last, because its initialiser moves from the parameter that the members above
    // still read.
    ObjectSpec m_object;
};

} // namespace folvane::sample
