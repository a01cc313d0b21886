#pragma once

#include "com/bstr.h"
#include "com/connection_point.h"
#include "com/variant.h"
#include "framework/event_ids.h"

#include <folvane.h>

#include <span>

namespace folvane {

/// Fires `_IFolvaneEvents` to every connected sink, in slot order, on the rendering thread.
class CProxy_IFolvaneEvents {
public:
    explicit CProxy_IFolvaneEvents(IConnectionPointContainer& container) noexcept
        : m_point(container, __uuidof(_IFolvaneEvents))
    {
    }

    ConnectionPoint& Point() noexcept { return m_point; }

    /// Stays true after the last sink has disconnected.
    bool HasSinks() const noexcept { return m_point.SlotCount() > 0; }

    /// The arguments, in declared order: an interface pointer, a `Bstr` (each sink gets a copy), or the address of
    /// a VARIANT_BOOL or a `Bstr` that the sinks write to, one after another. A sink's failure is ignored.
    template <class... Arguments>
    void Fire(EventId event, const Arguments&... arguments)
    {
        const size_t slots = m_point.SlotCount();
        for (size_t slot = 0; slot < slots; ++slot) {
            if (const ComPtr<IDispatch> sink = m_point.SinkAt(slot)) {
                Variant packed[] = {Pack(arguments)...};
                Invoke(*sink, event, packed);
            }
        }
    }

private:
    static Variant Pack(IDispatch* object) noexcept;
    static Variant Pack(IUnknown* object) noexcept;
    static Variant Pack(const Bstr& text);
    static Variant Pack(VARIANT_BOOL* flag) noexcept;
    static Variant Pack(BSTR* text) noexcept;
    static Variant Pack(Bstr* text) noexcept { return Pack(text->Address()); }
    static void Invoke(IDispatch& sink, EventId event, std::span<Variant> arguments) noexcept;

    ConnectionPoint m_point;
};

} // namespace folvane
