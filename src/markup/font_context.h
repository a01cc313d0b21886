#pragma once

#include <string>
#include <vector>

namespace folvane {

/// Font settings for schemas that say them with elements. WML has no face, colour or line-through.
struct FontContext {
    std::wstring face;
    std::wstring color;
    /// Points into a constant.
    std::wstring_view size;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool lineThrough = false;
};

/// What a cell inherits from the open containers, outermost first: the nearest text, and every flag.
FontContext MergeFontContexts(const std::vector<FontContext>& containers);

} // namespace folvane
