#pragma once

#include "com/com_ptr.h"
#include "engine/values.h"

#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace folvane::sample {

// A value of a type that holds nothing to free, such as VT_DATE, VT_CY or VT_DECIMAL, as it is.
struct ScalarValue {
    VARIANT value;
};

// VT_EMPTY, VT_NULL, VT_BSTR, VT_I4, VT_R8, VT_BOOL, VT_DISPATCH or a scalar value.
using ResultValue =
    std::variant<std::monostate, std::nullptr_t, std::wstring, int, double, bool, ComPtr<IDispatch>, ScalarValue>;
using ResultRow = std::vector<ResultValue>;

struct ResultColumnSpec {
    std::wstring format;
    std::wstring cssClass;
};

struct ResultClasses {
    std::wstring table;
    std::wstring title;
    std::wstring caption;
    std::wstring row; // "tvsearchresults" selects the search-result form
    std::wstring alternateRow;
    std::wstring rowNumber;
};

struct SearchResultsSpec {
    std::wstring title;
    ResultClasses classes;
    ComPtr<IToolbarContent> topToolbar;
    ComPtr<IToolbarContent> bottomToolbar;
    Flag fullWidth;
    Flag showRowNumbers;
    Flag enableLinks = true;
    std::vector<std::wstring> captions;
    std::vector<ResultColumnSpec> columns;
    std::vector<std::wstring> fields;      // the field of each column
    std::vector<std::wstring> groupFields; // the field of each group level; without any there is no collection
    std::wstring groupPath;
    long firstRow = 0;
    std::optional<long> rowCount; // by default the number of rows
    std::vector<ResultRow> rows;
};

// An object whose default property is the number, or without one the object itself.
ComPtr<IDispatch> MakeValueObject(std::optional<int> value = std::nullopt);

// Every request for the rows gets a cursor of its own.
ComPtr<ISearchResultsContent> MakeSearchResults(SearchResultsSpec results = {});

} // namespace folvane::sample
