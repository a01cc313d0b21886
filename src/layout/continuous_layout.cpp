/*
 * Works out what a page contributes when pages follow each other without a break: which headers
 * and footers disappear, and where the remaining band starts and ends. The constructor settles the
 * first-page and last-page flags before it measures, because both the measuring and `Drops` depend
 * on them.
 */
#include "layout/continuous_layout.h"

#include "com/items.h"
#include "objects/report_object.h"

namespace folvane {

ComPtr<IReportSection> SectionAt(IReportObjectCollection* sections, long index) noexcept
{
    // Just the upper end is tested; `MeasureSections` checks for an empty collection before it
    // asks for `count - 1`.
    if (index >= GetOr(sections, &IReportObjectCollection::get_Count))
        return nullptr;
    return Query<IReportSection>(GetOr(sections, &IReportObjectCollection::get_Item, index));
}

ContinuousLayout::ContinuousLayout(IReportPageContent& page, UncountedPages uncounted)
{
    constexpr long kNotYetCounted = -1;
    const long number = GetOr(page, &IReportPageContent::get_PageNumber);
    m_isFirstPage = number == 1;
    if (uncounted == UncountedPages::EndOnPageMinusOne) {
        // Here -1 is compared like any number, so a page numbered -1 is the last while the total
        // is unknown.
        m_isLastPage = number == GetOr(page, &IReportPageContent::get_LastPageNumber, kNotYetCounted);
    } else {
        const long last = GetOr(page, &IReportPageContent::get_LastPageNumber);
        // Here an unknown total means that no page is the last, not even one numbered -1.
        m_isLastPage = last != kNotYetCounted && number == last;
    }
    MeasureSections(GetOr(page, &IReportPageContent::get_Sections).Get());
}

bool ContinuousLayout::Drops(IReportSection& section) const noexcept
{
    const ReportSectionKind kind = GetOr(section, &IReportSection::get_Kind);
    // A page that is both first and last keeps its header and footer.
    return (kind == ReportSectionKind_PageHeader && !m_isFirstPage) ||
           (kind == ReportSectionKind_PageFooter && !m_isLastPage);
}

void ContinuousLayout::MeasureSections(IReportObjectCollection* sections)
{
    Twips bandHeight = 0;
    for (IReportSection& section : ReadableItems<IReportSection>(sections)) {
        const ReportSectionKind kind = GetOr(section, &IReportSection::get_Kind);
        // A dropped header moves the top of the band down, while a kept one adds to its height.
        // With a header of 300 and details of 1000, the first page has a band height of 1300; a
        // later page starts 300 lower with 1000.
        if (kind == ReportSectionKind_PageHeader && !m_isFirstPage)
            m_bandTop += GetOr(section, &IReportSection::get_Height);
        else if (kind != ReportSectionKind_PageFooter && !GetOr(section, &IReportSection::get_EnableUnderlaySection))
            bandHeight += GetOr(section, &IReportSection::get_Height);
    }

    const long count = GetOr(sections, &IReportObjectCollection::get_Count);
    // Before the last page the footer is dropped, so the band ends with the summed heights. The
    // last page ends at the bottom of its last section, footer included.
    if (!m_isLastPage)
        m_bandBottom = m_bandTop + bandHeight;
    else if (const auto last = count > 0 ? SectionAt(sections, count - 1) : nullptr)
        m_bandBottom = AreaOf(*last).Bottom();
}

} // namespace folvane
