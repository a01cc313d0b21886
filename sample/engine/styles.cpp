#include "engine/styles.h"

#include "engine/base/engine_object.h"

namespace folvane::sample {
namespace {

// What fonts and borders have in common. No renderer copies or compares a style through these members.
template <class Style, class... Others>
class StyleObject : public EngineObject<Style, Others...> {
public:
    explicit StyleObject(Overrides overridden) : m_overridden(overridden) {}

    STDMETHODIMP Clone(Style**) override { return E_NOTIMPL; }
    STDMETHODIMP CopyTo(Style*) override { return E_NOTIMPL; }
    STDMETHODIMP Equals(Style*, VARIANT_BOOL*) override { return E_NOTIMPL; }
    STDMETHODIMP get_ClassName(BSTR* out) override { return this->Answer(out, std::wstring()); }
    STDMETHODIMP get_OverriddenInfo(long* out) override { return this->Answer(out, m_overridden.Bits()); }

    STDMETHODIMP IsPropertyOverridden(TvOverriddenPropertyEnum property, VARIANT_BOOL* out) override
    {
        return this->Answer(out, m_overridden.Has(property));
    }

private:
    Overrides m_overridden;
};

class FontObject final : public StyleObject<IOTVRuntimeFontColor, IOTVFont, IReportFontFamily> {
public:
    explicit FontObject(FontSpec font) : StyleObject(font.overridden), m_font(std::move(font)) {}

    STDMETHODIMP get_Font(IOTVFont** out) override { return Answer(out, this); }
    STDMETHODIMP get_Color(OLE_COLOR* out) override { return Answer(out, m_font.color); }

    STDMETHODIMP get_name(BSTR* out) override { return Answer(out, m_font.family); }
    STDMETHODIMP get_Size(CURRENCY* out) override { return Answer(out, {.int64 = m_font.size}); }
    STDMETHODIMP get_Bold(VARIANT_BOOL* out) override { return Answer(out, Flag(Weight() > FW_MEDIUM)); }
    STDMETHODIMP get_Italic(VARIANT_BOOL* out) override { return Answer(out, m_font.italic); }
    STDMETHODIMP get_Underline(VARIANT_BOOL* out) override { return Answer(out, m_font.underline); }
    STDMETHODIMP get_Strikethrough(VARIANT_BOOL* out) override { return Answer(out, m_font.strikethrough); }
    STDMETHODIMP get_Weight(short* out) override { return Answer(out, Weight()); }
    STDMETHODIMP get_Charset(short* out) override { return Answer(out, DEFAULT_CHARSET); }

    STDMETHODIMP get_FontFamily(BSTR* out) override { return Answer(out, m_font.family); }

private:
    short Weight() const { return m_font.weight.value_or(m_font.bold ? FW_BOLD : FW_NORMAL); }

    FontSpec m_font;
};

class BorderObject final : public StyleObject<IOTVRuntimeBorder> {
public:
    explicit BorderObject(const BorderSpec& border) : StyleObject(border.overridden), m_border(border) {}

    STDMETHODIMP get_LeftLineStyle(ReportLineStyle* out) override { return Answer(out, Side(m_border.left)); }
    STDMETHODIMP get_RightLineStyle(ReportLineStyle* out) override { return Answer(out, Side(m_border.right)); }
    STDMETHODIMP get_TopLineStyle(ReportLineStyle* out) override { return Answer(out, Side(m_border.top)); }
    STDMETHODIMP get_BottomLineStyle(ReportLineStyle* out) override { return Answer(out, Side(m_border.bottom)); }
    STDMETHODIMP get_HasDropShadow(VARIANT_BOOL* out) override { return Answer(out, m_border.dropShadow); }
    STDMETHODIMP get_BackgroundColor(OLE_COLOR* out) override { return Answer(out, m_border.background); }
    STDMETHODIMP get_BorderColor(OLE_COLOR* out) override { return Answer(out, m_border.color); }
    STDMETHODIMP get_EnableTightHorizontal(VARIANT_BOOL* out) override { return Answer(out, m_border.tightHorizontal); }

private:
    ReportLineStyle Side(const std::optional<ReportLineStyle>& style) const { return style.value_or(m_border.all); }

    BorderSpec m_border;
};

} // namespace

ComPtr<IOTVRuntimeFontColor> MakeFont(FontSpec font)
{
    return NewObject<FontObject>(std::move(font));
}

ComPtr<IOTVRuntimeBorder> MakeBorder(const BorderSpec& border)
{
    return NewObject<BorderObject>(border);
}

} // namespace folvane::sample
