#pragma once

#include "com/bstr.h"

#include <folvane.h>

namespace folvane {

/// What tells one font-and-colour style from another, read once.
struct FontValues {
    Bstr family;
    /// The raw currency value.
    LONGLONG size = 0;
    OLE_COLOR color = 0;
    short weight = 0;
    VARIANT_BOOL italic = VARIANT_FALSE;
    VARIANT_BOOL underline = VARIANT_FALSE;
    VARIANT_BOOL strikethrough = VARIANT_FALSE;

    /// Only a failing read of the family is raised. A missing font gives empty values.
    static FontValues Read(IOTVRuntimeFontColor& fontColor);
    static FontValues Read(IOTVFont* font, OLE_COLOR color);

    int SizeInTwips() const noexcept { return static_cast<int>(size); }
    bool IsBold() const noexcept { return weight > FW_MEDIUM; }
    const wchar_t* CssWeight() const noexcept { return IsBold() ? L"bold" : L"normal"; }

    bool operator==(const FontValues& other) const noexcept;
};

} // namespace folvane
