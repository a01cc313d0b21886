/*
 * Writes report parts without a table: navigation links and title first, then the visible objects
 * of all rows one after another.
 */
#include "layout/parts/chtml_renderer.h"

#include "text/encoders.h"

namespace folvane {

void CHtmlRenderer::Render(IReportPageContent& content, Markup& out)
{
    NamedStep(L"Render failed", Renderer().ProductLCID(), [&] {
        RenderHeading(content, out);
        for (IReportSection& row : RowsOf(content)) {
            for (IReportObject& object : ObjectsOf(row)) {
                if (IsVisible(object))
                    RenderObject(object, out);
                // Written for a hidden object as well, so the blanks do not show how many parts
                // are visible.
                out.Write(L"  ");
            }
        }
    });
}

void CHtmlRenderer::RenderHeading(IReportPageContent& content, Markup& out)
{
    if (HasNavigation()) {
        RenderNavigationLinks(out);
        out.Write(L"<br>");
    }
    // `Title` is also empty when the title is switched off, so one test covers both cases.
    if (const Bstr title = Title(content); !title.empty())
        out.Write(Join(L"<b>", Encoded{EscapeTagStart, title}, L"</b>"));
}

} // namespace folvane
