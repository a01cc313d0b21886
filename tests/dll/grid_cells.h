#pragma once

// The cells of a search grid, as a host reads them back from the markup.

#include "support/support.h"

#include <string>
#include <string_view>
#include <vector>

namespace folvane::test {

/// An attribute value as the writer encoded it, read back.
inline std::wstring Decoded(std::wstring_view encoded)
{
    constexpr std::pair<std::wstring_view, wchar_t> kEntities[] = {
        {L"&amp;", L'&'}, {L"&quot;", L'"'}, {L"&lt;", L'<'}, {L"&gt;", L'>'}};
    std::wstring text;
    for (size_t at = 0; at < encoded.size(); ++at) {
        if (encoded.substr(at).starts_with(L"&#")) {
            const size_t end = encoded.find(L';', at);
            text += static_cast<wchar_t>(std::stoi(std::wstring(encoded.substr(at + 2, end - at - 2))));
            at = end;
            continue;
        }
        const auto entity = std::ranges::find_if(
            kEntities, [&](const auto& each) { return encoded.substr(at).starts_with(each.first); });
        if (entity == std::end(kEntities)) {
            text += encoded[at];
        } else {
            text += entity->second;
            at += entity->first.size() - 1;
        }
    }
    return text;
}

/// The decoded title of each cell, row by row.
inline std::vector<std::vector<std::wstring>> CellTitles(std::wstring_view markup)
{
    constexpr std::wstring_view kRow = L"<tr>";
    constexpr std::wstring_view kTitle = L"<div title=\"";
    std::vector<std::vector<std::wstring>> rows;
    // After the row of captions.
    for (size_t row = markup.find(kRow, markup.find(L"</th></tr>")); row != markup.npos;
         row = markup.find(kRow, row + 1)) {
        rows.emplace_back();
        const size_t rowEnd = markup.find(L"</tr>", row);
        for (size_t title = markup.find(kTitle, row); title < rowEnd; title = markup.find(kTitle, title + 1)) {
            const size_t start = title + kTitle.size();
            rows.back().push_back(Decoded(markup.substr(start, markup.find(L'"', start) - start)));
        }
    }
    return rows;
}

} // namespace folvane::test
