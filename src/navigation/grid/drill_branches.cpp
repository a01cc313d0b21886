/*
 * Works out the group path that a cell's drill-down link leads to. The constructor takes the
 * fields, group levels and group context from the engine; a cursor that offers no result rows
 * leaves them null, and then no cell gets a path. For each cell, the column's field name is
 * matched against the group levels, and the path now shown is cut or extended to the level found.
 */
#include "navigation/grid/drill_branches.h"

#include "com/get.h"
#include "navigation/grid/cell_text.h"
#include "text/strings.h"
#include "text/wide_string_builder.h"

namespace folvane {

namespace {

ComPtr<IReportObjectCollection> FieldsOf(ISearchResultRows& rows)
{
    const auto metadata = Get(rows, &ISearchResultRows::get_Metadata);
    const auto definition = metadata ? Get(metadata, &ISearchResultRowsMetadata::get_Definition) : nullptr;
    return definition ? Get(definition, &ISearchResultRowsDefinition::get_Fields) : nullptr;
}

/// From the group that is shown, up to its ancestor at `level` or down through the record to its first descendant.
std::wstring BranchAtLevel(std::wstring_view shownPath, long level, long long recordNumber)
{
    const std::vector<std::wstring_view> numbers = SplitString(shownPath, L"-");
    // Levels count from 0: "2-5-1" is at depth 2, and the empty path lies above level 0.
    const long depth = shownPath.empty() ? -1 : static_cast<long>(numbers.size()) - 1;
    if (depth == level)
        return {};
    // The pieces are views into shownPath, so the cut runs from its start to the end of the wanted
    // number: level 0 of "2-5-1" gives "2".
    if (depth > level)
        return std::wstring(shownPath.data(), numbers[level].data() + numbers[level].size());

    // The record number supplies one level and each "-0" a further one: "2-5-1" with record 7
    // gives "2-5-1-7-0" for level 4.
    WideStringBuilder branch(shownPath, shownPath.empty() ? L"" : L"-", recordNumber);
    for (long reached = depth + 1; reached < level; ++reached)
        branch.Append(L"-0");
    return branch.ToWString();
}

} // namespace

DrillBranches::DrillBranches(ISearchResultsContent& results, ISearchResultCursor& cursor)
{
    if (const auto rows = Query<ISearchResultRows>(cursor)) {
        m_fields = FieldsOf(*rows);
        m_levels = Get(results, &ISearchResultsContent::get_GroupLevels);
        m_groupContext = Get(rows, &ISearchResultRows::get_GroupContext);
    }
}

std::wstring DrillBranches::BuildDrillBranch(long column, long long recordNumber)
{
    if (!m_levels)
        return {};
    // A column without a level is remembered too, as kNoLevel, so its search is not repeated for
    // every row.
    const auto [known, isNew] = m_levelOfColumn.try_emplace(column);
    if (isNew)
        known->second = FindGroupLevel(column);
    if (known->second == kNoLevel)
        return {};
    const Bstr shownPath = m_groupContext ? Get(m_groupContext, &ISearchResultGroupContext::get_GroupPath) : Bstr();
    return BranchAtLevel(shownPath, known->second, recordNumber);
}

long DrillBranches::FindGroupLevel(long column) const
{
    const auto field =
        m_fields ? Query<ISearchResultField>(Get(m_fields, &IReportObjectCollection::get_Item, column)) : nullptr;
    if (!field)
        ThrowHResult(E_INVALIDARG);

    const long count = Get(m_levels, &IReportObjectCollection::get_Count);
    const Bstr name = count > 0 ? Get(field, &ISearchResultField::get_Name) : Bstr();
    for (long index = 0; index < count; ++index) {
        const auto level = Require<ISearchResultGroupLevel>(Get(m_levels, &IReportObjectCollection::get_Item, index));
        if (IsSameName(Get(Get(level, &ISearchResultGroupLevel::get_Field), &ISearchResultField::get_Name), name))
            return index;
    }
    return kNoLevel;
}

} // namespace folvane
