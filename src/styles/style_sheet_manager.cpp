/*
 * Collects the fonts and borders of a piece of report content and writes them as one style sheet.
 * `BuildStyleSheet` starts a new sheet in both registries, sets the page number if it was given a
 * page, and walks down through sections, objects, paragraphs and text runs, adding each style it
 * meets. `RenderStyleSheet` then writes the rules gathered, fonts before borders. The registries
 * carry everything from the first call to the second; the walk itself is gone when the build
 * returns.
 */
#include "styles/style_sheet_manager.h"

#include "com/depth_limit.h"
#include "com/items.h"

#include <engine.h>

namespace folvane {

namespace {

/// Visits every object of a content, visible or not. The order of the visits decides the class names.
class StyleWalk {
public:
    StyleWalk(COTVFontColorManager& fontColors, COTVAdornmentManager& adornments)
        : m_fontColors(fontColors), m_adornments(adornments)
    {
    }

    void WalkContent(IReportPageContent* content)
    {
        for (IReportSection& section : ReadableItems<IReportSection>(GetOr(content, &IReportPageContent::get_Sections)))
            WalkSection(section);
    }

    void WalkSection(IReportSection& section) { WalkObjects(GetOr(section, &IReportSection::get_ReportObjects)); }

    // Adds the border of the object first, then goes by its kind to its font, its text or the
    // objects within it. A kind not listed adds its border alone.
    void WalkObject(IReportObject& object)
    {
        // Subreports, cross tabs and grids lead back into this method, so the nesting is counted
        // against a limit for as long as each call lasts.
        const DepthGuard level(m_depth, kObjectNesting);
        // Such an object takes its looks from the host's own style sheet, and so does everything in it.
        const auto info = Query<IReportObjectDisplayInfo>(object);
        if (info && !Get(info, &IReportObjectDisplayInfo::get_StyleSheetName).empty())
            return;

        m_adornments.AddStyle(GetOr(object, &IReportObject::get_Border).Get());
        switch (GetOr(object, &IReportObject::get_Kind)) {
        case ReportObjectKind_Field:
        case ReportObjectKind_GridField:
        case ReportObjectKind_NumericField:
        case ReportObjectKind_GridNumericField:
            // The font may be missing here, which `AddStyle` ignores.
            return m_fontColors.AddStyle(GetOr(Query<IFieldObject>(object), &IFieldObject::get_FontColor).Get());
        case ReportObjectKind_Text:
        case ReportObjectKind_GridText:
            return WalkText(Query<ITextObject>(object));
        case ReportObjectKind_TextWithFields:
        case ReportObjectKind_GridTextWithFields:
            return WalkText(Query<ITextWithFieldsObject>(object));
        case ReportObjectKind_Subreport:
            m_fontColors.AddStyle(GetOr(Query<ISubreportObject>(object), &ISubreportObject::get_FontColor).Get());
            // The page number of the inner content is not read: its styles are filed under the
            // page being walked.
            return WalkContent(
                GetOr(Query<ISubreportContentSource>(object), &ISubreportContentSource::get_Content).Get());
        case ReportObjectKind_CrossTab:
            return WalkObjects(GetOr(Query<ICrossTabObject>(object), &ICrossTabObject::get_ReportObjects));
        case ReportObjectKind_OlapGrid:
            return WalkOlapGrid(Query<IOlapGridObject>(object));
        default:
            return;
        }
    }

private:
    void WalkObjects(const ComPtr<IReportObjectCollection>& objects)
    {
        for (IReportObject& object : ReadableItems<IReportObject>(objects))
            WalkObject(object);
    }

    void WalkOlapGrid(const ComPtr<IOlapGridObject>& grid)
    {
        if (const auto header = GetOr(grid, &IOlapGridObject::get_Header)) {
            // The header comes before the cross tab, and swapping them would number the classes
            // differently.
            WalkObject(*header);
            WalkObjects(GetOr(header, &IOlapGridHeader::get_ReportObjects));
        }
        if (const auto crossTab = GetOr(grid, &IOlapGridObject::get_CrossTab))
            WalkObject(*crossTab);
    }

    void WalkText(const ComPtr<ITextObject>& text)
    {
        for (auto& paragraph : ReadableItems<ITextParagraphItem>(GetOr(text, &ITextObject::get_Paragraphs))) {
            for (auto& line : ReadableItems<ITextLineItem>(GetOr(paragraph, &ITextParagraphItem::get_Lines)))
                WalkLine(line);
        }
    }

    void WalkLine(ITextLineItem& line)
    {
        // A line may also be a paragraph with runs of its own, which are added before those of its
        // elements.
        if (const auto ownRuns = Query<ITextParagraph>(line))
            WalkRuns(Get(ownRuns, &ITextParagraph::get_Runs));
        for (auto& element : ReadableItems<ITextParagraphElement>(GetOr(line, &ITextLineItem::get_Elements)))
            WalkRuns(Get(element, &ITextParagraphElement::get_Runs));
    }

    void WalkRuns(const TextRun* run)
    {
        // The runs form a linked list that ends in null, so an empty list adds nothing.
        for (; run; run = run->next)
            m_fontColors.AddStyle(run->fontColor);
    }

    COTVFontColorManager& m_fontColors;
    COTVAdornmentManager& m_adornments;
    // One count for the whole walk, shared by all levels of the recursion.
    int m_depth = 0;
};

} // namespace

HRESULT CStyleSheetManager::RenderStyleSheet(ITavirelHTMLTextWriter* writer) noexcept
{
    const SelfReference self(this);
    // If the fonts fail, the borders are not tried and their rules stay pending. Writing does not
    // empty the pending lists, so a second call before the next build writes the same sheet again.
    const HRESULT result = m_fontColors->RenderStyleSheet(writer);
    return FAILED(result) ? result : m_adornments->RenderStyleSheet(writer);
}

HRESULT CStyleSheetManager::BuildStyleSheet(IUnknown* content) noexcept
{
    // Returns before the resets, so a call without content leaves the gathered sheet untouched.
    if (!content)
        return S_OK;
    // The engine is the host's code, which may let go of this manager while the walk goes through its registries.
    const SelfReference self(this);
    // Drops what the last sheet still had pending, but not the memory of rules already written.
    m_fontColors->Reset();
    m_adornments->Reset();
    return ComBoundary(LOCALE_USER_DEFAULT, [&] {
        StyleWalk walk(*m_fontColors, *m_adornments);
        // The first interface that answers decides where the walk starts. Content that has none of
        // the three adds no styles, though the old sheet is gone by then.
        if (const auto page = Query<IReportPageContent>(content)) {
            // Must be set before the walk, since each style is filed under the number current when
            // it is added. A section or a single object has no number of its own here and goes
            // under the one set last.
            const long pageNumber = GetOr(page, &IReportPageContent::get_PageNumber);
            m_fontColors->put_PageNumber(pageNumber);
            m_adornments->put_PageNumber(pageNumber);
            walk.WalkContent(page.Get());
        } else if (const auto section = Query<IReportSection>(content)) {
            walk.WalkSection(*section);
        } else if (const auto object = Query<IReportObject>(content)) {
            walk.WalkObject(*object);
        }
    });
}

} // namespace folvane
