#include "com/connection_point.h"

#include "com/enumerator.h"
#include "com/property.h"

#include <olectl.h>

namespace folvane {

namespace {

constexpr size_t kFirstSlotCount = 4;

struct ConnectionEntry {
    ComPtr<IUnknown> sink;
    DWORD cookie;

    CONNECTDATA CopyOut() const noexcept { return {ComPtr(sink).Detach(), cookie}; }
};

struct PointEntry {
    ComPtr<IConnectionPoint> point;

    IConnectionPoint* CopyOut() const noexcept { return ComPtr(point).Detach(); }
};

} // namespace

void ConnectionPoint::Disconnect(DWORD cookie, const IDispatch& sink) noexcept
{
    if (cookie != 0 && cookie <= m_slots.size() && m_slots[cookie - 1].Get() == &sink)
        Empty(cookie);
}

void ConnectionPoint::DisconnectAll() noexcept
{
    // A sink's release is the host's code, which may connect another sink meanwhile: it goes too.
    for (bool connected = true; connected;) {
        connected = false;
        for (DWORD cookie = 1; cookie <= m_slots.size(); ++cookie)
            connected |= Empty(cookie) == S_OK;
    }
}

HRESULT ConnectionPoint::QueryInterface(REFIID iid, void** out) noexcept
{
    if (!out)
        return E_POINTER;
    const bool answered = iid == __uuidof(IUnknown) || iid == __uuidof(IConnectionPoint);
    *out = answered ? ComPtr<IConnectionPoint>(this).Detach() : nullptr;
    return answered ? S_OK : E_NOINTERFACE;
}

HRESULT ConnectionPoint::GetConnectionInterface(IID* iid) noexcept
{
    return CopyOut(m_events, iid);
}

HRESULT ConnectionPoint::GetConnectionPointContainer(IConnectionPointContainer** container) noexcept
{
    return CopyOut(ComPtr(&m_container), container);
}

HRESULT ConnectionPoint::Advise(IUnknown* sink, DWORD* cookie) noexcept
{
    if (cookie)
        *cookie = 0;
    if (!sink || !cookie)
        return E_POINTER;

    // The sink's answer is the host's code, which may let go of the host's last reference to this point.
    const SelfReference self(this);
    ComPtr<IDispatch> dispatch;
    const HRESULT answer = sink->QueryInterface(m_events, dispatch.PutVoid());
    if (FAILED(answer))
        return answer == E_NOINTERFACE ? CONNECT_E_CANNOTCONNECT : answer;
    // A sink that claims the interface and hands over none has no place to be called at: an empty slot would take
    // the cookie that the next sink gets too.
    if (!dispatch)
        return CONNECT_E_CANNOTCONNECT;

    const size_t slot = std::find(m_slots.begin(), m_slots.end(), nullptr) - m_slots.begin();
    if (slot == m_slots.size()) {
        try {
            m_slots.resize(std::max(kFirstSlotCount, 2 * m_slots.size()));
        } catch (const std::bad_alloc&) {
            return CONNECT_E_ADVISELIMIT;
        }
    }
    m_slots[slot] = std::move(dispatch);
    *cookie = static_cast<DWORD>(slot + 1);
    return S_OK;
}

HRESULT ConnectionPoint::Unadvise(DWORD cookie) noexcept
{
    // The sink's release is the host's code too.
    const SelfReference self(this);
    return Empty(cookie);
}

HRESULT ConnectionPoint::Empty(DWORD cookie) noexcept
{
    if (cookie == 0 || cookie > m_slots.size() || !m_slots[cookie - 1])
        return CONNECT_E_NOCONNECTION;
    m_slots[cookie - 1] = nullptr;
    return S_OK;
}

HRESULT ConnectionPoint::EnumConnections(IEnumConnections** connections) noexcept
{
    // Each reference that the snapshot takes to a sink runs the host's code.
    const SelfReference self(this);
    return ComputeOut(LOCALE_USER_DEFAULT, connections, [&] {
        std::vector<ConnectionEntry> entries;
        for (DWORD slot = 0; slot < m_slots.size(); ++slot) {
            if (m_slots[slot])
                entries.push_back({m_slots[slot], slot + 1});
        }
        return MakeObject<Enumerator<IEnumConnections, CONNECTDATA, ConnectionEntry>>(entries);
    });
}

HRESULT ConnectionPointContainer::EnumConnectionPoints(IEnumConnectionPoints** points) noexcept
{
    return ComputeOut(LOCALE_USER_DEFAULT, points, [&] {
        std::vector<PointEntry> entries;
        if (m_offered)
            entries.push_back({m_offered});
        return MakeObject<Enumerator<IEnumConnectionPoints, IConnectionPoint*, PointEntry>>(entries);
    });
}

HRESULT ConnectionPointContainer::FindConnectionPoint(REFIID iid, IConnectionPoint** point) noexcept
{
    if (!point)
        return E_POINTER;
    *point = ComPtr<IConnectionPoint>(PointFor(iid)).Detach();
    return *point ? S_OK : CONNECT_E_NOCONNECTION;
}

ScopedConnection::ScopedConnection(ConnectionPoint& point, IUnknown& sink) : m_point(&point)
{
    CheckHResult(point.Advise(&sink, &m_cookie));
    m_sink = point.SinkAt(m_cookie - 1);
}

} // namespace folvane
