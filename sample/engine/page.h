#pragma once

#include "engine/debug_info.h"
#include "engine/report_object.h"

namespace folvane::sample {

constexpr long kLetterWidth = 12240;
constexpr long kLetterHeight = 15840;

struct SectionSpec {
    long left = 0;
    std::optional<long> top;   // by default the bottom of the section before
    std::optional<long> width; // by default the page's
    long height = 300;
    ReportSectionKind kind = ReportSectionKind_Ordinary;
    OLE_COLOR background = kTransparent;
    std::wstring id;
    std::wstring cssClass;
    Overrides overridden;
    Flag underlay;               // the next section then starts at this one's top
    std::vector<long> groupPath; // empty for no group information
    std::vector<ObjectPtr> objects;
};

// A page, the content of a subreport, or a set of report parts with one section for each row.
struct PageSpec {
    long width = kLetterWidth;
    long height = kLetterHeight;
    long number = 1;
    long lastNumber = 1;
    std::wstring reportName;
    std::wstring title;
    ComPtr<IOTVGroupTreeNodeID> drillDownContext;
    ComPtr<IOTVSubreportContext> subreportContext;
    std::optional<DebugSpec> debug;
    std::vector<SectionSpec> sections;
    std::vector<ComPtr<IReportLineObject>> lines;
    std::vector<ComPtr<IReportBoxObject>> boxes;
};

ComPtr<IReportPageContent> MakePage(const PageSpec& page = {});
// A page of one section that is as large as the page, and so clips none of the objects.
ComPtr<IReportPageContent> PageOf(std::vector<ObjectPtr> objects);
// A section on its own, outside any page.
ComPtr<IReportSection> MakeSection(const SectionSpec& section = {});

} // namespace folvane::sample
