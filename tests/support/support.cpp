/*
 * Turns markup and COM errors into values that tests can compare. The markup helpers build on each
 * other: Readable removes the generated stems, Stable also masks file and map names, and
 * Comparable also masks image numbers. The failure helpers pair a result code with the description
 * found on the thread.
 */
#include "support/support.h"

#include "markup/markup.h"

namespace folvane::test {

namespace {

constexpr size_t kShortestStem = 6;

/// The length of the stem when `text` starts with one that is followed by "-" and a digit; else 0.
size_t StemLength(std::string_view text)
{
    const size_t length = text.find_first_not_of("0123456789abcdefghijklmnopqrstuvwxyz");
    // The bound keeps the character after the "-" inside the text, and it also fails when the
    // search found no end and gave npos. The mask keeps the argument of isdigit from being
    // negative for bytes outside ASCII.
    const bool hasIndex = length < text.size() - 1 && text[length] == '-' && std::isdigit(text[length + 1] & 0x7F);
    return hasIndex && length >= kShortestStem ? length : 0;
}

/// Replaces each `prefix` that is followed by `shortest` or more of `characters`, together with those.
std::string Masked(std::string text, std::string_view prefix, std::string_view characters, size_t shortest,
                   std::string_view mask)
{
    // The search resumes one character after the match, which may lie inside the mask just
    // written, so a mask must not contain its own prefix there.
    for (size_t start = 0; (start = text.find(prefix, start)) != text.npos; ++start) {
        const size_t end = std::min(text.find_first_not_of(characters, start + prefix.size()), text.size());
        if (end - start - prefix.size() >= shortest)
            text.replace(start, end - start, mask);
    }
    return text;
}

} // namespace

std::string Readable(std::wstring_view markup)
{
    const std::string text = ToUtf8(markup);
    std::string readable;
    for (std::string_view rest = text; !rest.empty();) {
        const bool isPrefix = rest.starts_with("fc") || rest.starts_with("ad");
        const size_t stemStart = isPrefix ? rest.find_first_not_of("0123456789", 2) : rest.npos;
        // For "fc1ilq3k1x9f0a-0" the stem starts at 3 and has 11 characters, so "fc1" is kept, 14
        // characters are consumed and "-0" remains. A stem under 6 characters, as in "fc1ab-0",
        // gives 0, and the text is copied one character at a time.
        const size_t stem = stemStart != rest.npos && stemStart > 2 ? StemLength(rest.substr(stemStart)) : 0;
        readable += rest.substr(0, stem ? stemStart : 1);
        rest.remove_prefix(stem ? stemStart + stem : 1);
    }
    return readable;
}

std::string Stable(std::string markup)
{
    // A GUID has 36 characters with its hyphens, and the closing brace makes 37.
    constexpr size_t kGuidLengthAfterBrace = 37;
    markup = Masked(std::move(markup), "{", "0123456789ABCDEF-}", kGuidLengthAfterBrace, "GUID");
    return Masked(std::move(markup), "map", "0123456789abcdefghijklmnopqrstuvwxyz_", kShortestStem, "MAP");
}

std::string Comparable(std::wstring_view markup)
{
    return Masked(Stable(Readable(markup)), "IMAGE_", "0123456789", 1, "IMAGE");
}

std::string TextOf(ITavirelHTMLTextWriter& writer)
{
    return Readable(Markup(writer).ToString());
}

Failure FailureOf(HRESULT code)
{
    ComPtr<IErrorInfo> info;
    GetErrorInfo(0, info.Put());
    return {code, ToUtf8(GetOr(info, &IErrorInfo::GetDescription))};
}

Failure RenderFailure(const ComPtr<IReportRenderBase>& renderer, const ComPtr<IUnknown>& content)
{
    Bstr markup;
    // Render runs while the argument is evaluated, so its error is already on the thread when
    // FailureOf fetches it.
    const Failure failure = FailureOf(renderer->Render(content.Get(), markup.Put()));
    EXPECT_EQ(ToUtf8(markup), "");
    return failure;
}

} // namespace folvane::test
