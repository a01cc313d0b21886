/*
 * Translates the keys of tags, attributes and styles into names and flags, and the names of
 * standard styles back into keys. A key is an index into its table, counted from 0 for the
 * standard tables and from kFirstExtendedKey for the extended ones, so the order of the rows is
 * part of the contract. Standard lookups raise an error for a key without a row, extended ones
 * return null. The way back from a name narrows the styles with two bit sets, built at compile
 * time, before it compares any text.
 */
#include "markup/writer_keys.h"

#include "com/error.h"
#include "text/strings.h"

#include <array>
#include <bit>
#include <cstdint>

namespace folvane {

namespace {

// These two only make the rows readable. A row that leaves the flag out takes the default of its
// struct: a tag has an end tag, and an attribute is not encoded.
constexpr bool kNoEndTag = false;
constexpr bool kEncoded = true;

// Each table is in the order of its enumeration. Hosts match these spellings, "ondbclick" and
// "CONTAINTER_OBJECT" included.
// clang-format off
constexpr TagInfo kTags[] = {
    {L""}, {L"a"}, {L"acronym"}, {L"address"}, {L"area"}, {L"b"}, {L"base", kNoEndTag}, {L"basefont", kNoEndTag},
    {L"bdo"}, {L"bgsound", kNoEndTag}, {L"big"}, {L"blockquote"}, {L"body"}, {L"br"}, {L"button"}, {L"caption"},
    {L"center"}, {L"cite"}, {L"code"}, {L"col", kNoEndTag}, {L"colgroup"}, {L"dd"}, {L"del"}, {L"dfn"}, {L"dir"},
    {L"div"}, {L"dl"}, {L"dt"}, {L"em"}, {L"embed", kNoEndTag}, {L"fieldset"}, {L"font"}, {L"form"},
    {L"frame", kNoEndTag}, {L"frameset"}, {L"h1"}, {L"h2"}, {L"h3"}, {L"h4"}, {L"h5"}, {L"h6"}, {L"head"},
    {L"hr", kNoEndTag}, {L"html"}, {L"i"}, {L"iframe"}, {L"img", kNoEndTag}, {L"input", kNoEndTag}, {L"ins"},
    {L"isindex", kNoEndTag}, {L"kbd"}, {L"label"}, {L"legend"}, {L"li"}, {L"link", kNoEndTag}, {L"map"}, {L"marquee"},
    {L"menu"}, {L"meta", kNoEndTag}, {L"nobr"}, {L"noframes"}, {L"noscript"}, {L"object"}, {L"ol"}, {L"option"}, {L"p"},
    {L"param"}, {L"pre"}, {L"q"}, {L"rt"}, {L"ruby"}, {L"s"}, {L"samp"}, {L"script"}, {L"select"}, {L"small"},
    {L"span"}, {L"strike"}, {L"strong"}, {L"style"}, {L"sub"}, {L"sup"}, {L"table"}, {L"tbody"}, {L"td"}, {L"textarea"},
    {L"tfoot"}, {L"th"}, {L"thead"}, {L"title"}, {L"tr"}, {L"tt"}, {L"u"}, {L"ul"}, {L"var"}, {L"wbr", kNoEndTag},
    {L"xml"}, {L"wmlbr"}, {L"wmlobj"},
};

// Row i belongs to key kFirstExtendedKey + i, so "PARAGRAPH" is key 502. A row put in anywhere but
// at the end shifts the keys of those behind it.
constexpr std::wstring_view kExtendedTags[] = {
    L"REPORT_OBJECT", L"CONTAINTER_OBJECT", L"PARAGRAPH", L"v:shape", L"v:imagedata",
};

constexpr AttributeInfo kAttributes[] = {
    {L"accesskey", kEncoded}, {L"align"}, {L"alt", kEncoded}, {L"background", kEncoded}, {L"bgcolor"}, {L"border"},
    {L"bordercolor"}, {L"cellpadding"}, {L"cellspacing"}, {L"checked"}, {L"class", kEncoded}, {L"cols"}, {L"colspan"},
    {L"disabled"}, {L"for"}, {L"height"}, {L"href", kEncoded}, {L"id"}, {L"maxlength"}, {L"multiple"}, {L"name"},
    {L"nowrap"}, {L"onchange", kEncoded}, {L"onclick", kEncoded}, {L"readonly"}, {L"rows"}, {L"rowspan"}, {L"rules"},
    {L"selected"}, {L"size"}, {L"src", kEncoded}, {L"style"}, {L"tabindex"}, {L"target"}, {L"title", kEncoded},
    {L"type"}, {L"valign"}, {L"value", kEncoded}, {L"width"}, {L"wrap"}, {L"classid"}, {L"codebase"},
    {L"flashVars", kEncoded},
};

// Counted from kFirstExtendedKey as well: "ondbclick" is key 500 and "color" key 513.
constexpr AttributeInfo kExtendedAttributes[] = {
    {L"ondbclick", kEncoded}, {L"oncontextmenu", kEncoded}, {L"onmousedown", kEncoded}, {L"onmouseenter", kEncoded},
    {L"onmouseleave", kEncoded}, {L"onmousemove", kEncoded}, {L"onmouseout", kEncoded}, {L"onmouseover", kEncoded},
    {L"onmouseup", kEncoded}, {L"onselect", kEncoded}, {L"onselectchange", kEncoded}, {L"onselectstart", kEncoded},
    {L"objectkind", kEncoded}, {L"color"}, {L"face"}, {L"shape"}, {L"usemap", kEncoded}, {L"coords"},
    {L"tavirel-border"}, {L"tavirel-width"}, {L"ondrag", kEncoded}, {L"ondragstart", kEncoded},
    {L"ondragend", kEncoded}, {L"ondragenter", kEncoded}, {L"ondragleave", kEncoded}, {L"ondragover", kEncoded},
    {L"ondrop", kEncoded}, {L"onfocus", kEncoded}, {L"onfocusin", kEncoded}, {L"onfocusout", kEncoded},
    {L"onkeydown", kEncoded}, {L"onkeyup", kEncoded}, {L"onkeypress", kEncoded}, {L"onstop", kEncoded},
    {L"onblur", kEncoded}, {L"o:title", kEncoded},
};

// Each name must begin with a small ASCII letter, because the first letter, less "a", is an index
// into kStylesByFirstLetter. Any other start would reach outside that array and stop the build.
constexpr std::wstring_view kStyles[] = {
    L"background-color", L"background-image", L"border-collapse", L"border-color", L"border-style", L"border-width",
    L"color", L"font-family", L"font-size", L"font-style", L"font-weight", L"height", L"line-height", L"padding-bottom",
    L"padding-left", L"padding-right", L"padding-top", L"position", L"text-decoration", L"width",
};

constexpr std::wstring_view kExtendedStyles[] = {
    L"z-index", L"clip", L"top", L"left", L"border-left-style", L"border-top-style", L"border-right-style",
    L"border-bottom-style", L"border-left-color", L"border-top-color", L"border-right-color", L"border-bottom-color",
    L"border-left-width", L"border-top-width", L"border-right-width", L"border-bottom-width", L"text-align", L"cursor",
    L"title", L"layer-background-color", L"tavirel-width", L"tavirel-height", L"text-indent", L"margin-top",
};
// clang-format on

/// Bit i stands for `kStyles[i]`. A name is compared only with the styles of its length and its first letter, since
/// HTML 3.2 and WML look up every style that they are given by name.
using StyleSet = std::uint32_t;
// A style beyond the 32nd would have no bit in the set, so a longer table needs a wider StyleSet.
static_assert(std::size(kStyles) <= 32);

// This is 16, from "background-color". It sizes the array below and is also the bound that keeps a
// lookup inside it.
constexpr size_t kLongestStyle = std::ranges::max(kStyles, {}, &std::wstring_view::size).size();
constexpr size_t kLetters = 26;

// Entry n holds the styles whose names have n characters: entry 5 has bit 6 for "color" and bit 19
// for "width". Lengths that no style has stay 0 and so match nothing.
constexpr auto kStylesByLength = [] {
    std::array<StyleSet, kLongestStyle + 1> sets{};
    for (size_t index = 0; index < std::size(kStyles); ++index)
        sets[kStyles[index].size()] |= StyleSet{1} << index;
    return sets;
}();

constexpr auto kStylesByFirstLetter = [] {
    std::array<StyleSet, kLetters> sets{};
    for (size_t index = 0; index < std::size(kStyles); ++index)
        sets[kStyles[index].front() - L'a'] |= StyleSet{1} << index;
    return sets;
}();

template <class Row, size_t kCount>
const Row& StandardRow(const Row (&table)[kCount], int key)
{
    // As an unsigned number a negative key becomes huge, so one comparison refuses both ends.
    // Extended keys fail here too, since the standard tables have far fewer than 500 rows.
    if (static_cast<unsigned>(key) >= kCount)
        ThrowHResult(E_INVALIDARG);
    return table[key];
}

template <class Row, size_t kCount>
const Row* ExtendedRow(const Row (&table)[kCount], int key) noexcept
{
    // The subtraction wraps for keys below the first extended one: 499 becomes 4294967295 and
    // fails the comparison, while 502 becomes row 2.
    const unsigned index = static_cast<unsigned>(key) - kFirstExtendedKey;
    return index < kCount ? &table[index] : nullptr;
}

} // namespace

// Key 0 is a valid row with an empty name and raises nothing, so callers have to check for the
// empty name themselves, as the WML writer does.
const TagInfo& StandardTag(TagKey key)
{
    return StandardRow(kTags, key);
}

const AttributeInfo& StandardAttribute(AttributeKey key)
{
    return StandardRow(kAttributes, key);
}

std::wstring_view StandardStyle(StyleKey key)
{
    return StandardRow(kStyles, key);
}

const std::wstring_view* ExtendedTag(TagKey key) noexcept
{
    return ExtendedRow(kExtendedTags, key);
}

const AttributeInfo* ExtendedAttribute(AttributeKey key) noexcept
{
    return ExtendedRow(kExtendedAttributes, key);
}

const std::wstring_view* ExtendedStyle(StyleKey key) noexcept
{
    return ExtendedRow(kExtendedStyles, key);
}

// The result doubles as the key, which FindStandardStyle gets by a mere cast. That holds only
// while kStyles keeps the order of the enumeration.
int StandardStyleIndex(std::wstring_view name) noexcept
{
    // Both bounds are needed before the name's first character is read and its length is used as
    // an index.
    if (name.empty() || name.size() > kLongestStyle)
        return -1;
    // A character below "a", such as "-", gives a negative difference that the cast turns into a
    // huge number, so the single check below catches it too.
    const size_t letter = static_cast<size_t>(LowerAscii(name.front()) - L'a');
    if (letter >= kLetters)
        return -1;
    // Only styles in both sets are left. "Font-Weight" has 11 characters and starts with "f",
    // which leaves bits 7 and 10: "font-family" is compared first and fails, then "font-weight"
    // gives 10. Each step clears the lowest bit, so the loop runs once for each candidate at most.
    for (StyleSet candidates = kStylesByLength[name.size()] & kStylesByFirstLetter[letter]; candidates != 0;
         candidates &= candidates - 1) {
        const int index = std::countr_zero(candidates);
        if (EqualsIgnoringAsciiCase(kStyles[index], name))
            return index;
    }
    return -1;
}

} // namespace folvane
