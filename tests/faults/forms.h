#pragma once

#include "faults/contents.h"

#include <functional>
#include <ostream>

namespace folvane::test {

/// Which engine members a form may read without checking the result.
enum class Family { Report, GroupTree, Toolbar, SearchResults, Logon, Parameters, Dialog };

/// A renderer class, with the settings that send it down one of its paths.
struct Form {
    const char* name;
    Family family;
    std::function<ComPtr<IDispatch>()> makeRenderer;
    std::vector<NamedContent> contents;

    friend std::ostream& operator<<(std::ostream& out, const Form& form) { return out << form.name; }
};

std::vector<Form> AllForms();

} // namespace folvane::test
