#pragma once

#include "prompts/parameter_controls.h"

namespace folvane {

/// Arranges the controls of one parameter into the table rows in which the user enters its values.
class ParameterElements : public ParameterControls {
public:
    using ParameterControls::ParameterControls;

    bool AllowsMultipleValues() const;
    std::wstring getPromptElements() const;

private:
    /// A text box and what stands beside it.
    struct ValueBox {
        std::wstring_view type;
        std::wstring dropdown;
        std::wstring initialValue;
        std::wstring calendarLink;
    };

    std::wstring getDiscrete() const;
    std::wstring getRange() const;
    std::wstring BoundRow(std::wstring_view pattern, const ValueBox& box, UINT label, UINT checkBoxText) const;
    std::wstring ListBox() const;
    std::wstring NullCheckBox() const;
    bool HasOfferedValues() const;
    ValueBox BuildValueBox(DropdownTarget target, std::wstring_view nameSuffix, bool hasOfferedValues) const;
};

} // namespace folvane
