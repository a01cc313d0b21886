#pragma once

#include "com/connection_point.h"
#include "com/dual.h"
#include "com/object.h"
#include "markup/html_text_writer.h"
#include "markup/string_writer.h"

#include <initializer_list>
#include <optional>

namespace folvane {

/// Owns the writer chain, which is built at the first write from the settings made until then.
class CTavirelHTMLTextWriter : public Dual<ITavirelHTMLTextWriter>,
                               public Dual<ITavirelHTMLTextWriterPort>,
                               public SupportsErrorInfo<ITavirelHTMLTextWriter>,
                               public ConnectionPointContainer,
                               public IFolvaneOwnObject {
public:
    using InterfaceMap = Interfaces<ITavirelHTMLTextWriter, ITavirelHTMLTextWriterPort, ISupportErrorInfo,
                                    IConnectionPointContainer, IFolvaneOwnObject>;

    HRESULT ToString(BSTR* text) noexcept override;
    HRESULT Reset() noexcept override;
    HRESULT get_OutputSchema(TavirelHtmlOutputSchema* schema) noexcept override;
    HRESULT put_OutputSchema(TavirelHtmlOutputSchema schema) noexcept override;
    HRESULT put_TabString(LPWSTR text) noexcept override;
    HRESULT get_ThreadProtection(VARIANT_BOOL*) noexcept override { return E_NOTIMPL; }
    HRESULT put_ThreadProtection(VARIANT_BOOL) noexcept override { return E_NOTIMPL; }

    HRESULT WriteTwipsClipRect(int top, int left, int bottom, int right) noexcept override;
    HRESULT WriteTwipsPosition(int top, int left) noexcept override;
    HRESULT WriteTwipsSize(int width, int height) noexcept override;
    HRESULT WriteCoordsInPixels(int left, int top, int right, int bottom) noexcept override;
    HRESULT WriteAttributeInPixels(AttributeKey key, int twips) noexcept override;
    HRESULT WriteStyleInPixels(StyleKey key, int twips) noexcept override;
    HRESULT WriteStyleInPoints(StyleKey key, int twips) noexcept override;
    HRESULT WriteFontSizeStyle(LPWSTR name, int twips) noexcept override;
    HRESULT AddStyleAttribute(StyleKey key, LPWSTR value) noexcept override;
    HRESULT AddStyleAsStringAttribute(LPWSTR name, LPWSTR value) noexcept override;
    HRESULT AddAttribute(AttributeKey key, LPWSTR value) noexcept override;
    HRESULT Write(LPWSTR text) noexcept override;
    HRESULT WriteChar(unsigned short ch) noexcept override;
    HRESULT WriteLine() noexcept override;
    HRESULT RenderBeginTag(TagKey key) noexcept override;
    HRESULT RenderEndTag() noexcept override;
    HRESULT RenderText(LPWSTR text) noexcept override;
    HRESULT RenderLinkText(LPWSTR text, LPWSTR url) noexcept override;
    HRESULT WriteAttribute(LPWSTR name, LPWSTR value) noexcept override;
    HRESULT WriteStyleAttribute(LPWSTR name, LPWSTR value) noexcept override;
    HRESULT WriteBeginTag(LPWSTR name) noexcept override;
    HRESULT WriteFullBeginTag(LPWSTR name) noexcept override;
    HRESULT WriteEndTag(LPWSTR name) noexcept override;

    HRESULT PixelPointToTwipPoint(int* x, int* y) noexcept override { return ToTwips({x, y}); }
    HRESULT TwipPointToPixelPoint(int* x, int* y) noexcept override { return ToPixels({x, y}); }
    HRESULT PixelSizeToTwipSize(int* cx, int* cy) noexcept override { return ToTwips({cx, cy}); }
    HRESULT TwipSizeToPixelSize(int* cx, int* cy) noexcept override { return ToPixels({cx, cy}); }
    HRESULT PixelRectToTwipRect(int* top, int* left, int* bottom, int* right) noexcept override
    {
        return ToTwips({top, left, bottom, right});
    }
    HRESULT TwipRectToPixelRect(int* top, int* left, int* bottom, int* right) noexcept override
    {
        return ToPixels({top, left, bottom, right});
    }
    HRESULT TwipsToPixels(int* length) noexcept override { return ToPixels({length}); }
    HRESULT PixelsToTwips(int* length) noexcept override { return ToTwips({length}); }
    HRESULT get_HorizontalResolution(int* dotsPerInch) noexcept override;
    HRESULT put_HorizontalResolution(int dotsPerInch) noexcept override;
    HRESULT get_VerticalResolution(int* dotsPerInch) noexcept override { return get_HorizontalResolution(dotsPerInch); }
    HRESULT put_VerticalResolution(int) noexcept override { return E_NOTIMPL; }
    HRESULT get_ZoomFactor(double* zoomFactor) noexcept override;
    HRESULT put_ZoomFactor(double zoomFactor) noexcept override;

private:
    TavirelHtmlTextWriter& EnsureWriter();
    HRESULT ToPixels(std::initializer_list<int*> lengths) const noexcept;
    HRESULT ToTwips(std::initializer_list<int*> lengths) const noexcept;

    StringWriter m_text;
    std::optional<TavirelHtmlTextWriter> m_frontEnd;
    TavirelHtmlOutputSchema m_schema = TavirelHtmlOutputSchema_Html40;
    int m_resolution = kDefaultResolution;
    std::wstring m_tabString;
    double m_zoomFactor = 1;
};

} // namespace folvane
