#pragma once

#include "com/get.h"
#include "com/scope_exit.h"
#include "markup/units.h"

#include <engine.h>

namespace folvane {

/// Null where the collection has no such section.
ComPtr<IReportSection> SectionAt(IReportObjectCollection* sections, long index) noexcept;

/// An engine that has not counted its pages yet gives -1 for the last page number.
enum class UncountedPages {
    /// The page body then takes page -1 for the last page, and an unreadable count for -1.
    EndOnPageMinusOne,
    /// The HTML 3.2 table then takes no page for the last, and reads an unreadable count as 0, as every number that
    /// it cannot read.
    HaveNoLastPage,
};

/// A page as one stretch of an unbroken report: the page header stays on the first page only and the page footer on
/// the last, and boxes and lines are cut to the band that remains.
class ContinuousLayout {
public:
    explicit ContinuousLayout(IReportPageContent& page, UncountedPages uncounted = UncountedPages::EndOnPageMinusOne);

    bool Drops(IReportSection& section) const noexcept;

    /// Calls `render` with the box or line moved into the band, unless it lies wholly outside. The engine's own
    /// object is changed meanwhile, so that sinks see it where it is drawn.
    template <class Render>
    void RenderClipped(IReportLineObject& drawing, Render&& render) const
    {
        // Checked, since what cannot be read could not be put back.
        const long top = Get(drawing, &IReportLineObject::get_Top);
        const long bottom = Get(drawing, &IReportLineObject::get_Bottom);
        if (std::max(top, bottom) <= m_bandTop || std::min(top, bottom) >= m_bandBottom)
            return;
        const ScopeExit putBack([&] {
            drawing.put_Top(top);
            drawing.put_Bottom(bottom);
        });
        drawing.put_Top(ClampToInt(std::max<Twips>(top, m_bandTop) - m_bandTop));
        drawing.put_Bottom(ClampToInt(std::min<Twips>(bottom, m_bandBottom) - m_bandTop));
        render();
    }

private:
    void MeasureSections(IReportObjectCollection* sections);

    bool m_isFirstPage;
    bool m_isLastPage;
    /// In the page's own coordinates.
    Twips m_bandTop = 0;
    Twips m_bandBottom = 0;
};

} // namespace folvane
