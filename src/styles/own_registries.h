#pragma once

// Answered only by the library's own style registries. A renderer that has read an object's style already gets its
// class name from them without a BSTR and without reading the engine's object again; any other registry is asked
// through its COM interface.

#include "styles/border_values.h"
#include "styles/font_values.h"
#include "text/wide_string_builder.h"

struct IFolvaneFontClasses : IUnknown {
    /// Appends the class of the font, or nothing for one that was not added under the current page number.
    virtual void AppendClassName(const folvane::FontValues& font, folvane::WideStringBuilder& name) const = 0;
};
__CRT_UUID_DECL(IFolvaneFontClasses, 0xD4DC29DB, 0xC54E, 0x4D52, 0x82, 0xF0, 0x5C, 0xF5, 0x52, 0xF2, 0x36, 0x32)

struct IFolvaneAdornmentClasses : IUnknown {
    /// Appends the class of the border, or nothing for one that was not added under the current page number.
    virtual void AppendClassName(const folvane::BorderValues& border, folvane::WideStringBuilder& name) const = 0;
};
__CRT_UUID_DECL(IFolvaneAdornmentClasses, 0xAA42C7EA, 0x5317, 0x4119, 0x9A, 0xEC, 0xED, 0x58, 0x77, 0x66, 0x93, 0xC2)
