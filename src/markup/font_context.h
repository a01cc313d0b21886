#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace folvane {

/// The flags of a font that schemas say with elements.
struct FontFlags {
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool lineThrough = false;

    void Add(const FontFlags& other) noexcept
    {
        bold |= other.bold;
        italic |= other.italic;
        underline |= other.underline;
        lineThrough |= other.lineThrough;
    }
};

/// Font settings for schemas that say them with elements. WML has no face, colour or line-through.
struct FontContext : FontFlags {
    std::wstring face;
    std::wstring color;
    /// Points into a constant.
    std::wstring_view size;

    /// Keeps the room of the texts, so that a context that is used again allocates nothing.
    void Clear() noexcept
    {
        face.clear();
        color.clear();
        size = {};
        static_cast<FontFlags&>(*this) = {};
    }
};

/// A font context that points into others.
struct FontContextView : FontFlags {
    std::wstring_view face;
    std::wstring_view color;
    std::wstring_view size;

    FontContextView() = default;
    FontContextView(const FontContext& font) noexcept
        : FontFlags(font), face(font.face), color(font.color), size(font.size)
    {
    }
};

/// What a cell inherits from the open containers, outermost first: the nearest text, and every flag.
FontContextView MergeFontContexts(std::span<const FontContext> containers) noexcept;
FontContext MergeFontContexts(const std::vector<FontContext>& containers);

} // namespace folvane
