#pragma once

#include <cstdint>
#include <string>

namespace folvane {

/// The two halves of a FILETIME in base 36.
std::wstring StemFromFileTime(std::uint64_t fileTime);

/// A short word made of the current time, which keeps generated class names of different pages apart.
std::wstring MakeUniqueStem();

} // namespace folvane
