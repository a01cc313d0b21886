#pragma once

#include <folvane.h>

#include <optional>
#include <string_view>

namespace folvane {

using TagKey = TavirelHtmlTextWriterTag;
using AttributeKey = TavirelHtmlTextWriterAttribute;
using StyleKey = TavirelHtmlTextWriterStyle;

constexpr int kFirstExtendedKey = 500;

constexpr bool IsExtendedKey(int key) noexcept
{
    return key >= kFirstExtendedKey;
}

struct TagInfo {
    std::wstring_view name;
    bool hasEndTag = true;
};

struct AttributeInfo {
    std::wstring_view name;
    /// Whether the writer HTML-encodes the value. For the other keys that is left to the caller.
    bool encoded = false;
};

/// These raise E_INVALIDARG for a key outside the table.
const TagInfo& StandardTag(TagKey key);
const AttributeInfo& StandardAttribute(AttributeKey key);
std::wstring_view StandardStyle(StyleKey key);

/// These give null for a key outside the table.
const std::wstring_view* ExtendedTag(TagKey key) noexcept;
const AttributeInfo* ExtendedAttribute(AttributeKey key) noexcept;
const std::wstring_view* ExtendedStyle(StyleKey key) noexcept;

/// By name, in any case; -1 for none.
int StandardStyleIndex(std::wstring_view name) noexcept;

/// Inline, since an optional that is returned from a call passes through memory, and that stalled every caller.
inline std::optional<StyleKey> FindStandardStyle(std::wstring_view name) noexcept
{
    const int index = StandardStyleIndex(name);
    return index < 0 ? std::nullopt : std::optional(static_cast<StyleKey>(index));
}

} // namespace folvane
