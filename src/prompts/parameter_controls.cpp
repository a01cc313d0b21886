#include "prompts/parameter_controls.h"

#include "com/get.h"
#include "com/value_text.h"
#include "com/variant.h"
#include "prompts/parameter_templates.h"
#include "text/encoders.h"
#include "text/formatter.h"

namespace folvane {

using namespace ParameterPromptTemplates;

namespace {

struct TypeTraits {
    std::wstring_view code;
    /// Only dates and times have one. They are shown and entered as script literals, in every locale alike.
    UINT formatSentence = 0;
    std::wstring_view calendarLink;
};

TypeTraits TraitsOf(ParameterValueType type) noexcept
{
    switch (type) {
    case ParameterValueType_Number:
        return {.code = L"n"};
    case ParameterValueType_Currency:
        return {.code = L"c"};
    case ParameterValueType_Boolean:
        return {.code = L"b"};
    case ParameterValueType_Date:
        return {.code = L"d", .formatSentence = IDS_DATE_FORMAT, .calendarLink = kDateCalendarLink};
    case ParameterValueType_Time:
        return {.code = L"t", .formatSentence = IDS_TIME_FORMAT};
    case ParameterValueType_String:
        return {.code = L"text"};
    case ParameterValueType_DateTime:
        return {.code = L"dt", .formatSentence = IDS_DATE_TIME_FORMAT, .calendarLink = kDateTimeCalendarLink};
    default:
        return {};
    }
}

ParameterValueType TypeOf(IParameterField& field, Position where = Position::current())
{
    return Get(field, &IParameterField::get_ValueType, where);
}

/// An engine that succeeds without writing the flag allows them.
bool AllowsCustomValues(IParameterField& field)
{
    VARIANT_BOOL allowed = VARIANT_TRUE;
    CheckHResult(field.get_AllowCustomValues(&allowed));
    return allowed != VARIANT_FALSE;
}

/// The value as an OLE date. One of another type, against the engine's contract, is converted as the locale reads it,
/// rather than its bits being taken for a date; one without a plain form is no date.
DATE DateOf(IParameterValue& value, LCID locale)
{
    const Variant read = Get(value, &IParameterValue::get_Value);
    if (read.vt == VT_DATE)
        return read.date;
    const PlainValue plain(read);
    if (!plain.Get())
        ThrowHResult(DISP_E_TYPEMISMATCH);
    Variant date;
    CheckHResult(VariantChangeTypeEx(&date, const_cast<VARIANT*>(plain.Get()), locale, 0, VT_DATE));
    return date.date;
}

/// An offered item. Without a `value` it is either of another kind, or missing or unreadable.
struct OfferedItem {
    ComPtr<IUnknown> item;
    ComPtr<IParameterValue> value;
    bool isOfOtherKind = false;
};

OfferedItem ReadOfferedItem(IReportObjectCollection& offered, long index)
{
    OfferedItem read{.item = Get(offered, &IReportObjectCollection::get_Item, index)};
    if (read.item)
        read.isOfOtherKind =
            read.item->QueryInterface(__uuidof(IParameterValue), read.value.PutVoid()) == E_NOINTERFACE;
    return read;
}

/// Joins what `makeOption` gives for each offered value, up to the first item of another kind.
template <class MakeOption>
std::wstring JoinOptions(IParameterField& field, MakeOption makeOption)
{
    const auto offered = Get(field, &IParameterField::get_DefaultValues);
    std::wstring options;
    for (long index = 0, count = CountOf(offered.Get()); index < count; ++index) {
        const OfferedItem read = ReadOfferedItem(*offered, index);
        if (read.isOfOtherKind)
            break;
        if (read.value)
            options += makeOption(*read.value);
    }
    return options;
}

} // namespace

long CountOf(IReportObjectCollection* values)
{
    return values ? Get(values, &IReportObjectCollection::get_Count) : 0;
}

bool ParameterControls::isRangeParameter() const
{
    return m_properties.Step(L"isRangeParameter failed", [&] {
        return Get(m_field, &IParameterField::get_ValueRangeKind) != ParameterValueRangeKind_Discrete;
    });
}

std::wstring_view ParameterControls::getValueType() const
{
    return m_properties.Step(L"getValueType failed", [&] { return TraitsOf(TypeOf(m_field)).code; });
}

bool HasPasswordMask(IParameterField& field)
{
    return IsPasswordMask(Get(field, &IParameterField::get_EditMask));
}

std::wstring_view TextBoxTypeOf(IParameterField& field)
{
    if (!AllowsCustomValues(field))
        return kHiddenBox;
    return HasPasswordMask(field) ? kPasswordBox : kTextBox;
}

std::wstring_view ParameterControls::getTextBoxType() const
{
    return m_properties.Step(L"getTextBoxType failed", [&] { return TextBoxTypeOf(m_field); });
}

std::wstring ParameterControls::FormattedText(IFormattedValue& value) const
{
    return HtmlEncodeToString(Get(value, &IFormattedValue::get_FormattedText, m_properties.contentLCID));
}

std::wstring ParameterControls::getDisplayText(IParameterValue* value, ParameterValueType type) const
{
    return m_properties.Step(L"getDisplayText failed", [&]() -> std::wstring {
        if (!value)
            return {};
        if (TraitsOf(type).formatSentence)
            return ValueToScriptLiteral(DateOf(*value, m_properties.contentLCID), static_cast<DateKind>(type));
        const std::wstring text = FormattedText(*value);
        return IsNumeric(type) ? ReplaceAll(text, L" ", L"&#160;") : text;
    });
}

std::wstring ParameterControls::getCurrentValue() const
{
    return m_properties.Step(L"getCurrentValue failed", [&]() -> std::wstring {
        const ParameterValueType type = TypeOf(m_field);
        const auto offered = Get(m_field, &IParameterField::get_DefaultValues);
        if (CountOf(offered.Get()) <= 0)
            return {};
        const OfferedItem first = ReadOfferedItem(*offered, 0);
        return first.isOfOtherKind ? FormattedText(*Require<IFormattedValue>(first.item))
                                   : getDisplayText(first.value.Get(), type);
    });
}

std::wstring ParameterControls::getRangeSentence() const
{
    return m_properties.Step(L"getRangeSentence failed", [&]() -> std::wstring {
        const auto minimum = Get(m_field, &IParameterField::get_MinimumValue);
        const auto maximum = Get(m_field, &IParameterField::get_MaximumValue);
        const ParameterValueType type = TypeOf(m_field);
        const std::wstring from = getDisplayText(minimum.Get(), type);
        const std::wstring to = getDisplayText(maximum.Get(), type);
        if (from.empty() || to.empty())
            return {};
        const UINT sentence = type == ParameterValueType_String ? IDS_LENGTH_BETWEEN : IDS_VALUE_BETWEEN;
        return FillInserts(kSentenceRow, FillInserts(m_properties.Text(sentence), from, to));
    });
}

std::wstring ParameterControls::getEditMaskSentence() const
{
    return m_properties.Step(L"getEditMaskSentence failed", [&]() -> std::wstring {
        const Bstr mask = Get(m_field, &IParameterField::get_EditMask);
        if (mask.empty() || IsPasswordMask(mask))
            return {};
        return FillInserts(kSentenceRow, Join(L' ', m_properties.Text(IDS_EDIT_MASK), Encoded{HtmlEncode, mask}, L'.'));
    });
}

std::wstring ParameterControls::getDateTimeFormatSentence() const
{
    return m_properties.Step(L"getDateTimeFormatSentence failed", [&]() -> std::wstring {
        if (getTextBoxType() == kHiddenBox)
            return {};
        const UINT sentence = TraitsOf(TypeOf(m_field)).formatSentence;
        return sentence ? FillInserts(kFormatSentenceRow, m_properties.Text(sentence)) : L"";
    });
}

std::wstring ParameterControls::AddButton(std::wstring_view pattern, UINT tooltip) const
{
    return FillInserts(pattern, getValueType(), m_elementName, m_properties.Text(IDS_ADD, 32),
                       m_properties.Text(tooltip, 64));
}

std::wstring ParameterControls::getSelectButton() const
{
    return m_properties.Step(L"getSelectButton failed",
                             [&] { return AddButton(kAddDiscreteButton, IDS_ADD_DISCRETE_VALUE); });
}

std::wstring ParameterControls::getRangeSelectButton() const
{
    return m_properties.Step(L"getRangeSelectButton failed",
                             [&] { return AddButton(kAddRangeButton, IDS_ADD_RANGE_VALUE); });
}

std::wstring ParameterControls::Option(IParameterValue& value, std::wstring_view submitted,
                                       std::wstring_view shown) const
{
    const Bstr description = Get(value, &IParameterValue::get_Description);
    WideStringBuilder label;
    if (Get(m_field, &IParameterField::get_DefaultValueDisplayKind) == DefaultValueDisplayKind_ValueAndDescription)
        label.Append(shown, description.empty() ? L"" : L" - ");
    label.Append(Encoded{HtmlEncode, description});
    return FillInserts(kOption, submitted, label);
}

std::wstring ParameterControls::getDropdown(DropdownTarget target) const
{
    constexpr std::wstring_view kPatternByTarget[] = {kDiscreteDropdown, kUpperBoundDropdown, kLowerBoundDropdown};
    return m_properties.Step(L"getDropdown failed", [&]() -> std::wstring {
        const ParameterValueType type = TypeOf(m_field);
        const std::wstring options = JoinOptions(m_field, [&](IParameterValue& value) -> std::wstring {
            const std::wstring text = getDisplayText(&value, type);
            return text.empty() ? L"" : Option(value, text, text);
        });
        return options.empty() ? L"" : FillInserts(kPatternByTarget[target], options, m_elementName);
    });
}

std::wstring ParameterControls::getBoolTypeDropdown() const
{
    return m_properties.Step(L"getBoolTypeDropdown failed", [&] {
        const std::wstring options = JoinOptions(m_field, [&](IParameterValue& value) {
            const Variant flag = Get(value, &IParameterValue::get_Value);
            const bool isTrue = flag.vt == VT_BOOL && flag.boolVal;
            return Option(value, isTrue ? L"-1" : L"0", m_properties.Text(isTrue ? IDS_TRUE : IDS_FALSE, 32));
        });
        return FillInserts(kBooleanRow, m_elementName, options);
    });
}

std::wstring ParameterControls::getCalendarButton(std::wstring_view textBoxName) const
{
    return m_properties.Step(L"getCalendarButton failed", [&]() -> std::wstring {
        const std::wstring_view pattern = TraitsOf(TypeOf(m_field)).calendarLink;
        if (pattern.empty())
            return {};
        const Bstr& folder = m_properties.resourcePrefix;
        return FillInserts(pattern, m_properties.controlName, textBoxName, Join(folder, L"html/"),
                           Join(folder, L"images/toolbar/"), kFormSuffix, m_properties.Text(IDS_CALENDAR, 32));
    });
}

} // namespace folvane
