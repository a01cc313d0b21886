#pragma once

// Ids, fonts, backgrounds and borders as attributes and styles of the element that is opened next.

#include "com/object.h"
#include "markup/markup.h"
#include "styles/border_values.h"
#include "styles/own_registries.h"

#include <engine.h>

namespace folvane {

/// A registry of styles, and the library's own interface to it when it is one of the library's, asked for once
/// for all the objects that a renderer writes. A host's registry is asked through its COM interface, also where it
/// passes the rest on to one of the library's.
template <class Registry, class OwnClasses>
struct StyleRegistry {
    StyleRegistry() = default;
    explicit StyleRegistry(ComPtr<Registry> registry)
        : com(std::move(registry)), own(com ? OwnInterface<OwnClasses>(*com) : nullptr)
    {
    }

    ComPtr<Registry> com;
    ComPtr<OwnClasses> own;
};
using FontClassRegistry = StyleRegistry<IOTVFontColorManager, IFolvaneFontClasses>;
using AdornmentClassRegistry = StyleRegistry<IOTVAdornmentManager, IFolvaneAdornmentClasses>;

/// Nothing for an empty id.
void WriteElementId(std::wstring_view id, Markup& out);

void WriteZIndex(int zIndex, Markup& out);

/// The whole font, inline.
void WriteFontStyle(IOTVRuntimeFontColor& fontColor, Markup& out);

/// The object's own class unless its font or colour is overridden; else the registry's class; else, without a
/// registry, the inline font. A missing font writes nothing.
void WriteFontClass(IOTVRuntimeFontColor* fontColor, TerminatedText className, const FontClassRegistry& registry,
                    Markup& out);

/// What is overridden, as attributes of a font element. Returns whether any was added.
bool WriteFontTagAttributes(IOTVRuntimeFontColor* fontColor, Markup& out);

/// The object's own class with what is overridden inline; else the registry's class; else everything inline.
/// `values` are those of `border`.
void WriteAdornmentClass(IOTVRuntimeBorder* border, const BorderValues& values, TerminatedText className,
                         const AdornmentClassRegistry& registry, Markup& out);
void WriteAdornmentStyle(IOTVRuntimeBorder& border, const BorderValues& values, bool onlyOverridden, Markup& out);

/// Both the standard style and the one that layers of Netscape 4 read.
void WriteBackgroundColor(TerminatedText colorText, Markup& out);

/// For a side without a known line style, a drop shadow makes the bottom side "outset", whatever `key` is.
void WriteBorderSideStyle(ReportLineStyle style, StyleKey key, bool dropShadow, Markup& out);

/// "center", "right" or "justify"; null for left, which needs no word.
const wchar_t* AlignmentWord(ReportHorizontalAlignment alignment) noexcept;

} // namespace folvane
