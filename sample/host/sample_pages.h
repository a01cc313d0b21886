#pragma once

#include "host/site.h"

namespace folvane::sample {

} // namespace folvane::sample
