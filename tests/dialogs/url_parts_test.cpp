/*
 * Checks how a URL text is split into its parts and written back, as a URL and as a quoted script
 * expression.
 */
#include "dialogs/url_parts.h"
#include "support/support.h"

namespace folvane::test {
namespace {

TEST(UrlParts, SplitsAnyTextAndWritesItBack)
{
    // Writing back is not always exact: `y=` loses its `=`, and an empty query or fragment loses
    // its mark, so `p?#` gives `p`.
    const struct {
        const wchar_t *url, *scheme, *authority, *path, *fragment, *written;
    } cases[] = {
        {L"s://a:8080/p/q.aspx?x=1&y=&z#f", L"s", L"a:8080", L"/p/q.aspx", L"f", L"s://a:8080/p/q.aspx?x=1&y&z#f"},
        {L"page.aspx", L"", L"", L"page.aspx", L"", L"page.aspx"},
        {L"", L"", L"", L"", L"", L""},
        {L"//host?a=b:c", L"", L"host", L"", L"", L"//host?a=b:c"},
        {L"/a:b//c", L"", L"", L"/a:b//c", L"", L"/a:b//c"},
        {L":a", L"", L"", L":a", L"", L":a"},
        {L"p#f?a=1#g", L"", L"", L"p", L"f?a=1#g", L"p#f?a=1#g"},
        {L"p?#", L"", L"", L"p", L"", L"p"},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(Readable(expected.url));
        const UrlParts parts(expected.url);
        EXPECT_EQ(parts.GetScheme(), expected.scheme);
        EXPECT_EQ(parts.GetAuthority(), expected.authority);
        EXPECT_EQ(parts.GetPath(), expected.path);
        EXPECT_EQ(parts.GetFragment(), expected.fragment);
        EXPECT_EQ(parts.ToString(), expected.written);
    }
}

TEST(UrlParts, KeepsTheLastValueOfEachKeyInCodeUnitOrder)
{
    EXPECT_EQ(UrlParts(L"?a=1&a=2").ToString(), L"?a=2");
    // A value without a key is dropped, as is an empty pair.
    EXPECT_EQ(UrlParts(L"?=5&&b").ToString(), L"?b");
    // Only the first `=` splits a pair, and `%20` stays encoded. Z (0x5A) sorts before b (0x62),
    // and U+FF21 after both.
    EXPECT_EQ(UrlParts(L"?\uFF21=1&b=%20=?&Z=3").ToString(), L"?Z=3&b=%20=?&\uFF21=1");
}

TEST(UrlParts, WritesAScriptExpression)
{
    UrlParts plain(L"p?q=it's#f");
    plain.SetScriptParameter(L"", L"ignored");
    EXPECT_EQ(plain.ToScriptExpression(), LR"('p?q=it\'s#f')");

    UrlParts computed(L"s://a/p#f'");
    // Names and values here are script expressions, joined unquoted; the second value for `'b'`
    // replaces the first.
    computed.SetScriptParameter(L"'b'", L"replaced");
    computed.SetScriptParameter(L"'b'", L"f('x')");
    // An empty value writes the name alone, and `'a'` comes first although it was set last.
    computed.SetScriptParameter(L"'a'", L"");
    EXPECT_EQ(computed.ToScriptExpression(), LR"('s://a/p?' + 'a' + '&' + 'b' + '=' + f('x') + '#f\'')");
}

TEST(UrlParts, TakesAUrlOfSeveralMegabytes)
{
    const std::wstring megabyte(1 << 20, L'a');
    std::wstring url = L"s://" + megabyte + L'/' + megabyte + L"?k=" + megabyte;
    // Keys of equal length, rising and after `k`, are already in sorted order, so the output can
    // equal the input.
    for (int key = 100'000; key < 200'000; ++key)
        url += L"&p" + std::to_wstring(key);
    url += L'#' + megabyte;
    // EXPECT_EQ would print both huge strings on a failure.
    EXPECT_TRUE(UrlParts(url).ToScriptExpression() == L'\'' + url + L'\'');
}

} // namespace
} // namespace folvane::test
