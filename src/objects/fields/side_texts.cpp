#include "objects/fields/side_texts.h"

namespace folvane {

namespace {

void AppendPadding(size_t count, WideStringBuilder& out)
{
    while (count--)
        out.Append(L"&nbsp;");
}

} // namespace

void PadSideText(std::wstring_view text, std::wstring_view pattern, WideStringBuilder& out)
{
    if (pattern.size() <= text.size())
        return out.Append(text);
    const size_t padding = pattern.size() - text.size();
    const size_t position = pattern.find(text);
    const bool isFound = position != pattern.npos;
    AppendPadding(isFound ? position : 0, out);
    out.Append(text);
    // A text that its template does not hold gets one blank more; existing reports are laid out for that.
    AppendPadding(isFound ? padding - position : padding + 1, out);
}

} // namespace folvane
