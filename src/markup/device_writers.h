#pragma once

#include "markup/html_print_writer.h"

#include <memory>

namespace folvane {

/// The print writer of a schema, which also gives the pseudo tags and names their meaning there.
/// Raises E_FAIL for an unknown schema.
std::unique_ptr<HtmlPrintWriter> CreateDeviceWriter(TextWriter& inner, TavirelHtmlOutputSchema schema);

} // namespace folvane
