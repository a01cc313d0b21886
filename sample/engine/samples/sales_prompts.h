#pragma once

// What the sales report asks for before it can run.

#include "engine/logon_prompt.h"
#include "engine/parameter_prompt.h"

namespace folvane::sample {

std::vector<ParameterSpec> SalesParameters();
std::vector<ConnectionSpec> SalesConnections();

} // namespace folvane::sample
