/*
 * Turns font and border values into the CSS rules and class names of the two registries. A font's
 * family goes into a set of names, and its number there, together with the other values, makes the
 * key under which the base template files the style. Asking for a class name takes the same way
 * but adds nothing. When the sheet is written, the base hands each key back and the functions here
 * write its declarations. A border's values are their own key.
 */
#include "styles/style_managers.h"

#include "styles/hash.h"
#include "text/encoders.h"

namespace folvane {

namespace {

size_t FamilyHash(std::wstring_view family) noexcept
{
    return HashOf(std::hash<std::wstring_view>()(family));
}

// Adding a font and asking for its class both build the key here, so equal fonts meet in the same
// entry.
FontKey KeyOf(const FontValues& font, size_t family) noexcept
{
    return {.family = static_cast<std::uint32_t>(family),
            .weight = font.weight,
            .italic = font.italic,
            .underline = font.underline,
            .strikethrough = font.strikethrough,
            .color = font.color,
            .size = font.size};
}

/// `family` is encoded already.
void WriteFontDeclarations(const FontKey& font, TerminatedText family, Markup& out)
{
    out.WriteFontSizeStyle(L"font-size", static_cast<int>(font.size));
    if (IsColor(font.color))
        out.WriteStyleAttribute(L"color", ColorToHex(font.color));
    out.WriteStyleAttribute(L"font-family", family);
    // A weight of 500 is still written as normal, 600 as bold.
    out.WriteStyleAttribute(L"font-weight", font.weight > FW_MEDIUM ? L"bold" : L"normal");
    if (font.italic)
        out.WriteStyleAttribute(L"font-style", L"italic");
    // A second text-decoration in the same rule would replace the first, so both lines have to
    // share one declaration.
    if (font.underline && font.strikethrough)
        out.WriteStyleAttribute(L"text-decoration", L"underline line-through");
    else if (font.underline || font.strikethrough)
        out.WriteStyleAttribute(L"text-decoration", font.underline ? L"underline" : L"line-through");
}

void WriteBorderSide(const BorderValues& border, SideIndex index, Markup& out)
{
    const BorderSide& side = kBorderSides[index];
    const ReportLineStyle line = border.lines[index];
    const wchar_t* word = CssLineStyle(line);
    // The shadow stands in only where the bottom side has no line word of its own.
    if (!word && index == kBottomSide && border.hasDropShadow)
        word = L"outset";
    if (word)
        out.WriteStyleAttribute(Join(*ExtendedStyle(side.styleKey)), word);

    // The width has no unit, which browsers read as pixels in quirks mode.
    out.WriteStyleAttribute(Join(*ExtendedStyle(side.widthKey)), NumberText(out.TwipsToPixels(BorderWidthTwips(line))));
}

void WriteAdornmentDeclarations(const BorderValues& border, Markup& out)
{
    if (IsColor(border.backgroundColor)) {
        out.WriteStyleAttribute(L"background-color", ColorToHex(border.backgroundColor));
        out.WriteStyleAttribute(L"layer-background-color", ColorToHex(border.backgroundColor));
    }
    if (IsColor(border.borderColor))
        out.WriteStyleAttribute(L"border-color", ColorToHex(border.borderColor));
    if (border.HasLines()) {
        // These shorthands set all four sides, so they must come before the single sides below,
        // whose later declarations override them.
        out.WriteStyleAttribute(L"border-style", L"solid");
        out.WriteStyleAttribute(L"border-width", L"0px");
    }
    for (const SideIndex side : {kLeftSide, kRightSide, kTopSide, kBottomSide})
        WriteBorderSide(border, side, out);
}

} // namespace

size_t FontKey::Hash() const noexcept
{
    return HashOf(family, size, color, weight, italic, underline, strikethrough);
}

FontColorManager::FontColorManager() : StyleManagerBase(L"fc") {}

void FontColorManager::AddStyle(const FontValues& font)
{
    const std::wstring_view family = font.family;
    const size_t index = m_families.Insert(family, FamilyHash(family), [&] { return std::wstring(family); }).first;
    StyleManagerBase::AddStyle(KeyOf(font, index));
}

void FontColorManager::AppendClassName(const FontValues& font, WideStringBuilder& name) const
{
    // The lookup does not add the family: if it is not in the set, no font with it was added, and
    // the name stays as it was.
    if (const size_t family = FindFamily(font.family); family != IndexedSet<std::wstring>::kNone)
        StyleManagerBase::AppendClassName(KeyOf(font, family), name);
}

void FontColorManager::RenderStyleSheet(Markup& out)
{
    // The set of families may grow while the rule is written, so the rule takes its family first.
    WideStringBuilder family;
    // The outer function runs before a rule is opened, the inner one between its braces. The inner
    // one holds its own copy of the key, and the buffer is refilled for each rule.
    StyleManagerBase::RenderStyleSheet(out, [&](const FontKey& font) {
        family.Clear();
        EncodeCssValue(m_families[font.family], family);
        return [&family, font](Markup& rule) { WriteFontDeclarations(font, family, rule); };
    });
}

size_t FontColorManager::FindFamily(std::wstring_view family) const noexcept
{
    return m_families.Find(family, FamilyHash(family));
}

AdornmentManager::AdornmentManager() : StyleManagerBase(L"ad") {}

void AdornmentManager::RenderStyleSheet(Markup& out)
{
    StyleManagerBase::RenderStyleSheet(out, [](const BorderValues& border) {
        return [border](Markup& rule) { WriteAdornmentDeclarations(border, rule); };
    });
}

} // namespace folvane
