#include "support/support.h"

#include "text/copy_characters.h"
#include "text/encoders.h"
#include "text/formatter.h"
#include "text/strings.h"
#include "text/unique_stem.h"

namespace folvane::test {
namespace {

TEST(WideStringBuilder, GrowsByWholeStepsAndKeepsItsText)
{
    WideStringBuilder builder;
    std::wstring expected;
    std::vector<size_t> capacities = {builder.GetCapacity()};
    for (int count = 0; count < 100'000; ++count) {
        expected += static_cast<wchar_t>(L'a' + count % 26);
        builder.AppendChar(expected.back());
        if (builder.GetCapacity() != capacities.back())
            capacities.push_back(builder.GetCapacity());
    }
    EXPECT_THAT(capacities, ElementsAre(255, 40960, 81920, 163840));
    EXPECT_TRUE(builder.ToWString() == expected);
    EXPECT_EQ(Join(L"ten letter", expected).GetCapacity(), 122880U);
}

TEST(WideStringBuilder, JoinsAndInsertsPieces)
{
    WideStringBuilder builder(L"cd", -5, L'/', 0, LLONG_MIN);
    builder.Insert(0, L"ab");
    builder.Insert(builder.GetLength(), std::wstring(300, L'.'));
    builder.AppendString(nullptr);
    EXPECT_EQ(builder.ToWString(), L"abcd-5/0-9223372036854775808" + std::wstring(300, L'.'));

    // An array counts up to its first NUL, whatever its size.
    const wchar_t buffer[8] = L"ab";
    const wchar_t full[3] = {L'x', L'y', L'\0'};
    EXPECT_EQ(Join(buffer, full, L"").ToWString(), L"abxy");
}

TEST(WideStringBuilder, TakesAnImpossibleLengthForALackOfMemory)
{
    WideStringBuilder builder(L"kept");
    for (const size_t length : {size_t{0xFFFF'FFFF}, SIZE_MAX / 4})
        EXPECT_THROW(builder.Append(std::wstring_view(L"", length)), std::bad_alloc);
    EXPECT_EQ(builder.ToWString(), L"kept");
}

TEST(CopyCharacters, CopiesEveryLengthExactlyAndNothingAround)
{
    std::wstring source;
    for (int index = 0; index < 80; ++index)
        source += static_cast<wchar_t>(L'A' + index);
    for (size_t count = 0; count <= source.size(); ++count) {
        std::wstring target(source.size() + 2, L'#');
        CopyCharacters(target.data() + 1, source.data(), count);
        EXPECT_EQ(target, L'#' + source.substr(0, count) + std::wstring(source.size() - count + 1, L'#')) << count;
    }
}

TEST(Encoders, EachWritesTheFormOfItsPlace)
{
    const struct {
        Encoder* encoder;
        const wchar_t* text;
        const wchar_t* expected;
    } cases[] = {
        {HtmlEncode, L"a<b> & \"c\" 'd' \u009F\u00A0ÿĀ", L"a&lt;b&gt; &amp; &quot;c&quot; 'd' \u009F&#160;&#255;Ā"},
        {EscapeHtml, L"<b>\"é\" & 'x'</b>", L"&lt;b&gt;&quot;é&quot; &amp; 'x'&lt;/b&gt;"},
        {EncodeHtmlText, L"a  <b> R&D \"", L"a&nbsp;&nbsp;&lt;b&gt;&nbsp;R&D&nbsp;\""},
        {EscapeTagStart, L"a <b> R&D &lt; \"é\"</b>", L"a &lt;b> R&D &lt; \"é\"&lt;/b>"},
        {UrlEncode, L" \"#%&'+/:;<=>?@[\\]^`{|}~",
         L"%20%22%23%25%26%27%2B%2F%3A%3B%3C%3D%3E%3F%40%5B%5C%5D%5E%60%7B%7C%7D%7E"},
        {UrlEncode, L"!$()*,-._é\u0080\u0125", L"!$()*,-._é\u0080\u0125"},
        // Browsers drop tabs and line breaks from a URL.
        {UrlEncode, L"\x01\t\n\r\x1F\x7F", L"%01%09%0A%0D%1F%7F"},
        {EncodeLinkScriptString, L"\"\\'\r\n\u2028<", L"\\\"\\\\\\'\\r\\n\\u2028<"},
        {EncodeScriptString, L"</script>\\\n\u2029 é", L"\\x3C/script>\\\\\\n\\u2029 é"},
        {EncodeCssValue, L"@MS Gothic, sans-serif é", L"@MS Gothic, sans-serif é"},
        {EncodeCssValue, L"a;}</style>\"/*\n", L"a\\3B \\7D \\3C /style\\3E \\22 /\\2A \\0A "},
        {EscapeDollars, L"$5$", L"$$5$$"},
        {KeepAlphanumeric, L"Customer Namé_(2)", L"CustomerNam2"},
    };
    for (const auto& [encoder, text, expected] : cases)
        EXPECT_EQ(ToUtf8(Join(Encoded{encoder, text})), ToUtf8(expected));
    EXPECT_EQ(ToUtf8(Join(Encoded{UrlEncode, std::wstring_view(L"a\0b", 3)})), "a%00b");
}

TEST(Encoders, OnlySomeBrowsersGetTheScriptEscapeInCommands)
{
    std::vector<int> escaped;
    for (int browser = -1; browser < 15; ++browser) {
        WideStringBuilder out;
        EncodeForContext(L"O'Brien", out, browser);
        if (out.View() == L"O%5C%27Brien")
            escaped.push_back(browser);
        else
            EXPECT_EQ(out.ToWString(), L"O%27Brien");
    }
    EXPECT_THAT(escaped, ElementsAre(1, 2, 3, 4, 5, 7, 8, 11, 12));
}

TEST(BstrFormatter, FillsOnlyInsertsThatNameAnArgument)
{
    const std::pair<const wchar_t*, const wchar_t*> cases[] = {{L"%2 %1%01", L"%1 aa"},
                                                               {L"100%% %%1", L"100% %1"},
                                                               {L"%0 %3 %12 %x %", L"%0 %3 %12 %x %"},
                                                               {L"%18446744073709551617", L"%18446744073709551617"},
                                                               {L"", L""}};
    for (const auto& [pattern, expected] : cases)
        EXPECT_EQ(BstrFormatter(pattern).Add(L"a").Add(L"%1").Format(), expected);
}

TEST(FormatPlaceholders, LeavesTheBracesOfAScriptAlone)
{
    EXPECT_EQ(FormatPlaceholders(L"a{1}b{x}f(){ {0} }{}{", {L"P", L"{0}"}), L"a{0}b{x}f(){ P }P{");
    EXPECT_EQ(FormatPlaceholders(L"{1}{5}{0}", {L"P", L"Q"}), L"Q{5}{0}");
}

TEST(FormatDecimal, TruncatesAndSurvivesAnyValue)
{
    EXPECT_EQ(FormatDecimal(1.15, 2), L"1.14");
    EXPECT_EQ(FormatDecimal(-0.25, 2), L"-0.25");
    EXPECT_EQ(FormatDecimal(2, 0), L"2.");
    EXPECT_EQ(FormatDecimal(1, 20), L"1.0000000000000000");
    EXPECT_EQ(FormatDecimal(-INFINITY, 1), L"-2147483647.0");
    EXPECT_EQ(FormatDecimal(NAN, 1), L"0.0");
}

TEST(Strings, ReplaceAllResumesBehindWhatItInserted)
{
    EXPECT_EQ(ReplaceAll(L"abab", L"ab", L"xab"), L"xabxab");
    EXPECT_EQ(ReplaceAll(L"aabcbc", L"abc", L""), L"abc");
    EXPECT_EQ(ReplaceAll(L"a", L"", L"x"), L"a");
}

TEST(Strings, SplitStringKeepsEmptyTokens)
{
    EXPECT_THAT(SplitString(L"a,,b,", L","), ElementsAre(L"a", L"", L"b", L""));
    EXPECT_THAT(SplitString(L"a \tb"), ElementsAre(L"a", L"", L"b"));
}

TEST(UniqueStem, IsTheTimeInBase36)
{
    constexpr std::uint64_t kStartOf2024 = 133'485'408'000'000'000;
    EXPECT_EQ(StemFromFileTime(kStartOf2024), L"ii539ww1kw0");
}

} // namespace
} // namespace folvane::test
