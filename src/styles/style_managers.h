#pragma once

#include "com/dual.h"
#include "com/object.h"
#include "com/property.h"
#include "styles/border_values.h"
#include "styles/font_values.h"
#include "styles/style_manager_base.h"

namespace folvane {

/// A font style as the registry keeps it: the family by its number among the families met.
struct FontKey {
    std::uint32_t family;
    short weight;
    VARIANT_BOOL italic;
    VARIANT_BOOL underline;
    VARIANT_BOOL strikethrough;
    OLE_COLOR color;
    LONGLONG size;

    bool operator==(const FontKey&) const noexcept = default;
    size_t Hash() const noexcept;
};

class FontColorManager : public StyleManagerBase<FontKey> {
public:
    using Values = FontValues;

    FontColorManager();
    void AddStyle(const FontValues& font);
    Bstr GetCSSClassName(const FontValues& font) const;
    void RenderStyleSheet(Markup& out);

private:
    /// `kNone` for a family that no style has.
    size_t FindFamily(std::wstring_view family) const noexcept;

    IndexedSet<std::wstring> m_families;
};

class AdornmentManager : public StyleManagerBase<BorderValues> {
public:
    using Values = BorderValues;

    AdornmentManager();
    void RenderStyleSheet(Markup& out);
};

/// The COM members that the two registries share.
template <class Interface, class Style, class Manager>
class StyleManagerImpl : public Dual<Interface> {
public:
    HRESULT GetCSSClassName(Style* style, BSTR* name) noexcept override
    {
        if (!style || !name)
            return E_POINTER;
        *name = nullptr;
        return ComBoundary(LOCALE_USER_DEFAULT,
                           [&] { *name = m_manager.GetCSSClassName(Manager::Values::Read(*style)).Detach(); });
    }

    HRESULT RenderStyleSheet(ITavirelHTMLTextWriter* writer) noexcept override
    {
        if (!writer)
            return m_manager.HasPendingRules() ? E_POINTER : S_OK;
        Markup out(*writer);
        return ComBoundary(LOCALE_USER_DEFAULT, [&] { m_manager.RenderStyleSheet(out); });
    }

    HRESULT Reset() noexcept override
    {
        m_manager.Reset();
        return S_OK;
    }

    HRESULT get_PageNumber(long* number) noexcept override { return CopyOut(m_manager.PageNumber(), number); }
    HRESULT put_PageNumber(long number) noexcept override
    {
        m_manager.SetPageNumber(number);
        return S_OK;
    }

    /// A missing style is ignored.
    void AddStyle(Style* style)
    {
        if (style)
            m_manager.AddStyle(Manager::Values::Read(*style));
    }

private:
    Manager m_manager;
};

class COTVFontColorManager : public StyleManagerImpl<IOTVFontColorManager, IOTVRuntimeFontColor, FontColorManager> {
public:
    using InterfaceMap = Interfaces<IOTVFontColorManager>;

    HRESULT AddFontColor(IOTVRuntimeFontColor* fontColor) noexcept override
    {
        return ComBoundary(LOCALE_USER_DEFAULT, [&] { AddStyle(fontColor); });
    }
};

class COTVAdornmentManager : public StyleManagerImpl<IOTVAdornmentManager, IOTVRuntimeBorder, AdornmentManager>,
                             public SupportsErrorInfo<IOTVAdornmentManager> {
public:
    using InterfaceMap = Interfaces<IOTVAdornmentManager, ISupportErrorInfo>;

    HRESULT AddAdornment(IOTVRuntimeBorder* border) noexcept override
    {
        return ComBoundary(LOCALE_USER_DEFAULT, [&] { AddStyle(border); });
    }
};

} // namespace folvane
