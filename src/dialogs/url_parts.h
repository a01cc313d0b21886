#pragma once

#include <map>
#include <string>
#include <string_view>

namespace folvane {

/// A URL split into its five parts, with the query as a map that is ordered by name. Nothing is percent-decoded or
/// percent-encoded on the way in or out.
class UrlParts {
public:
    using Parameters = std::map<std::wstring, std::wstring>;

    explicit UrlParts(std::wstring_view url) { Parse(url); }

    const std::wstring& GetScheme() const noexcept { return m_scheme; }
    const std::wstring& GetAuthority() const noexcept { return m_authority; }
    const std::wstring& GetPath() const noexcept { return m_path; }
    const std::wstring& GetFragment() const noexcept { return m_fragment; }

    /// Replaces an earlier parameter of that key. An empty key does nothing.
    void SetParameter(std::wstring_view key, std::wstring_view value);

    /// The same for a parameter that the browser computes: key and value are script expressions, written as they are.
    void SetScriptParameter(std::wstring_view key, std::wstring_view value);

    /// Without the script parameters.
    std::wstring ToString() const;

    /// A script expression for the whole URL that is safe inside a script block.
    std::wstring ToScriptExpression() const;

private:
    void Parse(std::wstring_view url);
    void ParseQuery(std::wstring_view query);

    std::wstring GetTextBeforeQuery() const;
    std::wstring GetQueryString() const;
    std::wstring GetQueryAsScript() const;

    std::wstring m_scheme;
    std::wstring m_authority;
    std::wstring m_path;
    std::wstring m_fragment;
    Parameters m_queryParameters;
    Parameters m_scriptParameters;
};

} // namespace folvane
