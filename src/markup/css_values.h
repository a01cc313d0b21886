#pragma once

// CSS values in the terms of the schemas that have no style sheets.

#include <string>
#include <string_view>

namespace folvane {

/// "1" to "7" for a size in points or one of the four "x" keywords; else empty.
std::wstring_view FontSizeToHtml32Size(std::wstring_view cssSize);

/// "small", "big" or empty.
std::wstring_view FontSizeToWmlSize(std::wstring_view cssSize);

/// A length in pixels, or without a unit, as whole pixels with "px"; any other text as it is.
std::wstring NormalizeHtml32Length(std::wstring_view cssLength);

} // namespace folvane
