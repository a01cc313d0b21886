/*
 * Builds a page, or a section on its own, from plain descriptions. The page's constructor settles
 * where its sections lie by stacking them from the top, and puts sections, lines and boxes into
 * collections. The getters then answer from these and from a copy of the description. The page's
 * size is the one state that can change later, and is held apart from that copy.
 */
#include "engine/page.h"

#include "engine/base/content_base.h"
#include "engine/base/group_path_base.h"
#include "engine/collection.h"

namespace folvane::sample {
namespace {

class SectionObject final : public EngineObject<IReportSection, IReportSectionInfo> {
public:
    // The top comes in already settled, since it depends on the sections before, which a section
    // does not know. The caller's page width serves where the description gives none.
    SectionObject(const SectionSpec& section, long top, long pageWidth)
        : m_top(top), m_width(section.width.value_or(pageWidth)), m_section(section),
          m_objects(CollectionOf(section.objects))
    {
        // An empty path leaves m_group null, which is how a section says that it has no group.
        if (!section.groupPath.empty())
            m_group = NewObject<GroupPathBase<IReportGroupInfo>>(GroupPathSpec{.numbers = section.groupPath});
    }

    STDMETHODIMP get_Left(long* out) override { return Answer(out, m_section.left); }
    STDMETHODIMP get_Top(long* out) override { return Answer(out, m_top); }
    STDMETHODIMP get_Width(long* out) override { return Answer(out, m_width); }
    STDMETHODIMP get_Height(long* out) override { return Answer(out, m_section.height); }
    STDMETHODIMP get_BackgroundColor(OLE_COLOR* out) override { return Answer(out, m_section.background); }
    STDMETHODIMP get_Kind(ReportSectionKind* out) override { return Answer(out, m_section.kind); }
    STDMETHODIMP get_GroupInfo(IReportGroupInfo** out) override { return Answer(out, m_group); }
    STDMETHODIMP get_EnableUnderlaySection(VARIANT_BOOL* out) override { return Answer(out, m_section.underlay); }
    STDMETHODIMP get_ReportObjects(IReportObjectCollection** out) override { return Answer(out, m_objects); }

    STDMETHODIMP IsPropertyOverridden(TvOverriddenPropertyEnum property, VARIANT_BOOL* out) override
    {
        return Answer(out, m_section.overridden.Has(property));
    }

    STDMETHODIMP get_CssClass(BSTR* out) override { return Answer(out, m_section.cssClass); }
    STDMETHODIMP get_Id(BSTR* out) override { return Answer(out, m_section.id); }

private:
    long m_top;
    long m_width;
    SectionSpec m_section;
    ComPtr<IReportObjectCollection> m_objects;
    ComPtr<IReportGroupInfo> m_group;
};

// Gives sections without a top the place where the one before ended. Heights of 300 with underlay,
// 500 and 200 give the tops 0, 0 and 500, because an underlaid section adds nothing. The lambda
// carries nextTop from one section to the next, so the sections must be visited in order.
ComPtr<IReportObjectCollection> StackSections(const PageSpec& page)
{
    // Wider than a coordinate, so that sections of extreme sizes can be described.
    LONGLONG nextTop = 0;
    return CollectionOf(page.sections, [&](const SectionSpec& section) {
        const long top = section.top.value_or(static_cast<long>(nextTop));
        // Starts again from this section's own top, so a given top also moves those that follow: a
        // top of 1000 and a height of 300 put the next at 1300. Adding two longs cannot overflow a
        // LONGLONG.
        nextTop = LONGLONG{top} + (section.underlay ? 0 : section.height);
        return NewObject<SectionObject>(section, top, page.width);
    });
}

class PageObject final : public ContentBase<IReportPageContent> {
public:
    // Sections are stacked with the width in the description. Those without a width of their own
    // keep that one, even when the page's width is set later.
    explicit PageObject(const PageSpec& page)
        : ContentBase(page.debug), m_width(page.width), m_height(page.height), m_page(page),
          m_sections(StackSections(page)), m_lines(CollectionOf(page.lines)), m_boxes(CollectionOf(page.boxes))
    {
    }

    STDMETHODIMP get_PageWidth(long* out) override { return Answer(out, m_width); }
    // Changes what get_PageWidth answers, but neither m_page nor the sections, which were laid out
    // at construction.
    STDMETHODIMP put_PageWidth(long width) override { return Store(m_width, width); }
    STDMETHODIMP get_PageHeight(long* out) override { return Answer(out, m_height); }
    STDMETHODIMP put_PageHeight(long height) override { return Store(m_height, height); }
    STDMETHODIMP get_PageNumber(long* out) override { return Answer(out, m_page.number); }
    STDMETHODIMP get_LastPageNumber(long* out) override { return Answer(out, m_page.lastNumber); }
    STDMETHODIMP get_Sections(IReportObjectCollection** out) override { return Answer(out, m_sections); }
    STDMETHODIMP get_Lines(IReportObjectCollection** out) override { return Answer(out, m_lines); }
    STDMETHODIMP get_Boxes(IReportObjectCollection** out) override { return Answer(out, m_boxes); }
    STDMETHODIMP get_ReportName(BSTR* out) override { return Answer(out, m_page.reportName); }
    STDMETHODIMP get_Title(BSTR* out) override { return Answer(out, m_page.title); }

    STDMETHODIMP get_DrillDownContext(IOTVGroupTreeNodeID** out) override
    {
        return Answer(out, m_page.drillDownContext);
    }

    STDMETHODIMP get_SubreportContext(IOTVSubreportContext** out) override
    {
        return Answer(out, m_page.subreportContext);
    }

private:
    // Rendering a subreport sets its content's size, possibly on several threads.
    std::atomic<long> m_width;
    std::atomic<long> m_height;
    // Its width and height are the initial ones; the current size is in the two atomics above.
    PageSpec m_page;
    ComPtr<IReportObjectCollection> m_sections;
    ComPtr<IReportObjectCollection> m_lines;
    ComPtr<IReportObjectCollection> m_boxes;
};

} // namespace

ComPtr<IReportPageContent> MakePage(const PageSpec& page)
{
    return NewObject<PageObject>(page);
}

ComPtr<IReportPageContent> PageOf(std::vector<ObjectPtr> objects)
{
    // The section has the default page's height and takes its width from the page, so the two
    // agree while PageSpec keeps the letter size as its default.
    return MakePage({.sections = {{.height = kLetterHeight, .objects = std::move(objects)}}});
}

ComPtr<IReportSection> MakeSection(const SectionSpec& section)
{
    // There is no page to take defaults from, so a missing top becomes 0 and a missing width that
    // of a letter page.
    return NewObject<SectionObject>(section, section.top.value_or(0), kLetterWidth);
}

} // namespace folvane::sample
