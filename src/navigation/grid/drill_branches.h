#pragma once

#include "com/com_ptr.h"

#include <engine.h>

#include <map>
#include <string>

namespace folvane {

/// Finds the group that a cell drills into, for the columns whose field the report is grouped by.
class DrillBranches {
public:
    DrillBranches(ISearchResultsContent& results, ISearchResultCursor& cursor);

    /// A group path; empty when the cell is no drill-down link.
    std::wstring BuildDrillBranch(long column, long long recordNumber);

private:
    static constexpr long kNoLevel = -1;

    long FindGroupLevel(long column) const;

    ComPtr<IReportObjectCollection> m_fields;
    ComPtr<IReportObjectCollection> m_levels;
    ComPtr<ISearchResultGroupContext> m_groupContext;
    std::map<long, long> m_levelOfColumn;
};

} // namespace folvane
