#pragma once

#include "markup/html_print_writer.h"
#include "markup/units.h"

#include <memory>

namespace folvane {

/// The front of the writer chain: turns twips into pixels and points, and extended keys into names.
/// A standard key outside its table raises E_INVALIDARG; an extended one is ignored.
class TavirelHtmlTextWriter {
public:
    TavirelHtmlTextWriter(TextWriter& output, TavirelHtmlOutputSchema schema, std::wstring_view tabString);

    /// For what needs no conversion.
    HtmlPrintWriter& Device() noexcept { return *m_device; }

    /// A resolution below 1 is ignored.
    void SetResolution(int dotsPerInch) noexcept
    {
        if (dotsPerInch > 0)
            m_resolution = dotsPerInch;
    }
    void SetZoomFactor(double zoomFactor) noexcept { m_zoomFactor = zoomFactor; }

    void RenderBeginTag(TagKey key);
    void AddAttribute(AttributeKey key, std::wstring_view value);
    void AddStyleAttribute(StyleKey key, std::wstring_view value);

    // Despite their names these wait for the next begin tag too. All lengths are twips.
    void WriteTwipsClipRect(int top, int left, int bottom, int right);
    void WriteTwipsPosition(int top, int left);
    void WriteTwipsSize(int width, int height);
    void WriteCoordsInPixels(int left, int top, int right, int bottom);
    void WriteAttributeInPixels(AttributeKey key, int twips);
    void WriteStyleInPixels(StyleKey key, int twips);
    void WriteStyleInPoints(StyleKey key, int twips);

    /// Writes at once.
    void WriteFontSizeStyle(std::wstring_view name, int twips);

private:
    int Zoomed(int twips) const noexcept { return TruncateToInt(twips * m_zoomFactor); }
    int ScaledTwipsToPixels(int twips) const noexcept;
    double ScaledTwipsToPoints(int twips) const noexcept;
    int FontSizeInPoints(int twips) const noexcept;

    /// Extended keys are never standard ones, so a device that keeps only standard styles drops them all.
    bool DropsStyle(StyleKey key) const noexcept { return m_dropsExtendedStyles && IsExtendedKey(key); }

    IndentPrintWriter m_indentWriter;
    std::unique_ptr<HtmlPrintWriter> m_device;
    bool m_dropsExtendedStyles;
    int m_resolution = kDefaultResolution;
    double m_zoomFactor = 1;
};

} // namespace folvane
