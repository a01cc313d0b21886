/*
 * Describes connections as plain values, from which one call builds the logon prompt.
 */
#pragma once

#include "engine/property_bag.h"

#include <optional>

namespace folvane::sample {

struct ConnectionSpec {
    ConnectionKind kind = ConnectionKind_Named;
    // No value gives a null BSTR, an empty text an empty one.
    std::optional<std::wstring> skipText;
    std::vector<NamedValue> properties;
};

ComPtr<IDatabaseLogonPromptInfo> MakeLogonPrompt(const std::vector<ConnectionSpec>& connections);

} // namespace folvane::sample
