#include "imaging/drawing_port.h"

#include "imaging/system_helpers.h"

namespace folvane {

namespace {

/// The results of both measuring functions are in pixels.
std::optional<TextExtents> GetTextExtentExNative(HDC dc, std::wstring_view text, std::optional<int> maxWidth)
{
    TextExtents result{.extents = std::vector<int>(text.size() + 1)};
    const int length = static_cast<int>(text.size());
    int fitCount = length;
    if (!GetTextExtentExPointW(dc, text.data(), length, maxWidth.value_or(0), maxWidth ? &fitCount : nullptr,
                               &result.extents[1], &result.size))
        return std::nullopt;
    result.fitCount = fitCount;
    result.extents.resize(result.fitCount + 1);
    return result;
}

/// Windows 9x has no wide form of GetTextExtentExPoint.
std::optional<TextExtents> GetTextExtentExEmulated(HDC dc, std::wstring_view text, std::optional<int> maxWidth)
{
    TextExtents result{.extents = {0}};
    for (const wchar_t character : text) {
        SIZE size;
        if (!GetTextExtentPoint32W(dc, &character, 1, &size))
            return std::nullopt;
        result.size.cy = size.cy;
        if (maxWidth && result.size.cx + size.cx > *maxWidth)
            break;
        result.size.cx += size.cx;
        result.extents.push_back(result.size.cx);
        ++result.fitCount;
    }
    return result;
}

} // namespace

bool CSPort::TextOut(POINT at, std::wstring_view text, const TextOutOptions& how)
{
    if (text.empty())
        return true;
    std::vector<int> spacing(how.spacing.begin(), how.spacing.end());
    m_mapping.x.LengthsToDevice(spacing);
    if (!spacing.empty())
        spacing.resize(text.size());
    const RECT clip = DeviceClipRect(how.clip.value_or(RECT{}));

    const UINT previous = SetTextAlign(m_dc->Get(), how.alignment);
    const ScopeExit restoreAlignment([&] { SetTextAlign(m_dc->Get(), previous); });
    return m_dc->ExtTextOut(m_mapping.LPtoDP(at), how.options, how.clip ? &clip : nullptr, text,
                            spacing.empty() ? nullptr : spacing.data());
}

bool CSPort::TextOut(POINT at, std::string_view text, const TextOutOptions& how)
{
    const std::optional<std::wstring> wide = AnsiToWide(text, AnsiCodePage());
    return wide && TextOut(at, *wide, how);
}

SIZE CSPort::GetTextExtent(std::wstring_view text, size_t maxCount) const noexcept
{
    text = text.substr(0, maxCount);
    return text.empty() ? SIZE{} : GetMeasureMapping().DPtoLP(Measuring().m_dc->GetTextExtent(text));
}

SIZE CSPort::GetTextExtent(std::string_view text, size_t maxCount) const
{
    return GetTextExtent(AnsiToWide(text, AnsiCodePage()).value_or(L""), maxCount);
}

std::optional<TextExtents> CSPort::GetTextExtentEx(std::wstring_view text, std::optional<int> maxWidth,
                                                   bool perCharacter) const
{
    if (text.empty())
        return TextExtents{.extents = {0}};
    if (m_measurePort && m_measurePort != this)
        return m_measurePort->GetTextExtentEx(text, maxWidth, perCharacter);

    SetTextJustification(m_dc->Get(), 0, 0);
    if (maxWidth)
        maxWidth = m_mapping.x.LengthToDevice(*maxWidth);
    const auto measure = m_isWin9x ? GetTextExtentExEmulated : GetTextExtentExNative;
    std::optional<TextExtents> result = measure(m_dc->Get(), text, maxWidth);
    if (!result)
        return std::nullopt;

    m_mapping.x.LengthsToLogical(result->extents);
    for (size_t i = 0; perCharacter && i < result->fitCount; ++i)
        result->extents[i] = result->extents[i + 1] - result->extents[i];
    result->size = m_mapping.DPtoLP(result->size);
    return result;
}

} // namespace folvane
