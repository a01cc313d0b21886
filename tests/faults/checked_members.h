#pragma once

// Which failures of the engine end a render, and which it passes over.

#include "faults/forms.h"

namespace folvane::test {

/// Members are known by name alone, so `InPlaces` also holds those that several interfaces have.
enum class Checking { Always, InPlaces, Never };

Checking CheckingOf(Family family, std::string_view member);

/// Whether a failed read counts as something other than zero: as visible, or as having no colour.
bool HasOwnPreset(std::string_view member);

} // namespace folvane::test
