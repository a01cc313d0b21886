/*
 * Escapes text for the different places in markup, URLs, scripts and CSS where it may land. Nearly
 * all the functions run the same loop, `Encode`, with their own choice of which characters are
 * special and what replaces them. They append to the caller's builder and keep no state. The
 * choice of function depends on the place, and text that passes through two readers, such as a
 * script inside a URL, needs a stage for each, the inner one first.
 */
#include "text/encoders.h"

#include <cstdint>

namespace folvane {

namespace {

// One bit for each ASCII character, in two words of 64. "<" is 60, so it is bit 60 of the first
// word; "a" is 97, bit 33 of the second.
class AsciiSet {
public:
    // Runs at compile time, where a member outside ASCII would be an invalid index or shift and
    // stop the build.
    consteval AsciiSet(std::string_view members)
    {
        for (const char ch : members)
            m_bits[ch / 64] |= std::uint64_t{1} << ch % 64;
    }
    // The range is tested first because a larger character would index past the two words.
    constexpr bool operator()(wchar_t ch) const noexcept { return ch < 128 && (m_bits[ch / 64] >> ch % 64 & 1); }

private:
    std::uint64_t m_bits[2] = {};
};

constexpr AsciiSet kHtmlSpecial("\"&<>");
constexpr AsciiSet kScriptSpecial("\\\"'");
constexpr wchar_t kLineSeparator = 0x2028;
constexpr wchar_t kParagraphSeparator = 0x2029;

/// Copies the stretches between special characters whole, so clean text costs one scan and one copy.
template <class IsSpecial, class Replace>
void Encode(std::wstring_view text, WideStringBuilder& out, IsSpecial isSpecial, Replace replace)
{
    // Start of the stretch not copied yet. For "a<b" with "<" special, "a" is copied at the "<",
    // the replacement follows, and "b" is copied after the loop.
    const wchar_t* clean = text.data();
    // Has to be a reference: the addresses of the characters mark where the stretches begin and
    // end.
    for (const wchar_t& ch : text) {
        if (!isSpecial(ch))
            continue;
        out.Append(std::wstring_view(clean, &ch));
        replace(ch, out);
        clean = &ch + 1;
    }
    out.Append(std::wstring_view(clean, text.data() + text.size()));
}

void AppendHex(wchar_t ch, int digits, WideStringBuilder& out)
{
    // Highest digit first. With two digits, 0x3C is shifted by 4 for "3" and then by 0 for "C";
    // anything above the digits asked for is lost.
    while (digits--)
        out.AppendChar(L"0123456789ABCDEF"[ch >> 4 * digits & 0xF]);
}

void AppendPercentCode(wchar_t ch, WideStringBuilder& out)
{
    out.AppendChar(L'%');
    AppendHex(ch, 2, out);
}

bool NeedsEntity(wchar_t ch)
{
    return kHtmlSpecial(ch) || (ch >= 0xA0 && ch <= 0xFF);
}

void AppendEntity(wchar_t ch, WideStringBuilder& out)
{
    switch (ch) {
    case L'"':
        return out.Append(L"&quot;");
    case L'&':
        return out.Append(L"&amp;");
    case L'<':
        return out.Append(L"&lt;");
    case L'>':
        return out.Append(L"&gt;");
    // Reached only from `EncodeHtmlText`, the one caller that passes a plain space on to this
    // function.
    case L' ':
        return out.Append(L"&nbsp;");
    default:
        // As an `int` the character is written as its decimal number: an apostrophe becomes
        // "&#39;".
        return out.Append(L"&#", int{ch}, L';');
    }
}

bool EndsScriptString(wchar_t ch)
{
    return kScriptSpecial(ch) || ch == L'\r' || ch == L'\n' || ch == kLineSeparator || ch == kParagraphSeparator;
}

void AppendScriptEscape(wchar_t ch, WideStringBuilder& out)
{
    if (kScriptSpecial(ch))
        return out.Append(L'\\', ch);
    if (ch == L'\r' || ch == L'\n')
        return out.Append(ch == L'\r' ? L"\\r" : L"\\n");
    const bool isAscii = ch < 128;
    out.Append(isAscii ? L"\\x" : L"\\u");
    AppendHex(ch, isAscii ? 2 : 4, out);
}

/// Only a first stage: it stops neither a line break nor "</script>".
void JsEscape(std::wstring_view text, WideStringBuilder& out)
{
    Encode(text, out, kScriptSpecial, AppendScriptEscape);
}

} // namespace

void HtmlEncode(std::wstring_view text, WideStringBuilder& out)
{
    Encode(text, out, NeedsEntity, AppendEntity);
}

std::wstring HtmlEncodeToString(std::wstring_view text)
{
    return Join(Encoded{HtmlEncode, text}).ToWString();
}

void HtmlEncodeSingleQuoted(std::wstring_view text, WideStringBuilder& out)
{
    const auto isSpecial = [](wchar_t ch) { return ch == L'\'' || NeedsEntity(ch); };
    Encode(text, out, isSpecial, AppendEntity);
}

void EscapeHtml(std::wstring_view text, WideStringBuilder& out)
{
    Encode(text, out, kHtmlSpecial, AppendEntity);
}

void EscapeElementText(std::wstring_view text, WideStringBuilder& out)
{
    Encode(text, out, AsciiSet("&<>"), AppendEntity);
}

void EscapeHtmlSingleQuoted(std::wstring_view text, WideStringBuilder& out)
{
    Encode(text, out, AsciiSet("\"&'<>"), AppendEntity);
}

void EscapeHtmlUnquoted(std::wstring_view text, WideStringBuilder& out)
{
    // The space gets its own code because `AppendEntity` would turn it into a no-break space,
    // which is a different character.
    Encode(text, out, AsciiSet("\t\n\f\r \"&'<>`"),
           [](wchar_t ch, WideStringBuilder& out) { ch == L' ' ? out.Append(L"&#32;") : AppendEntity(ch, out); });
}

void EncodeAttributeValue(std::wstring_view text, WideStringBuilder& out)
{
    Encode(text, out, AsciiSet("\"&"), AppendEntity);
}

void EncodeHtmlText(std::wstring_view text, WideStringBuilder& out)
{
    // "&" is not in the set, so entities already in the text stay as they are. Each space becomes
    // "&nbsp;", which keeps runs of spaces from collapsing.
    Encode(text, out, AsciiSet(" <>"), AppendEntity);
}

void EscapeTagStart(std::wstring_view text, WideStringBuilder& out)
{
    Encode(text, out, AsciiSet("<"), AppendEntity);
}

void UrlEncode(std::wstring_view text, WideStringBuilder& out)
{
    // Browsers drop tabs and line breaks from a URL, so a value would lose them on its way to the host.
    constexpr AsciiSet kReserved(" \"#%&'+/:;<=>?@[\\]^`{|}~");
    // "%" is among the reserved characters, so decoding gives back the text as it was. Characters
    // beyond ASCII pass unchanged.
    const auto isSpecial = [&](wchar_t ch) { return ch < L' ' || ch == 0x7F || kReserved(ch); };
    Encode(text, out, isSpecial, AppendPercentCode);
}

void EncodeScriptPunctuation(std::wstring_view text, WideStringBuilder& out)
{
    // "%" is left alone, so percent codes already in the text are not encoded twice.
    Encode(text, out, AsciiSet("()/:;=`{}"), AppendPercentCode);
}

void EncodeLinkScriptString(std::wstring_view text, WideStringBuilder& out)
{
    Encode(text, out, EndsScriptString, AppendScriptEscape);
}

void EncodeRawLinkScriptString(std::wstring_view text, WideStringBuilder& out)
{
    constexpr AsciiSet kCodeDigit("0123456789ABCDEFabcdef");
    const wchar_t* const end = text.data() + text.size();
    const auto isSpecial = [&](const wchar_t& ch) {
        const wchar_t* const next = &ch + 1;
        // A "%" that starts a valid code is written as "\x25", so decoding the URL leaves it alone
        // and the script reads a plain percent sign: "%41" becomes "\x2541", while the sign in
        // "100%" stays. The length is tested first because the view need not go on after its end.
        if (ch == L'%')
            return end - next >= 2 && kCodeDigit(next[0]) && kCodeDigit(next[1]);
        return ch == L'\t' || EndsScriptString(ch);
    };
    Encode(text, out, isSpecial, AppendScriptEscape);
}

void EscapeJsSingleQuoted(std::wstring_view text, WideStringBuilder& out)
{
    constexpr wchar_t kRightSingleQuote = 0x2019;
    const auto isSpecial = [](wchar_t ch) { return ch == L'\\' || ch == L'\'' || ch == kRightSingleQuote; };
    Encode(text, out, isSpecial, [](wchar_t ch, WideStringBuilder& out) { out.Append(L'\\', ch); });
}

void EncodeScriptString(std::wstring_view text, WideStringBuilder& out)
{
    // "<" is written as "\x3C", so a "</script>" in the text cannot end the script element.
    const auto isSpecial = [](wchar_t ch) { return ch == L'<' || EndsScriptString(ch); };
    Encode(text, out, isSpecial, AppendScriptEscape);
}

void EncodeCssValue(std::wstring_view text, WideStringBuilder& out)
{
    // "&" counts because a style attribute decodes "&#59" to a semicolon before CSS reads it.
    const auto isSpecial = [](wchar_t ch) { return ch < L' ' || AsciiSet("\"&'()*;<>[\\]{}")(ch); };
    Encode(text, out, isSpecial, [](wchar_t ch, WideStringBuilder& out) {
        out.AppendChar(L'\\');
        AppendHex(ch, 2, out);
        // The space ends the escape and is swallowed by CSS. Without it a hex digit after the code
        // would be read as part of it: "(a" becomes "\28 a".
        out.AppendChar(L' ');
    });
}

void EscapeDollars(std::wstring_view text, WideStringBuilder& out)
{
    Encode(text, out, AsciiSet("$"), [](wchar_t, WideStringBuilder& out) { out.Append(L"$$"); });
}

void KeepAlphanumeric(std::wstring_view text, WideStringBuilder& out)
{
    // Everything else is dropped, accented letters included, so the result may be empty.
    for (const wchar_t ch : text) {
        if ((ch >= L'0' && ch <= L'9') || (ch >= L'A' && ch <= L'Z') || (ch >= L'a' && ch <= L'z'))
            out.AppendChar(ch);
    }
}

bool GetsScriptEscape(int browserType) noexcept
{
    // Internet Explorer 3 to 6 and up, Netscape 7, Mozilla 1, Netscape 7.1 and up, Mozilla 1.4 and up.
    for (const int type : {1, 2, 3, 4, 5, 7, 8, 11, 12}) {
        if (type == browserType)
            return true;
    }
    return false;
}

void EncodeForContext(std::wstring_view text, WideStringBuilder& out, int browserType)
{
    // The script stage comes first because the browser decodes the URL before the script reads the
    // string. "O'Neil" becomes "O\'Neil" and then "O%5C%27Neil"; for other browser types it is
    // "O%27Neil".
    if (GetsScriptEscape(browserType))
        UrlEncode(Join(Encoded{JsEscape, text}), out);
    else
        UrlEncode(text, out);
}

} // namespace folvane
