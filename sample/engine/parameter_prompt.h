#pragma once

#include "com/com_ptr.h"
#include "engine/values.h"

#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace folvane::sample {

struct ParameterValueSpec {
    std::wstring text;
    std::wstring description;
    // A text or an object only where an engine breaks its contract.
    std::variant<std::monostate, bool, DATE, std::wstring, ComPtr<IDispatch>> value;
    std::map<long, std::wstring> textInLocale; // where it is not `text`
    bool isSingleValue = true;                 // false for an item that is no IParameterValue
};

struct ParameterSpec {
    std::wstring name;
    std::wstring reportName;
    std::wstring promptText;
    std::optional<std::wstring> promptTextSource;
    std::wstring editMask;
    ParameterValueType type = ParameterValueType_String;
    ParameterValueRangeKind rangeKind = ParameterValueRangeKind_Discrete;
    Flag allowMultipleValues;
    Flag allowNullValue;
    Flag allowCustomValues = true;
    DefaultValueDisplayKind displayKind = DefaultValueDisplayKind_ValueAndDescription;
    std::optional<ParameterValueSpec> minimum;
    std::optional<ParameterValueSpec> maximum;
    std::vector<ParameterValueSpec> offered;
    std::vector<ParameterValueSpec> current;
};

ComPtr<IParameterPromptInfo> MakeParameterPrompt(const std::vector<ParameterSpec>& parameters);

} // namespace folvane::sample
