#pragma once

// The encoders, grouped by the place that the text stands in. Each appends to `out` and fits `Encoded{...}`.
//
// Take the first of a group, unless another names the very place. Those that look alike differ on everyday text (an
// apostrophe, an accented letter, "a < b"), and hosts match each spelling where it is used.

#include "text/wide_string_builder.h"

namespace folvane {

// Element text

/// & < > as entities. It serves inside a comment too, but not in an attribute.
void EscapeElementText(std::wstring_view text, WideStringBuilder& out);

/// Report text: blanks become "&nbsp;", < and > entities. "&" stays, so that entities typed into a report keep
/// working. Not for attributes.
void EncodeHtmlText(std::wstring_view text, WideStringBuilder& out);

/// A report's text that is written as it stands: only "<" as an entity, since no other character can open or end an
/// element there. "&" and ">" stay, so that what an author typed ("R&D", "&copy;") shows as typed. Not for attributes.
void EscapeTagStart(std::wstring_view text, WideStringBuilder& out);

// An attribute value in double quotes

/// " & < > as entities. It serves for element text too.
void EscapeHtml(std::wstring_view text, WideStringBuilder& out);

/// The writer's spelling: `EscapeHtml`, and also U+00A0 to U+00FF as character references.
void HtmlEncode(std::wstring_view text, WideStringBuilder& out);
std::wstring HtmlEncodeToString(std::wstring_view text);

/// The values of a toolbar's list: only " and & as entities. Not for element text.
void EncodeAttributeValue(std::wstring_view text, WideStringBuilder& out);

// An attribute value in either kind of quotes

/// `EscapeHtml`, and also the single quote.
void EscapeHtmlSingleQuoted(std::wstring_view text, WideStringBuilder& out);

/// The paths of a dialog page: `HtmlEncode`, and also the single quote.
void HtmlEncodeSingleQuoted(std::wstring_view text, WideStringBuilder& out);

// An attribute value without quotes

/// `EscapeHtmlSingleQuoted`, and also white space (which starts a new attribute).
void EscapeHtmlUnquoted(std::wstring_view text, WideStringBuilder& out);

// A script string. In an attribute, that attribute's encoder has to follow.

/// In a script block: backslashes, both quotes, the four line ends (which end a string) and "<" (which starts
/// "</script>").
void EncodeScriptString(std::wstring_view text, WideStringBuilder& out);

/// In a handler, or before `UrlEncode` in a "javascript:" link: the same without "<", which does no harm there.
void EncodeLinkScriptString(std::wstring_view text, WideStringBuilder& out);

/// In a "javascript:" link without `UrlEncode`: `EncodeLinkScriptString`, and also a "%" that starts a percent code
/// (which the browser would decode, "%27" to a quote) and the tab (which it would drop).
void EncodeRawLinkScriptString(std::wstring_view text, WideStringBuilder& out);

/// The labels of the group tree: only backslashes, the single quote and U+2019. Line ends and "<" are left to the
/// caller.
void EscapeJsSingleQuoted(std::wstring_view text, WideStringBuilder& out);

// A CSS value, in a style block or a style attribute

/// Whatever could end the declaration, the rule, the attribute or the block, or open a string, comment or function,
/// becomes a CSS escape.
void EncodeCssValue(std::wstring_view text, WideStringBuilder& out);

// A value in a URL's query. For a command to the host, `ViewerCommandUrl` chooses among these.

/// The 24 reserved ASCII characters and the control characters U+0000 to U+001F and U+007F as percent codes. There
/// is no UTF-8 step: other characters stay as they are.
void UrlEncode(std::wstring_view text, WideStringBuilder& out);

/// `UrlEncode`; for the browsers of `GetsScriptEscape`, after a backslash before each backslash and quote.
void EncodeForContext(std::wstring_view text, WideStringBuilder& out, int browserType);
bool GetsScriptEscape(int browserType) noexcept;

// Other places

/// A value in a URL that ends up in script, outside any string: what could make a call, an assignment, a statement
/// or a comment of it becomes a percent code.
void EncodeScriptPunctuation(std::wstring_view text, WideStringBuilder& out);

/// WML text, where a single "$" starts a variable.
void EscapeDollars(std::wstring_view text, WideStringBuilder& out);

/// Element and script names: only the ASCII letters and digits.
void KeepAlphanumeric(std::wstring_view text, WideStringBuilder& out);

} // namespace folvane
