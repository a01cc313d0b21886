/*
 * Folds the fonts of nested containers into one, outermost first: a later nonempty text replaces
 * an earlier one, while flags add up. The view overload points into the containers, so they must
 * outlive its result unchanged.
 */
#include "markup/font_context.h"

namespace folvane {

FontContextView MergeFontContexts(std::span<const FontContext> containers) noexcept
{
    FontContextView merged;
    for (const FontContext& font : containers) {
        if (!font.face.empty())
            merged.face = font.face;
        if (!font.color.empty())
            merged.color = font.color;
        if (!font.size.empty())
            merged.size = font.size;
        merged.Add(font);
    }
    return merged;
}

FontContext MergeFontContexts(const std::vector<FontContext>& containers)
{
    const FontContextView merged = MergeFontContexts(std::span(containers));
    FontContext font;
    static_cast<FontFlags&>(font) = merged;
    // Face and colour become strings of the result's own here.
    font.face = merged.face;
    font.color = merged.color;
    font.size = merged.size;
    return font;
}

} // namespace folvane
