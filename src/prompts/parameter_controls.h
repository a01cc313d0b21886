#pragma once

#include "prompts/prompt_properties.h"
#include "text/strings.h"

#include <engine.h>

namespace folvane {

inline constexpr std::wstring_view kHiddenBox = L"hidden";
inline constexpr std::wstring_view kPasswordBox = L"password";
inline constexpr std::wstring_view kTextBox = L"text";

inline bool IsPasswordMask(std::wstring_view editMask) noexcept
{
    return EqualsIgnoringAsciiCase(editMask, L"password");
}

/// Whether the edit mask makes the value a secret. A read that fails raises: without its answer no form can tell
/// whether it would show a secret in clear.
bool HasPasswordMask(IParameterField& field);

/// The box in which a parameter's value is entered in the HTML form: `kHiddenBox`, `kPasswordBox` or `kTextBox`.
/// This is the password rule. A password box is what the user types a secret into, so it starts empty and offers no
/// values: neither a drop-down nor an initial value may show one in the page. A parameter that allows no custom
/// values is not typed at all, even with the password mask: its value is picked from the report's own offered
/// values, which are no secret, so it keeps the hidden box with the drop-down and the initial value. The edit mask
/// is read only where custom values are allowed; a read that fails raises.
///
/// The cHTML form has neither hidden boxes nor drop-downs, so there the user types every value, and the password
/// mask alone decides (`HasPasswordMask`).
std::wstring_view TextBoxTypeOf(IParameterField& field);

constexpr bool IsNumeric(ParameterValueType type) noexcept
{
    return type == ParameterValueType_Number || type == ParameterValueType_Currency;
}

/// 0 for a missing collection.
long CountOf(IReportObjectCollection* values);

/// The text box that a drop-down copies its choice into.
enum DropdownTarget { DropdownTarget_DiscreteValue, DropdownTarget_UpperBound, DropdownTarget_LowerBound };

/// The smallest pieces of one parameter's block. Every text comes back encoded for HTML, and empty where the
/// parameter has no such piece. Each operation is a step whose name hosts see in error descriptions.
class ParameterControls {
public:
    /// The `elementName` starts the name of every form field. It goes into attributes and script strings as it is.
    ParameterControls(const PromptProperties& properties, IParameterField& field,
                      std::wstring_view elementName) noexcept
        : m_properties(properties), m_field(field), m_elementName(elementName)
    {
    }

    bool isRangeParameter() const;
    /// The code by which the viewer's scripts know the type.
    std::wstring_view getValueType() const;
    std::wstring_view getTextBoxType() const;
    /// What a text box starts with: the first offered value.
    std::wstring getCurrentValue() const;

    std::wstring getRangeSentence() const;
    std::wstring getEditMaskSentence() const;
    std::wstring getDateTimeFormatSentence() const;

    std::wstring getSelectButton() const;
    std::wstring getRangeSelectButton() const;
    std::wstring getDropdown(DropdownTarget target) const;
    std::wstring getBoolTypeDropdown() const;
    std::wstring getCalendarButton(std::wstring_view textBoxName) const;

protected:
    const PromptProperties& m_properties;
    IParameterField& m_field;
    std::wstring_view m_elementName;

private:
    std::wstring getDisplayText(IParameterValue* value, ParameterValueType type) const;
    std::wstring FormattedText(IFormattedValue& value) const;
    std::wstring AddButton(std::wstring_view pattern, UINT tooltip) const;
    std::wstring Option(IParameterValue& value, std::wstring_view submitted, std::wstring_view shown) const;
};

} // namespace folvane
