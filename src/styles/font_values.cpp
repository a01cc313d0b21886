/*
 * Copies a font and its colour out of the engine's COM objects into plain values that can be
 * compared without further calls. The overload for a font-and-colour object fetches both parts and
 * leaves the reading to the other one.
 */
#include "styles/font_values.h"

#include "com/get.h"

#include <engine.h>

namespace folvane {

FontValues FontValues::Read(IOTVRuntimeFontColor& fontColor)
{
    // The font pointer comes from a temporary that lives until the end of this full statement, so
    // it stays valid throughout the inner call.
    return Read(GetOr(fontColor, &IOTVRuntimeFontColor::get_Font).Get(),
                GetOr(fontColor, &IOTVRuntimeFontColor::get_Color));
}

FontValues FontValues::Read(IOTVFont* font, OLE_COLOR color)
{
    // The family name sits on a separate interface. A font that does not offer it gets an empty
    // family.
    const auto named = Query<IReportFontFamily>(font);
    // `Get` raises a failing read of the family, while the `GetOr` calls below fall back to a
    // default value. The size is the currency's integer as it stands, so comparing it involves no
    // rounding.
    return {.family = named ? Get(named, &IReportFontFamily::get_FontFamily) : Bstr(),
            .size = GetOr(font, &IOTVFont::get_Size).int64,
            .color = color,
            .weight = GetOr(font, &IOTVFont::get_Weight),
            .italic = GetOr(font, &IOTVFont::get_Italic),
            .underline = GetOr(font, &IOTVFont::get_Underline),
            .strikethrough = GetOr(font, &IOTVFont::get_Strikethrough)};
}

// The numbers come first, so the family text is compared only when everything else agrees. It is
// compared by its characters, as two equal names may lie in different strings.
bool FontValues::operator==(const FontValues& other) const noexcept
{
    return color == other.color && size == other.size && weight == other.weight && italic == other.italic &&
           underline == other.underline && strikethrough == other.strikethrough && family.View() == other.family.View();
}

} // namespace folvane
