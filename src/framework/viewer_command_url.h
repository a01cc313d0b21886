#pragma once

#include "framework/renderer_core.h"

namespace folvane {

/// Whether a link that starts with this text is run as script.
bool IsScriptLink(std::wstring_view link) noexcept;

/// How a command's value is encoded. Hosts decode each key in its own way, so these differences stay.
enum class ValueEncoding {
    /// For numbers and fixed words only.
    None,

    // URL-encoded once
    /// `EncodeForContext`.
    Context,

    // URL-encoded twice
    /// `UrlEncode`, then `EncodeForContext`.
    UrlThenContext,
    /// `EncodeForContext`, then `UrlEncode`.
    ContextThenUrl,
    /// `EncodeForContext` twice.
    ContextTwice,

    // Not URL-encoded: the toolbars' commands
    /// A script string in an attribute.
    ScriptInAttribute,
    /// A string in a script block that holds the whole command, to be run later.
    ScriptInBlock,
};

/// A command for the host: the command prefix, key=value pairs joined by "&", and the command suffix.
///
/// A browser decodes a "javascript:" link once before it runs it, so a percent-encoded quote would still end the
/// host's script string. With such a prefix every value gets the script escape, whatever the browser.
class ViewerCommandUrl {
public:
    /// Borrows the renderer's prefix and suffix, which stay alive until the render ends, also when a host replaces
    /// them meanwhile. The browser comes from the device that the caller holds for its container.
    ViewerCommandUrl(RendererCore& renderer, BrowserType browser) noexcept;
    ViewerCommandUrl(std::wstring_view prefix, std::wstring_view suffix, BrowserType browser) noexcept;

    ViewerCommandUrl& Add(std::wstring_view key, std::wstring_view value, ValueEncoding encoding);

    /// One value alone, for a command of another shape.
    void AppendValue(std::wstring_view value, ValueEncoding encoding, WideStringBuilder& out) const;

    std::wstring_view Prefix() const noexcept { return m_prefix; }
    /// The pairs without prefix and suffix.
    const WideStringBuilder& Query() const noexcept { return m_query; }
    WideStringBuilder Url() const { return Join(m_prefix, m_query, m_suffix); }

private:
    void AppendLastStage(std::wstring_view value, bool byBrowser, WideStringBuilder& out) const;

    std::wstring_view m_prefix;
    std::wstring_view m_suffix;
    BrowserType m_browser;
    WideStringBuilder m_query;
};

} // namespace folvane
