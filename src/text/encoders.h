#pragma once

// One encoder for each place that text can stand in. Each appends to `out` and fits `Encoded{...}`.

#include "text/wide_string_builder.h"

namespace folvane {

/// Attribute values and element text: " & < > as entities, U+00A0 to U+00FF as character references.
void HtmlEncode(std::wstring_view text, WideStringBuilder& out);
std::wstring HtmlEncodeToString(std::wstring_view text);

/// Attribute values in single quotes: `HtmlEncode`, and also the single quote as a character reference.
void HtmlEncodeSingleQuoted(std::wstring_view text, WideStringBuilder& out);

/// Attribute values (in double quotes) and element text: " & < > as entities and nothing else.
void EscapeHtml(std::wstring_view text, WideStringBuilder& out);

/// Text inside an element or a comment, neither of which it can end: & < > as entities. Not for attributes.
void EscapeElementText(std::wstring_view text, WideStringBuilder& out);

/// Attribute values in either kind of quotes: `EscapeHtml`, and also the single quote.
void EscapeHtmlSingleQuoted(std::wstring_view text, WideStringBuilder& out);

/// Attribute values without quotes: `EscapeHtmlSingleQuoted`, and also white space (which starts a new attribute).
void EscapeHtmlUnquoted(std::wstring_view text, WideStringBuilder& out);

/// The least that an attribute value in double quotes needs: " and & as entities.
void EncodeAttributeValue(std::wstring_view text, WideStringBuilder& out);

/// Report text inside an element: blanks become "&nbsp;", < and > entities. "&" stays, so that entities
/// typed into a report keep working. Not for attributes.
void EncodeHtmlText(std::wstring_view text, WideStringBuilder& out);

/// A value in a URL's query: the 24 reserved ASCII characters as percent codes. There is no UTF-8 step.
void UrlEncode(std::wstring_view text, WideStringBuilder& out);

/// A backslash before each backslash and quote. Alone it does not keep text inside a script block or
/// stop a line break; `EncodeScriptString` does.
void JsEscape(std::wstring_view text, WideStringBuilder& out);

/// A script string in a "javascript:" link or a handler, where "<" does no harm: `JsEscape`, and also the four
/// line ends (which end a string).
void EncodeLinkScriptString(std::wstring_view text, WideStringBuilder& out);

/// A script string in a "javascript:" link that is not URL-encoded: `EncodeLinkScriptString`, and also a "%" that
/// starts a percent code (which the browser would decode, "%27" to a quote).
void EncodeRawLinkScriptString(std::wstring_view text, WideStringBuilder& out);

/// A script string in single quotes: a backslash before each backslash, single quote and U+2019.
void EscapeJsSingleQuoted(std::wstring_view text, WideStringBuilder& out);

/// A script string in a script block: `EncodeLinkScriptString`, and also "<" (which starts "</script>").
void EncodeScriptString(std::wstring_view text, WideStringBuilder& out);

/// A CSS value in a style block or a style attribute: whatever could end the declaration, the rule, the
/// attribute or the block, or open a string, comment or function, becomes a CSS escape.
void EncodeCssValue(std::wstring_view text, WideStringBuilder& out);

/// WML text, where a single "$" starts a variable.
void EscapeDollars(std::wstring_view text, WideStringBuilder& out);

/// Only the ASCII letters and digits, for element and script names.
void KeepAlphanumeric(std::wstring_view text, WideStringBuilder& out);

/// Whether browsers of this `BrowserType` get the script escape in command values.
bool GetsScriptEscape(int browserType) noexcept;

/// A command value: `UrlEncode`, after `JsEscape` for the browsers of `GetsScriptEscape`.
void EncodeForContext(std::wstring_view text, WideStringBuilder& out, int browserType);

} // namespace folvane
