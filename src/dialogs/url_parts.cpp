/*
 * Splits a URL into its parts and joins them again, as plain text or as a script expression. The
 * constructor parses once, each step taking its part off the front of what is left, so the steps
 * must keep their order. Parameters set later go into a plain or a script map, and only the script
 * expression includes the second.
 */
#include "dialogs/url_parts.h"

#include "text/encoders.h"
#include "text/strings.h"

namespace folvane {

namespace {

/// Takes everything before the first of the delimiters off the front of `rest`.
std::wstring_view TakeUntil(std::wstring_view& rest, std::wstring_view delimiters)
{
    // Without a delimiter the search gives npos, so everything is taken and `rest` becomes empty.
    // A delimiter that is found stays in front for the Skip that follows.
    const std::wstring_view taken = rest.substr(0, rest.find_first_of(delimiters));
    rest.remove_prefix(taken.size());
    return taken;
}

bool Skip(std::wstring_view& rest, std::wstring_view prefix)
{
    if (!rest.starts_with(prefix))
        return false;
    rest.remove_prefix(prefix.size());
    return true;
}

void Set(UrlParts::Parameters& parameters, std::wstring_view key, std::wstring_view value)
{
    // The last value of a key wins, so "a=1&a=2" keeps 2, and an item such as "=5" is dropped.
    if (!key.empty())
        parameters.insert_or_assign(std::wstring(key), value);
}

std::wstring JoinParameters(const UrlParts::Parameters& parameters, std::wstring_view ampersand,
                            std::wstring_view equals)
{
    std::wstring text;
    for (const auto& [key, value] : parameters) {
        // Keys are never empty, so an empty text means that this is the first parameter.
        if (!text.empty())
            text += ampersand;
        text += key;
        // A parameter without a value is written as its key alone: "a=" comes back as "a".
        if (!value.empty())
            text.append(equals).append(value);
    }
    return text;
}

/// The URL is usually the request's own, so its sender may have put "</script>" or a line break into it.
std::wstring ScriptLiteral(std::wstring_view text)
{
    return Join(L'\'', Encoded{EncodeScriptString, text}, L'\'').ToWString();
}

} // namespace

// The split of RFC 3986, appendix B, which accepts every text.
void UrlParts::Parse(std::wstring_view url)
{
    // Tried on a copy, because the text may have no scheme: "img/a:b" stops at the slash, and
    // `url` is still whole for the path.
    std::wstring_view afterScheme = url;
    const std::wstring_view scheme = TakeUntil(afterScheme, L":/?#");
    if (!scheme.empty() && Skip(afterScheme, L":")) {
        m_scheme = scheme;
        url = afterScheme;
    }
    if (Skip(url, L"//"))
        m_authority = TakeUntil(url, L"/?#");
    m_path = TakeUntil(url, L"?#");
    if (Skip(url, L"?"))
        ParseQuery(TakeUntil(url, L"#"));
    if (Skip(url, L"#"))
        m_fragment = url;
}

void UrlParts::ParseQuery(std::wstring_view query)
{
    for (std::wstring_view item : SplitString(query, L"&")) {
        const std::wstring_view key = TakeUntil(item, L"=");
        // Only the first equals sign separates: "a=b=c" gives the key "a" and the value "b=c".
        Skip(item, L"=");
        SetParameter(key, item);
    }
}

void UrlParts::SetParameter(std::wstring_view key, std::wstring_view value)
{
    Set(m_queryParameters, key, value);
}

void UrlParts::SetScriptParameter(std::wstring_view key, std::wstring_view value)
{
    Set(m_scriptParameters, key, value);
}

std::wstring UrlParts::GetTextBeforeQuery() const
{
    std::wstring text;
    if (!m_scheme.empty())
        text += m_scheme + L':';
    if (!m_authority.empty())
        text += L"//" + m_authority;
    return text + m_path;
}

std::wstring UrlParts::GetQueryString() const
{
    return JoinParameters(m_queryParameters, L"&", L"=");
}

std::wstring UrlParts::GetQueryAsScript() const
{
    return JoinParameters(m_scriptParameters, L" + '&' + ", L" + '=' + ");
}

std::wstring UrlParts::ToString() const
{
    std::wstring text = GetTextBeforeQuery();
    if (!m_queryParameters.empty())
        text += L'?' + GetQueryString();
    if (!m_fragment.empty())
        text += L'#' + m_fragment;
    return text;
}

std::wstring UrlParts::ToScriptExpression() const
{
    if (m_scriptParameters.empty())
        return ScriptLiteral(ToString());

    // The literal ends in "?" or "&", so a script parameter can follow directly. Path "/v", query
    // "a=1", script key 'b' with value f() and fragment "top" give, before escaping, '/v?a=1&' +
    // 'b' + '=' + f() + '#top'.
    std::wstring start = GetTextBeforeQuery() + L'?';
    if (!m_queryParameters.empty())
        start += GetQueryString() + L'&';
    std::wstring expression = ScriptLiteral(start) + L" + " + GetQueryAsScript();
    if (!m_fragment.empty())
        expression += L" + " + ScriptLiteral(L'#' + m_fragment);
    return expression;
}

} // namespace folvane
