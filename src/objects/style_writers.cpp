/*
 * Turns fonts, borders, colours and alignment into attributes and styles of the element opened
 * next, so a caller has to finish with these functions before it begins the tag. For fonts and
 * borders the class functions choose between the object's own class, a class from the registry and
 * inline styles, and hand over to the style functions for the last. Nothing is kept between calls;
 * what is written collects in the Markup passed in.
 */
#include "objects/style_writers.h"

#include "com/get.h"
#include "styles/own_registries.h"
#include "text/encoders.h"

namespace folvane {

namespace {

/// The writer puts a font family into a style attribute or, where the schema has none, into a face attribute.
Encoder* FontFamilyEncoder(Markup& out)
{
    const auto schema = Get(out.Writer(), &ITavirelHTMLTextWriter::get_OutputSchema);
    return schema == TavirelHtmlOutputSchema_Html32 ? EscapeHtml : EncodeCssValue;
}

int HtmlFontSize(int twips)
{
    constexpr int kSizeOfInvalidFont = 2;
    constexpr int kLeastTwips[] = {0, 171, 211, 270, 350, 470, 710};
    // The size is the number of bounds that are not above the value. 240 twips (12 points) has 0,
    // 171 and 211 below it and gives 3; exactly 171 gives 2, 0 gives 1, and 710 or more gives 7. A
    // negative value would count no bound and give 0, which is no HTML font size, hence the
    // separate case.
    return twips < 0 ? kSizeOfInvalidFont
                     : static_cast<int>(std::ranges::upper_bound(kLeastTwips, twips) - kLeastTwips);
}

/// From one of the library's own registries without reading the style again; from any other through COM.
template <class Registry, class OwnClasses, class Style, class ReadValues>
void WriteRegisteredClass(const StyleRegistry<Registry, OwnClasses>& registry, Style& style,
                          const ReadValues& readValues, Markup& out)
{
    // `readValues` is a callback so that the style is read only on this path; a registry reached
    // through COM gets the style object itself.
    if (registry.own) {
        WideStringBuilder name;
        registry.own->AppendClassName(readValues(), name);
        out.AddAttribute(TavirelHtmlTextWriterAttribute_Class, name);
    } else {
        out.AddAttribute(TavirelHtmlTextWriterAttribute_Class, Get(registry.com, &Registry::GetCSSClassName, &style));
    }
}

} // namespace

void WriteElementId(std::wstring_view id, Markup& out)
{
    // Escaped here, so callers pass the id as plain text.
    if (!id.empty())
        out.AddAttribute(TavirelHtmlTextWriterAttribute_Id, Join(Encoded{EscapeHtml, id}));
}

void WriteZIndex(int zIndex, Markup& out)
{
    out.AddStyleAttribute(TavirelHtmlTextWriterStyle_Z_INDEX, NumberText(zIndex));
}

void WriteFontStyle(IOTVRuntimeFontColor& fontColor, Markup& out)
{
    const auto fontObject = Get(fontColor, &IOTVRuntimeFontColor::get_Font);
    const FontValues font = FontValues::Read(fontObject.Get(), Get(fontColor, &IOTVRuntimeFontColor::get_Color));

    // Size and weight are written only with a font object. The colour belongs to the font colour
    // object and is written either way.
    if (fontObject)
        out.WriteStyleInPoints(TavirelHtmlTextWriterStyle_FontSize, font.SizeInTwips());
    out.AddStyleAttribute(TavirelHtmlTextWriterStyle_Color, ColorToHex(font.color));
    if (!font.family.empty())
        out.AddStyleAttribute(TavirelHtmlTextWriterStyle_FontFamily,
                              Join(Encoded{FontFamilyEncoder(out), font.family}));
    if (fontObject)
        out.AddStyleAttribute(TavirelHtmlTextWriterStyle_FontWeight, font.CssWeight());
    if (font.italic)
        out.AddStyleAttribute(TavirelHtmlTextWriterStyle_FontStyle, L"italic");
    if (font.underline)
        out.AddStyleAttribute(TavirelHtmlTextWriterStyle_TextDecoration, L"underline");
    if (font.strikethrough)
        out.AddStyleAttribute(TavirelHtmlTextWriterStyle_TextDecoration, L"line-through");
}

void WriteFontClass(IOTVRuntimeFontColor* fontColor, TerminatedText className, const FontClassRegistry& registry,
                    Markup& out)
{
    if (!fontColor)
        return;
    const auto isOverridden = [&](TvOverriddenPropertyEnum property) {
        return GetOr(fontColor, &IOTVRuntimeFontColor::IsPropertyOverridden, property);
    };
    // One override is enough to give up the object's class altogether. With class "a", an
    // overridden colour and a registry, the element gets only the registry's class, which stands
    // for the whole font and not just for the difference.
    if (*className.c_str() && !isOverridden(tvOverriddenPropertyFont) && !isOverridden(tvOverriddenPropertyColor))
        out.AddAttribute(TavirelHtmlTextWriterAttribute_Class, className);
    else if (registry.com)
        WriteRegisteredClass(
            registry, *fontColor, [&] { return FontValues::Read(*fontColor); }, out);
    else
        WriteFontStyle(*fontColor, out);
}

bool WriteFontTagAttributes(IOTVRuntimeFontColor* fontColor, Markup& out)
{
    if (!fontColor)
        return false;
    const bool hasColor = Get(fontColor, &IOTVRuntimeFontColor::IsPropertyOverridden, tvOverriddenPropertyColor);
    if (hasColor)
        out.AddAttribute(TavirelHtmlTextWriterAttribute_COLOR,
                         ColorToHex(Get(fontColor, &IOTVRuntimeFontColor::get_Color)));

    const bool hasFont = Get(fontColor, &IOTVRuntimeFontColor::IsPropertyOverridden, tvOverriddenPropertyFont);
    // Asked for only when the font is overridden, so a null here also means "not overridden", and
    // the result then depends on the colour alone.
    const ComPtr<IOTVFont> fontObject = hasFont ? Query<IOTVFont>(fontColor) : nullptr;
    if (!fontObject)
        return hasColor;
    // The colour was dealt with above from its own override, so none is passed here.
    const FontValues font = FontValues::Read(fontObject.Get(), kNoColor);
    out.AddAttribute(TavirelHtmlTextWriterAttribute_Size, NumberText(HtmlFontSize(font.SizeInTwips())));
    if (!font.family.empty())
        out.AddAttribute(TavirelHtmlTextWriterAttribute_FACE, Join(Encoded{EscapeHtml, font.family}));
    return true;
}

void WriteAdornmentClass(IOTVRuntimeBorder* border, const BorderValues& values, TerminatedText className,
                         const AdornmentClassRegistry& registry, Markup& out)
{
    if (!border)
        return;
    // The class already carries the border, so only overrides are added inline beside it. This
    // differs from WriteFontClass, where an override discards the class.
    if (*className.c_str()) {
        out.AddAttribute(TavirelHtmlTextWriterAttribute_Class, className);
        WriteAdornmentStyle(*border, values, true, out);
    } else if (registry.com) {
        // The caller has read the values already, so the callback just hands them on.
        WriteRegisteredClass(
            registry, *border, [&] { return values; }, out);
    } else {
        WriteAdornmentStyle(*border, values, false, out);
    }
}

void WriteAdornmentStyle(IOTVRuntimeBorder& border, const BorderValues& values, bool onlyOverridden, Markup& out)
{
    const auto isWanted = [&](TvOverriddenPropertyEnum property) {
        // The override is read even when everything is wanted, so a border that cannot answer
        // fails there too.
        return IsTrue(Get(border, &IOTVRuntimeBorder::IsPropertyOverridden, property)) || !onlyOverridden;
    };

    // Comes before the check for lines, because a background is shown without any border. A
    // transparent one writes nothing.
    if (isWanted(tvOverriddenPropertyBackgroundColor) && IsColor(values.backgroundColor))
        WriteBackgroundColor(ColorToHex(values.backgroundColor), out);
    // A shadow does not count as a line: without lines, the "outset" side below is not written
    // either.
    if (!values.HasLines())
        return;

    if (isWanted(tvOverriddenPropertyBorderColor))
        out.AddStyleAttribute(TavirelHtmlTextWriterStyle_BorderColor, ColorToHex(values.borderColor));
    // A base for all four sides, which the loop then refines side by side, so it has to come
    // first. Beside a class it is left out, since it would wipe the sides that the class sets and
    // the object does not override.
    if (!onlyOverridden) {
        out.AddStyleAttribute(TavirelHtmlTextWriterStyle_BorderStyle, L"solid");
        out.AddStyleAttribute(TavirelHtmlTextWriterStyle_BorderWidth, L"0px");
    }
    const bool dropShadow = isWanted(tvOverriddenPropertyHasDropShadow) && IsTrue(values.hasDropShadow);
    for (size_t index = 0; index < kBorderSides.size(); ++index) {
        // `values.lines` is read with the same index, so its order must match that of
        // kBorderSides.
        const BorderSide& side = kBorderSides[index];
        // With a class and only the left side overridden, style and width are written for the left
        // side alone.
        if (isWanted(side.property)) {
            WriteBorderSideStyle(values.lines[index], side.styleKey, dropShadow, out);
            out.WriteStyleInPixels(side.widthKey, BorderWidthTwips(values.lines[index]));
        }
    }
}

void WriteBackgroundColor(TerminatedText colorText, Markup& out)
{
    out.AddStyleAttribute(TavirelHtmlTextWriterStyle_BackgroundColor, colorText);
    out.AddStyleAttribute(TavirelHtmlTextWriterStyle_LAYER_BACKGROUND_COLOR, colorText);
}

void WriteBorderSideStyle(ReportLineStyle style, StyleKey key, bool dropShadow, Markup& out)
{
    // A style without a CSS word writes nothing under `key`, so the side keeps what was set
    // before, such as the "solid" base.
    if (const wchar_t* word = CssLineStyle(style))
        out.AddStyleAttribute(key, word);
    else if (dropShadow)
        out.AddStyleAttribute(TavirelHtmlTextWriterStyle_BORDER_BOTTOM, L"outset");
}

const wchar_t* AlignmentWord(ReportHorizontalAlignment alignment) noexcept
{
    switch (alignment) {
    case ReportHorizontalAlignment_Center:
        return L"center";
    case ReportHorizontalAlignment_Right:
        return L"right";
    case ReportHorizontalAlignment_Justified:
        return L"justify";
    // Left, the default and unknown values all end here, and callers take null as "write nothing".
    default:
        return nullptr;
    }
}

} // namespace folvane
