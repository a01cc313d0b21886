#pragma once

#include "com/com_ptr.h"

#include <ocidl.h>

#include <vector>

namespace folvane {

/// The sinks of one outgoing dispinterface. It is a member of its container and counts references on it.
class ConnectionPoint final : public IConnectionPoint {
public:
    ConnectionPoint(IConnectionPointContainer& container, REFIID events) noexcept
        : m_container(container), m_events(events)
    {
    }

    REFIID Events() const noexcept { return m_events; }

    /// The table never shrinks, so this stays above zero once any sink has connected.
    size_t SlotCount() const noexcept { return m_slots.size(); }
    /// Null for an empty slot. The reference keeps a sink alive that disconnects while it is being called.
    ComPtr<IDispatch> SinkAt(size_t slot) const noexcept { return m_slots[slot]; }
    /// Disconnects `sink` only while the slot of `cookie` holds it: meanwhile a host may have disconnected it and
    /// connected a sink of its own, which then took the same slot and cookie.
    void Disconnect(DWORD cookie, const IDispatch& sink) noexcept;
    /// Takes no reference to the container, which may be on its way out.
    void DisconnectAll() noexcept;

    HRESULT QueryInterface(REFIID iid, void** out) noexcept override;
    ULONG AddRef() noexcept override { return m_container.AddRef(); }
    ULONG Release() noexcept override { return m_container.Release(); }
    HRESULT GetConnectionInterface(IID* iid) noexcept override;
    HRESULT GetConnectionPointContainer(IConnectionPointContainer** container) noexcept override;
    HRESULT Advise(IUnknown* sink, DWORD* cookie) noexcept override;
    HRESULT Unadvise(DWORD cookie) noexcept override;
    HRESULT EnumConnections(IEnumConnections** connections) noexcept override;

private:
    HRESULT Empty(DWORD cookie) noexcept;

    IConnectionPointContainer& m_container;
    const IID m_events;
    std::vector<ComPtr<IDispatch>> m_slots;
};

/// Holds no connection point unless the class offers one.
class ConnectionPointContainer : public IConnectionPointContainer {
public:
    /// The point for `events`, where the class offers one.
    ConnectionPoint* PointFor(REFIID events) const noexcept
    {
        return m_offered && m_offered->Events() == events ? m_offered : nullptr;
    }

    HRESULT EnumConnectionPoints(IEnumConnectionPoints** points) noexcept override;
    HRESULT FindConnectionPoint(REFIID iid, IConnectionPoint** point) noexcept override;

protected:
    void OfferConnectionPoint(ConnectionPoint& point) noexcept { m_offered = &point; }

private:
    ConnectionPoint* m_offered = nullptr;
};

/// Keeps one of the library's own sinks connected for its lifetime, and then removes it only where it still is.
class ScopedConnection {
public:
    ScopedConnection(ConnectionPoint& point, IUnknown& sink);
    ScopedConnection(const ScopedConnection&) = delete;
    ScopedConnection& operator=(const ScopedConnection&) = delete;
    ~ScopedConnection() { m_point->Disconnect(m_cookie, *m_sink); }

private:
    ComPtr<ConnectionPoint> m_point;
    /// As its slot holds it.
    ComPtr<IDispatch> m_sink;
    DWORD m_cookie = 0;
};

} // namespace folvane
