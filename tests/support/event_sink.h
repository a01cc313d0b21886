#pragma once

#include "framework/dispatch_sink.h"
#include "support/support.h"

#include <functional>

namespace folvane::test {

/// A host's connection to a renderer's events, made through COM as a host makes it, for as long as this lives.
class HostConnection {
public:
    HostConnection(IUnknown& renderer, IUnknown& sink)
    {
        CheckHResult(
            Require<IConnectionPointContainer>(&renderer)->FindConnectionPoint(DIID__IFolvaneEvents, m_point.Put()));
        CheckHResult(m_point->Advise(&sink, &m_cookie));
    }
    HostConnection(const HostConnection&) = delete;
    HostConnection& operator=(const HostConnection&) = delete;
    ~HostConnection() { m_point->Unadvise(m_cookie); }

private:
    ComPtr<IConnectionPoint> m_point;
    DWORD m_cookie = 0;
};

/// A host's sink, connected for as long as this object lives. It records every event and passes it to `handler`.
class EventSink {
public:
    using Handler = std::function<void(const Event&)>;

    explicit EventSink(const ComPtr<IReportRenderBase>& renderer, Handler handler = nullptr, HRESULT answer = S_OK)
    {
        m_connection.emplace(*renderer, *MakeObject<Recorder>(m_events, std::move(handler), answer));
    }

    const std::vector<EventId>& Events() const { return m_events; }
    void Disconnect() { m_connection.reset(); }

private:
    class Recorder : public DispatchSink {
    public:
        Recorder(std::vector<EventId>& events, Handler handler, HRESULT answer)
            : m_events(events), m_handler(std::move(handler)), m_answer(answer)
        {
        }

    private:
        HRESULT OnEvent(const Event& event) override
        {
            m_events.push_back(event.id);
            if (m_handler)
                m_handler(event);
            return m_answer;
        }

        std::vector<EventId>& m_events;
        Handler m_handler;
        HRESULT m_answer;
    };

    std::vector<EventId> m_events;
    std::optional<HostConnection> m_connection;
};

} // namespace folvane::test
