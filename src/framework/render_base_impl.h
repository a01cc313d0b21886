#pragma once

#include "com/critical_section.h"
#include "com/dual.h"
#include "com/object.h"
#include "com/property.h"
#include "com/render_scope.h"
#include "framework/renderer_core.h"

#include <memory>
#include <new>
#include <type_traits>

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

    // The host's objects may let go of the host's last reference to the renderer from inside their AddRef and
    // Release.
    HRESULT put_HTMLTextWriter(ITavirelHTMLTextWriter* writer) noexcept override
    {
        const SelfReference self(static_cast<Interface*>(this));
        return this->StoreObject(Properties().writer, writer);
    }
    HRESULT get_HTMLTextWriter(ITavirelHTMLTextWriter** out) noexcept override
    {
        const SelfReference self(static_cast<Interface*>(this));
        return ComputeOut(this->ProductLCID(), out, [&] { return this->Writer(); });
    }

    HRESULT put_Device(ITavirelReportDeviceInfo* device) noexcept override
    {
        const SelfReference self(static_cast<Interface*>(this));
        return this->StoreObject(Properties().device, device);
    }
    /// Makes the default device also for a null `out`.
    HRESULT get_Device(ITavirelReportDeviceInfo** out) noexcept override
    {
        const SelfReference self(static_cast<Interface*>(this));
        if (out)
            *out = nullptr;
        return ComBoundary(this->ProductLCID(), [&] {
            ComPtr<ITavirelReportDeviceInfo> device = this->Device();
            if (!out)
                return E_POINTER;
            *out = device.Detach();
            return S_OK;
        });
    }

protected:
    virtual HRESULT RenderMarkup(IUnknown* content, BSTR* markup) noexcept
    {
        return this->RunPipeline(content, markup);
    }
};

/// A renderer that owns a lock of its own around its state: hosts may share it between threads. It never holds the
/// lock while host code runs, since that code may wait for another thread of the host's that waits for the lock, or
/// let go of the host's last reference to the renderer. So a setter takes the host's AddRef of the new object before
/// it locks and lets go of the old one after, and a getter takes the reference that it hands out once it has
/// unlocked. An object replaced while a getter on another thread is still taking its reference goes when the last
/// such getter is done. Such a renderer renders without calling host code (it would hold its lock meanwhile), so
/// nothing of its own render can still read an object that a setter replaces.
template <class Core>
class WithOwnLock : public Core {
public:
    using Core::Core;

    HRESULT FinalConstruct() noexcept { return m_lock.Make(); }
    [[nodiscard]] CriticalSection::Guard LockState() const noexcept { return m_lock.Lock(); }

    LCID ProductLCID() const noexcept
    {
        const auto guard = LockState();
        return Core::ProductLCID();
    }

    ComPtr<ITavirelHTMLTextWriter> Writer()
    {
        return Lend([this] { return &this->HeldWriter(); });
    }
    ComPtr<ITavirelReportDeviceInfo> Device()
    {
        return Lend([this] { return &this->HeldDevice(); });
    }

    template <class Interface>
    HRESULT StoreObject(ComPtr<Interface>& field, Interface* value) noexcept
    {
        if (value && BeingReleased::Holds(&field)) [[unlikely]]
            return RefuseWhileReleased();
        // The host's AddRef of the new object and Release of the old one both run unlocked.
        ComPtr<Interface> replaced(value);
        const auto guard = LockState();
        std::swap(field, replaced);
        if (m_lending == 0)
            return S_OK;
        auto retired = std::unique_ptr<Retired>(new (std::nothrow) Retired);
        if (!retired) {
            std::swap(field, replaced);
            return E_OUTOFMEMORY;
        }
        retired->object = std::move(replaced);
        retired->next = std::move(m_retired);
        m_retired = std::move(retired);
        return S_OK;
    }

private:
    /// An object that a setter replaced while getters were taking references.
    struct Retired {
        Retired() noexcept = default;
        Retired(const Retired&) = delete;
        Retired& operator=(const Retired&) = delete;
        /// Lets go of the whole chain without a call for each.
        ~Retired()
        {
            while (next)
                next = std::move(next->next);
        }

        ComPtr<IUnknown> object;
        std::unique_ptr<Retired> next;
    };

    /// `hold` gives the member, under the lock.
    template <class Hold>
    auto Lend(Hold&& hold)
    {
        using Interface = std::remove_pointer_t<std::invoke_result_t<Hold&>>;
        Interface* lent = nullptr;
        {
            const auto guard = LockState();
            lent = hold();
            ++m_lending;
        }
        ComPtr<Interface> reference(lent);
        std::unique_ptr<Retired> done;
        {
            const auto guard = LockState();
            if (--m_lending == 0)
                done = std::move(m_retired);
        }
        return reference;
    }

    CriticalSection m_lock;
    /// How many getters are taking a reference to what they read under the lock.
    int m_lending = 0;
    std::unique_ptr<Retired> m_retired;
};

} // namespace folvane
