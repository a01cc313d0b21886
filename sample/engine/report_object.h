#pragma once

#include "com/com_ptr.h"
#include "engine/styles.h"
#include "engine/values.h"

#include <optional>
#include <string>
#include <vector>

namespace folvane::sample {

using ObjectPtr = ComPtr<IReportObject>;

// {row, column} in a cross-tab.
struct GridPlace {
    GridPlace() = default;
    GridPlace(long row, long column) : row(row), column(column), isSet(true) {}

    long row = 0;
    long column = 0;
    bool isSet = false;
};

struct DrillDownSpec {
    std::wstring branch;
    std::wstring name;
    std::wstring groupNamePath;
    std::optional<Flag> enabled; // by default, when there is a branch
};

// The object has a bookmark when any of the texts is given.
struct BookmarkSpec {
    std::wstring objectName;
    std::wstring dataContext;
    std::wstring reportUri;
    std::optional<Flag> isLink; // by default, when there is a bookmark; false makes it a drill-down's next part
};

// What every report object has. It is the first argument of Field, Text, Picture and the rest, and what only one
// kind has is the second.
struct ObjectSpec {
    Area at;
    std::wstring text;               // of a field or a text: one line, taken as it is
    std::vector<std::wstring> lines; // several lines, in place of text
    FontSpec font;                   // of a field, a text or a subreport's link
    BorderSpec border;
    ReportHorizontalAlignment align = ReportHorizontalAlignment_Default;
    ReportVerticalAlignment verticalAlign = ReportVerticalAlignment_Top;
    long contentHeight = 0;
    std::wstring name;
    std::wstring toolTip;
    std::wstring cssClass;
    Overrides overridden;
    std::wstring hyperlink;
    std::optional<Flag> hasHyperlink; // by default, when there is a hyperlink
    DrillDownSpec drillDown;
    BookmarkSpec bookmark;
    Flag visible = true;
    Flag highlighted;
    Flag closesPartCell = true;
    GridPlace cell;                       // gives a field or a text its grid kind
    std::optional<ReportObjectKind> kind; // in place of the object's true kind
};

// An object without content, of ReportObjectKind_OtherKind14 unless another kind is given.
ObjectPtr Blank(ObjectSpec object = {});

} // namespace folvane::sample
