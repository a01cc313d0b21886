#include "styles/style_managers.h"

#include "text/encoders.h"

namespace folvane {

namespace {

void WriteFontDeclarations(const FontValues& font, Markup& out)
{
    out.WriteFontSizeStyle(L"font-size", font.SizeInTwips());
    if (IsColor(font.color))
        out.WriteStyleAttribute(L"color", ColorToHex(font.color));
    out.WriteStyleAttribute(L"font-family", Join(Encoded{EncodeCssValue, font.family}));
    out.WriteStyleAttribute(L"font-weight", font.CssWeight());
    if (font.italic)
        out.WriteStyleAttribute(L"font-style", L"italic");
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
        out.WriteStyleAttribute(L"border-style", L"solid");
        out.WriteStyleAttribute(L"border-width", L"0px");
    }
    for (const SideIndex side : {kLeftSide, kRightSide, kTopSide, kBottomSide})
        WriteBorderSide(border, side, out);
}

} // namespace

FontColorManager::FontColorManager() : StyleManagerBase(L"fc", WriteFontDeclarations) {}

AdornmentManager::AdornmentManager() : StyleManagerBase(L"ad", WriteAdornmentDeclarations) {}

} // namespace folvane
