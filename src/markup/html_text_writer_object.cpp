#include "markup/html_text_writer_object.h"

#include "com/error.h"
#include "com/property.h"
#include "text/strings.h"

#include <algorithm>

namespace folvane {

namespace {

constexpr LCID kLanguage = LOCALE_USER_DEFAULT;

constexpr double kMostZoom = 5;
constexpr double kLeastHtml40Zoom = 0.1;
constexpr double kLeastHtml32Zoom = 0.5;

HRESULT ConvertAll(std::initializer_list<int*> lengths, int (*convert)(int, int) noexcept, int resolution) noexcept
{
    if (std::ranges::count(lengths, nullptr) != 0)
        return E_INVALIDARG;
    for (int* const length : lengths)
        *length = convert(*length, resolution);
    return S_OK;
}

} // namespace

TavirelHtmlTextWriter& CTavirelHTMLTextWriter::EnsureWriter()
{
    if (!m_frontEnd) [[unlikely]] {
        m_frontEnd.emplace(m_text, m_schema, m_tabString);
        m_frontEnd->SetResolution(m_resolution);
        m_frontEnd->SetZoomFactor(m_zoomFactor);
    }
    return *m_frontEnd;
}

HRESULT CTavirelHTMLTextWriter::ToString(BSTR* text) noexcept
{
    if (!text)
        return E_INVALIDARG;
    *text = nullptr;
    return m_frontEnd ? ComputeOut(kLanguage, text, [&] { return m_text.ToString(); }) : E_UNEXPECTED;
}

// The text written so far stays: hosts reset a writer to go on in another schema.
HRESULT CTavirelHTMLTextWriter::Reset() noexcept
{
    m_frontEnd.reset();
    m_schema = TavirelHtmlOutputSchema_Html40;
    return S_OK;
}

HRESULT CTavirelHTMLTextWriter::get_OutputSchema(TavirelHtmlOutputSchema* schema) noexcept
{
    return CopyOut(m_schema, schema, E_INVALIDARG);
}

HRESULT CTavirelHTMLTextWriter::put_OutputSchema(TavirelHtmlOutputSchema schema) noexcept
{
    if (m_frontEnd)
        return E_UNEXPECTED;
    m_schema = schema;
    if (static_cast<int>(schema) < TavirelHtmlOutputSchema_Html40)
        m_zoomFactor = 1;
    return S_OK;
}

HRESULT CTavirelHTMLTextWriter::put_TabString(LPWSTR text) noexcept
{
    if (m_frontEnd)
        return E_UNEXPECTED;
    return ComBoundary(kLanguage, [&] { m_tabString = TextOrEmpty(text); });
}

HRESULT CTavirelHTMLTextWriter::WriteTwipsClipRect(int top, int left, int bottom, int right) noexcept
{
    return ComBoundary(kLanguage, [&] { EnsureWriter().WriteTwipsClipRect(top, left, bottom, right); });
}

HRESULT CTavirelHTMLTextWriter::WriteTwipsPosition(int top, int left) noexcept
{
    return ComBoundary(kLanguage, [&] { EnsureWriter().WriteTwipsPosition(top, left); });
}

HRESULT CTavirelHTMLTextWriter::WriteTwipsSize(int width, int height) noexcept
{
    return ComBoundary(kLanguage, [&] { EnsureWriter().WriteTwipsSize(width, height); });
}

HRESULT CTavirelHTMLTextWriter::WriteCoordsInPixels(int left, int top, int right, int bottom) noexcept
{
    return ComBoundary(kLanguage, [&] { EnsureWriter().WriteCoordsInPixels(left, top, right, bottom); });
}

HRESULT CTavirelHTMLTextWriter::WriteAttributeInPixels(AttributeKey key, int twips) noexcept
{
    return ComBoundary(kLanguage, [&] { EnsureWriter().WriteAttributeInPixels(key, twips); });
}

HRESULT CTavirelHTMLTextWriter::WriteStyleInPixels(StyleKey key, int twips) noexcept
{
    return ComBoundary(kLanguage, [&] { EnsureWriter().WriteStyleInPixels(key, twips); });
}

HRESULT CTavirelHTMLTextWriter::WriteStyleInPoints(StyleKey key, int twips) noexcept
{
    if (IsExtendedKey(key))
        return E_UNEXPECTED;
    return ComBoundary(kLanguage, [&] { EnsureWriter().WriteStyleInPoints(key, twips); });
}

HRESULT CTavirelHTMLTextWriter::WriteFontSizeStyle(LPWSTR name, int twips) noexcept
{
    return ComBoundary(kLanguage, [&] { EnsureWriter().WriteFontSizeStyle(TextOrEmpty(name), twips); });
}

HRESULT CTavirelHTMLTextWriter::AddStyleAttribute(StyleKey key, LPWSTR value) noexcept
{
    return ComBoundary(kLanguage, [&] { EnsureWriter().AddStyleAttribute(key, TextOrEmpty(value)); });
}

HRESULT CTavirelHTMLTextWriter::AddStyleAsStringAttribute(LPWSTR name, LPWSTR value) noexcept
{
    return ComBoundary(kLanguage,
                       [&] { EnsureWriter().Device().AddStyleAttribute(TextOrEmpty(name), TextOrEmpty(value)); });
}

HRESULT CTavirelHTMLTextWriter::AddAttribute(AttributeKey key, LPWSTR value) noexcept
{
    return ComBoundary(kLanguage, [&] { EnsureWriter().AddAttribute(key, TextOrEmpty(value)); });
}

HRESULT CTavirelHTMLTextWriter::Write(LPWSTR text) noexcept
{
    return ComBoundary(kLanguage, [&] { EnsureWriter().Device().Write(TextOrEmpty(text)); });
}

HRESULT CTavirelHTMLTextWriter::WriteChar(unsigned short ch) noexcept
{
    return ComBoundary(kLanguage, [&] { EnsureWriter().Device().Write(Join(static_cast<wchar_t>(ch))); });
}

HRESULT CTavirelHTMLTextWriter::WriteLine() noexcept
{
    return ComBoundary(kLanguage, [&] { EnsureWriter().Device().WriteLine(); });
}

HRESULT CTavirelHTMLTextWriter::RenderBeginTag(TagKey key) noexcept
{
    return ComBoundary(kLanguage, [&] { EnsureWriter().RenderBeginTag(key); });
}

HRESULT CTavirelHTMLTextWriter::RenderEndTag() noexcept
{
    return ComBoundary(kLanguage, [&] { EnsureWriter().Device().RenderEndTag(); });
}

HRESULT CTavirelHTMLTextWriter::RenderText(LPWSTR text) noexcept
{
    return ComBoundary(kLanguage, [&] { EnsureWriter().Device().RenderText(TextOrEmpty(text)); });
}

HRESULT CTavirelHTMLTextWriter::RenderLinkText(LPWSTR text, LPWSTR url) noexcept
{
    return ComBoundary(kLanguage, [&] { EnsureWriter().Device().RenderLinkText(TextOrEmpty(text), url); });
}

HRESULT CTavirelHTMLTextWriter::WriteAttribute(LPWSTR name, LPWSTR value) noexcept
{
    return ComBoundary(kLanguage,
                       [&] { EnsureWriter().Device().WriteAttribute(TextOrEmpty(name), TextOrEmpty(value)); });
}

HRESULT CTavirelHTMLTextWriter::WriteStyleAttribute(LPWSTR name, LPWSTR value) noexcept
{
    return ComBoundary(kLanguage,
                       [&] { EnsureWriter().Device().WriteStyleAttribute(TextOrEmpty(name), TextOrEmpty(value)); });
}

HRESULT CTavirelHTMLTextWriter::WriteBeginTag(LPWSTR name) noexcept
{
    return ComBoundary(kLanguage, [&] { EnsureWriter().Device().WriteBeginTag(TextOrEmpty(name)); });
}

HRESULT CTavirelHTMLTextWriter::WriteFullBeginTag(LPWSTR name) noexcept
{
    return ComBoundary(kLanguage, [&] { EnsureWriter().Device().WriteFullBeginTag(TextOrEmpty(name)); });
}

HRESULT CTavirelHTMLTextWriter::WriteEndTag(LPWSTR name) noexcept
{
    return ComBoundary(kLanguage, [&] { EnsureWriter().Device().WriteEndTag(TextOrEmpty(name)); });
}

HRESULT CTavirelHTMLTextWriter::get_HorizontalResolution(int* dotsPerInch) noexcept
{
    return CopyOut(m_resolution, dotsPerInch, E_INVALIDARG);
}

HRESULT CTavirelHTMLTextWriter::put_HorizontalResolution(int dotsPerInch) noexcept
{
    m_resolution = dotsPerInch;
    if (m_frontEnd)
        m_frontEnd->SetResolution(dotsPerInch);
    return S_OK;
}

HRESULT CTavirelHTMLTextWriter::get_ZoomFactor(double* zoomFactor) noexcept
{
    return CopyOut(m_zoomFactor, zoomFactor);
}

HRESULT CTavirelHTMLTextWriter::put_ZoomFactor(double zoomFactor) noexcept
{
    m_zoomFactor = std::min(zoomFactor, kMostZoom);
    if (m_schema == TavirelHtmlOutputSchema_Html40)
        m_zoomFactor = std::max(m_zoomFactor, kLeastHtml40Zoom);
    else if (m_schema == TavirelHtmlOutputSchema_Html32)
        m_zoomFactor = std::max(m_zoomFactor, kLeastHtml32Zoom);
    if (m_frontEnd)
        m_frontEnd->SetZoomFactor(m_zoomFactor);
    return S_OK;
}

HRESULT CTavirelHTMLTextWriter::ToPixels(std::initializer_list<int*> lengths) const noexcept
{
    return ConvertAll(lengths, folvane::TwipsToPixels, m_resolution);
}

HRESULT CTavirelHTMLTextWriter::ToTwips(std::initializer_list<int*> lengths) const noexcept
{
    return m_resolution > 0 ? ConvertAll(lengths, folvane::PixelsToTwips, m_resolution) : E_INVALIDARG;
}

} // namespace folvane
