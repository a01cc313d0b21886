#pragma once

#include "com/critical_section.h"
#include "com/dual.h"
#include "com/object.h"
#include "com/property.h"
#include "com/render_scope.h"
#include "framework/renderer_core.h"

// As FOLVANE_PROPERTY, under the renderer's own lock where it has one.
// clang-format off
#define FOLVANE_RENDERER_PROPERTY(name, Type, field, ...) \
    HRESULT get_##name(Type* out) noexcept override \
        { [[maybe_unused]] const auto guard = this->LockState(); return CopyOut(field, out __VA_OPT__(,) __VA_ARGS__); } \
    HRESULT put_##name(Type value) noexcept override { [[maybe_unused]] const auto guard = this->LockState(); return Store(field, value); }
// clang-format on

namespace folvane {

/// Implements the `IReportRenderBase` members of `Interface`. A class that writes its markup without the
/// pipeline overrides `RenderMarkup`.
template <class Interface, class Core = RendererCore>
class IReportRenderBaseImpl : public Dual<Interface>, public Core {
public:
    using Core::Core;
    using Core::Properties;

    HRESULT Render(IUnknown* content, BSTR* markup) noexcept final
    {
        return GuardRender(static_cast<Interface*>(this), [&] { return RenderMarkup(content, markup); });
    }

    FOLVANE_RENDERER_PROPERTY(OutputSchema, TavirelHtmlOutputSchema, Properties().outputSchema)
    FOLVANE_RENDERER_PROPERTY(DrilldownTarget, BSTR, Properties().drilldownTarget)
    FOLVANE_RENDERER_PROPERTY(CommandPrefix, BSTR, Properties().commandPrefix)
    FOLVANE_RENDERER_PROPERTY(CommandSuffix, BSTR, Properties().commandSuffix)
    FOLVANE_RENDERER_PROPERTY(ImagePrefix, BSTR, Properties().imagePrefix)
    FOLVANE_RENDERER_PROPERTY(ImageSuffix, BSTR, Properties().imageSuffix)
    FOLVANE_RENDERER_PROPERTY(EnableDrilldown, VARIANT_BOOL, Properties().enableDrilldown)
    FOLVANE_RENDERER_PROPERTY(EnableReportObjectLinks, VARIANT_BOOL, Properties().enableReportObjectLinks)
    FOLVANE_RENDERER_PROPERTY(RenderHTMLTag, VARIANT_BOOL, Properties().renderHTMLTag)
    FOLVANE_RENDERER_PROPERTY(RenderBodyTag, VARIANT_BOOL, Properties().renderBodyTag)
    FOLVANE_RENDERER_PROPERTY(ProductLCID, ULONG, Properties().productLCID)
    FOLVANE_RENDERER_PROPERTY(ContentLCID, ULONG, Properties().contentLCID)
    FOLVANE_RENDERER_PROPERTY(ScreenResolution, int, Properties().screenResolution)

    HRESULT put_HTMLTextWriter(ITavirelHTMLTextWriter* writer) noexcept override
    {
        [[maybe_unused]] const auto guard = this->LockState();
        return Store(Properties().writer, writer);
    }
    HRESULT get_HTMLTextWriter(ITavirelHTMLTextWriter** out) noexcept override
    {
        [[maybe_unused]] const auto guard = this->LockState();
        return ComputeOut(this->ProductLCID(), out, [&] { return ComPtr(&this->Writer()); });
    }

    HRESULT put_Device(ITavirelReportDeviceInfo* device) noexcept override
    {
        [[maybe_unused]] const auto guard = this->LockState();
        return Store(Properties().device, device);
    }
    HRESULT get_Device(ITavirelReportDeviceInfo** out) noexcept override
    {
        [[maybe_unused]] const auto guard = this->LockState();
        if (out)
            *out = nullptr;
        return ComBoundary(this->ProductLCID(), [&] { return CopyOut(ComPtr(&this->Device()), out); });
    }

protected:
    virtual HRESULT RenderMarkup(IUnknown* content, BSTR* markup) noexcept
    {
        return this->RunPipeline(content, markup);
    }
};

/// A renderer that owns a lock of its own around its state: hosts may share it between threads.
template <class Core>
class WithOwnLock : public Core {
public:
    using Core::Core;

    HRESULT FinalConstruct() noexcept { return m_lock.Make(); }
    [[nodiscard]] CriticalSection::Guard LockState() const noexcept { return m_lock.Lock(); }

private:
    CriticalSection m_lock;
};

} // namespace folvane
