#include "prompts/parameter_elements.h"

#include "com/get.h"
#include "prompts/parameter_templates.h"
#include "text/formatter.h"

namespace folvane {

using namespace ParameterPromptTemplates;

bool ParameterElements::AllowsMultipleValues() const
{
    return IsTrue(Get(m_field, &IParameterField::get_AllowMultipleValues));
}

std::wstring ParameterElements::getPromptElements() const
{
    return m_properties.Step(L"getPromptElements failed", [&] {
        const ParameterValueRangeKind kind = Get(m_field, &IParameterField::get_ValueRangeKind);
        const bool hasBoth = kind == ParameterValueRangeKind_DiscreteAndRange;
        const std::wstring discrete = hasBoth || kind == ParameterValueRangeKind_Discrete ? getDiscrete() : L"";
        const std::wstring range = hasBoth || kind == ParameterValueRangeKind_Range ? getRange() : L"";
        const std::wstring listBox = AllowsMultipleValues() ? ListBox() : L"";
        const std::wstring nullCheckBox = Get(m_field, &IParameterField::get_AllowNullValue) ? NullCheckBox() : L"";
        return FillInserts(kElementOrder, discrete, range, listBox, nullCheckBox, hasBoth ? kRuler : L"");
    });
}

std::wstring ParameterElements::getDiscrete() const
{
    return m_properties.Step(L"getDiscrete failed", [&] {
        const bool allowsMultipleValues = AllowsMultipleValues();
        const bool hasOfferedValues = HasOfferedValues();
        if (Get(m_field, &IParameterField::get_ValueType) == ParameterValueType_Boolean)
            return getBoolTypeDropdown();
        const ValueBox box = BuildValueBox(DropdownTarget_DiscreteValue, L"DiscreteValue", hasOfferedValues);
        return FillInserts(kDiscreteRow, box.dropdown, L"", box.initialValue,
                           allowsMultipleValues ? getSelectButton() : L"", box.calendarLink, m_elementName, box.type,
                           m_properties.Text(IDS_DISCRETE_VALUE, 64));
    });
}

std::wstring ParameterElements::getRange() const
{
    return m_properties.Step(L"getRange failed", [&] {
        const bool hasOfferedValues = HasOfferedValues();
        const ValueBox lower = BuildValueBox(DropdownTarget_LowerBound, L"LowerBound", hasOfferedValues);
        const ValueBox upper = BuildValueBox(DropdownTarget_UpperBound, L"UpperBound", hasOfferedValues);
        const std::wstring addButton = AllowsMultipleValues() ? getRangeSelectButton() : L"";
        return BoundRow(kLowerBoundRow, lower, IDS_RANGE_START, IDS_INCLUDE_LOWER_VALUE) +
               BoundRow(kUpperBoundRow, upper, IDS_RANGE_END, IDS_INCLUDE_UPPER_VALUE) +
               FillInserts(kNoBoundRow, m_elementName, m_properties.Text(IDS_NO_LOWER_BOUND, 64),
                           m_properties.Text(IDS_NO_UPPER_BOUND, 64), addButton);
    });
}

std::wstring ParameterElements::BoundRow(std::wstring_view pattern, const ValueBox& box, UINT label,
                                         UINT checkBoxText) const
{
    return FillInserts(pattern, m_properties.Text(label, 64), box.dropdown, box.initialValue, box.calendarLink,
                       m_properties.Text(checkBoxText, 64), m_elementName, box.type);
}

std::wstring ParameterElements::ListBox() const
{
    return FillInserts(kListBox, m_elementName, m_properties.Text(IDS_REMOVE, 32),
                       m_properties.Text(IDS_SELECTED_VALUES, 64), m_properties.Text(IDS_REMOVE_SELECTED_VALUES, 64));
}

std::wstring ParameterElements::NullCheckBox() const
{
    return FillInserts(kNullCheckBox, m_elementName, m_properties.Text(IDS_SET_TO_NULL, 64));
}

bool ParameterElements::HasOfferedValues() const
{
    return CountOf(Get(m_field, &IParameterField::get_DefaultValues).Get()) > 0;
}

ParameterElements::ValueBox ParameterElements::BuildValueBox(DropdownTarget target, std::wstring_view nameSuffix,
                                                             bool hasOfferedValues) const
{
    ValueBox box{.type = getTextBoxType()};
    // A password box shows no value (see `TextBoxTypeOf`).
    if (hasOfferedValues && box.type != kPasswordBox) {
        box.dropdown = getDropdown(target);
        box.initialValue = getCurrentValue();
    }
    if (box.type != kHiddenBox)
        box.calendarLink = getCalendarButton(Join(m_elementName, nameSuffix));
    return box;
}

} // namespace folvane
