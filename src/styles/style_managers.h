/*
 * Keeps the registries of fonts and borders and offers them through COM. A call from outside has
 * its object read into plain values, which go to the manager and from there to the base template,
 * where classes and rules are kept. A renderer that holds the values already enters one step
 * later, through `AppendClassName`. The page number has to be set before styles are added or asked
 * for, since both work under the current one.
 */
#pragma once

#include "com/dual.h"
#include "com/object.h"
#include "com/property.h"
#include "styles/border_values.h"
#include "styles/font_values.h"
#include "styles/own_registries.h"
#include "styles/style_manager_base.h"

namespace folvane {

/// A font style as the registry keeps it: the family by its number among the families met.
struct FontKey {
    // Index into `m_families`, so a key has meaning only within the registry that made it.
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

// The members here hide those of the base, which take a `FontKey`, and pass the converted key on
// to them.
class FontColorManager : public StyleManagerBase<FontKey> {
public:
    using Values = FontValues;

    FontColorManager();
    void AddStyle(const FontValues& font);
    void AppendClassName(const FontValues& font, WideStringBuilder& name) const;
    void RenderStyleSheet(Markup& out);

private:
    /// `kNone` for a family that no style has.
    size_t FindFamily(std::wstring_view family) const noexcept;

    // Only grows, even across a `Reset`, so the numbers in stored keys stay valid.
    IndexedSet<std::wstring> m_families;
};

class AdornmentManager : public StyleManagerBase<BorderValues> {
public:
    using Values = BorderValues;

    AdornmentManager();
    void RenderStyleSheet(Markup& out);
};

/// The COM members that the two registries share. Those that read a style or write through a writer call the
/// host's code, which may let go of the registry.
template <class Interface, class Style, class Manager, class OwnInterface>
class StyleManagerImpl : public Dual<Interface>, public OwnInterface {
public:
    using Values = Manager::Values;

    // The result is set to null before the style is read, so a failure there leaves no stray
    // pointer. A style without a class gives empty text, not an error.
    HRESULT GetCSSClassName(Style* style, BSTR* name) noexcept override
    {
        if (!style || !name)
            return E_POINTER;
        *name = nullptr;
        // Reading the style may release the last outside reference, and `m_manager` must outlive
        // the call.
        const SelfReference self(static_cast<Interface*>(this));
        return ComBoundary(LOCALE_USER_DEFAULT, [&] {
            WideStringBuilder text;
            m_manager.AppendClassName(Values::Read(*style), text);
            *name = Bstr(text).Detach();
        });
    }

    void AppendClassName(const Values& values, WideStringBuilder& name) const override
    {
        m_manager.AppendClassName(values, name);
    }

    HRESULT RenderStyleSheet(ITavirelHTMLTextWriter* writer) noexcept override
    {
        // Without a writer the call still succeeds as long as no rule waits to be written.
        if (!writer)
            return m_manager.HasPendingRules() ? E_POINTER : S_OK;
        const SelfReference self(static_cast<Interface*>(this));
        Markup out(*writer);
        return ComBoundary(LOCALE_USER_DEFAULT, [&] { m_manager.RenderStyleSheet(out); });
    }

    HRESULT Reset() noexcept override
    {
        // Rules already written keep that state, so a later sheet does not repeat them under the
        // same page number.
        m_manager.Reset();
        return S_OK;
    }

    HRESULT get_PageNumber(long* number) noexcept override { return CopyOut(m_manager.PageNumber(), number); }
    HRESULT put_PageNumber(long number) noexcept override
    {
        // The same style gets a separate class and rule under each page number it is added for.
        m_manager.SetPageNumber(number);
        return S_OK;
    }

    /// A missing style is ignored.
    void AddStyle(Style* style)
    {
        // Takes no reference and catches nothing itself: `AddStyleMember` does both, and a direct
        // caller has to do the same around it.
        if (style)
            m_manager.AddStyle(Values::Read(*style));
    }

protected:
    /// `AddFontColor` or `AddAdornment`.
    HRESULT AddStyleMember(Style* style) noexcept
    {
        const SelfReference self(static_cast<Interface*>(this));
        return ComBoundary(LOCALE_USER_DEFAULT, [&] { AddStyle(style); });
    }

private:
    Manager m_manager;
};

class COTVFontColorManager
    : public StyleManagerImpl<IOTVFontColorManager, IOTVRuntimeFontColor, FontColorManager, IFolvaneFontClasses> {
public:
    using InterfaceMap = Interfaces<IOTVFontColorManager, IFolvaneFontClasses>;

    HRESULT AddFontColor(IOTVRuntimeFontColor* fontColor) noexcept override { return AddStyleMember(fontColor); }
};

class COTVAdornmentManager
    : public StyleManagerImpl<IOTVAdornmentManager, IOTVRuntimeBorder, AdornmentManager, IFolvaneAdornmentClasses>,
      public SupportsErrorInfo<IOTVAdornmentManager> {
public:
    using InterfaceMap = Interfaces<IOTVAdornmentManager, ISupportErrorInfo, IFolvaneAdornmentClasses>;

    HRESULT AddAdornment(IOTVRuntimeBorder* border) noexcept override { return AddStyleMember(border); }
};

} // namespace folvane
