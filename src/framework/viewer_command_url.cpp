/*
 * Collects key=value pairs for a command to the host and encodes each value for the place where it
 * will be read. Four of the encodings finish in AppendLastStage, where a script prefix overrides
 * the last stage asked for; the other three leave the value plain or make a script string of it.
 */
#include "framework/viewer_command_url.h"

#include "text/encoders.h"

namespace folvane {

bool IsScriptLink(std::wstring_view link) noexcept
{
    constexpr std::wstring_view kScheme = L"javascript:";
    // Text shorter than the scheme's 11 characters gives a shorter piece and does not match; "
    // JavaScript:run(" does, since leading blanks and case are ignored.
    return EqualsIgnoringAsciiCase(TrimSpaces(link, L" \t\r\n").substr(0, kScheme.size()), kScheme);
}

ViewerCommandUrl::ViewerCommandUrl(RendererCore& renderer, BrowserType browser) noexcept
    : ViewerCommandUrl(renderer.Properties().commandPrefix, renderer.Properties().commandSuffix, browser)
{
}

ViewerCommandUrl::ViewerCommandUrl(std::wstring_view prefix, std::wstring_view suffix, BrowserType browser) noexcept
    : m_prefix(prefix), m_suffix(suffix), m_browser(browser)
{
}

ViewerCommandUrl& ViewerCommandUrl::Add(std::wstring_view key, std::wstring_view value, ValueEncoding encoding)
{
    // Keys go in as they are, so they must need no encoding. Adding a with 1 and b with 2 as None
    // gives a=1&b=2.
    m_query.Append(m_query.empty() ? L"" : L"&", key, L'=');
    AppendValue(value, encoding, m_query);
    return *this;
}

void ViewerCommandUrl::AppendValue(std::wstring_view value, ValueEncoding encoding, WideStringBuilder& out) const
{
    switch (encoding) {
    case ValueEncoding::None:
        return out.Append(value);
    case ValueEncoding::Context:
        return AppendLastStage(value, true, out);
    case ValueEncoding::ScriptInAttribute: {
        Encoder* const encoder = IsScriptLink(m_prefix) ? EncodeRawLinkScriptString : EncodeLinkScriptString;
        return EscapeHtmlSingleQuoted(Join(Encoded{encoder, value}), out);
    }
    // The block's string is read first and the command in it runs later, so with a script link the
    // value is escaped for the inner string before the outer one.
    case ValueEncoding::ScriptInBlock:
        if (IsScriptLink(m_prefix))
            return EncodeScriptString(Join(Encoded{EncodeRawLinkScriptString, value}), out);
        return EncodeScriptString(value, out);
    case ValueEncoding::UrlThenContext:
        return AppendLastStage(Join(Encoded{UrlEncode, value}), true, out);
    case ValueEncoding::ContextThenUrl:
    case ValueEncoding::ContextTwice:
        WideStringBuilder firstStage;
        EncodeForContext(value, firstStage, m_browser);
        return AppendLastStage(firstStage, encoding == ValueEncoding::ContextTwice, out);
    }
}

void ViewerCommandUrl::AppendLastStage(std::wstring_view value, bool byBrowser, WideStringBuilder& out) const
{
    // The script escape goes inside the URL encoding: the browser's decoding removes the outer
    // layer, and the script parser still meets the escape.
    if (IsScriptLink(m_prefix))
        UrlEncode(Join(Encoded{EncodeLinkScriptString, value}), out);
    else if (byBrowser)
        EncodeForContext(value, out, m_browser);
    else
        UrlEncode(value, out);
}

} // namespace folvane
