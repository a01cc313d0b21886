#include "markup/font_context.h"

namespace folvane {

FontContext MergeFontContexts(const std::vector<FontContext>& containers)
{
    FontContext merged;
    for (const FontContext& font : containers) {
        if (!font.face.empty())
            merged.face = font.face;
        if (!font.color.empty())
            merged.color = font.color;
        if (!font.size.empty())
            merged.size = font.size;
        merged.bold |= font.bold;
        merged.italic |= font.italic;
        merged.underline |= font.underline;
        merged.lineThrough |= font.lineThrough;
    }
    return merged;
}

} // namespace folvane
