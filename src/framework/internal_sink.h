#pragma once

#include "com/connection_point.h"
#include "framework/dispatch_sink.h"

#include <exception>
#include <optional>

namespace folvane {

/// A sink of the library's own, with which a container has its say in the objects that it holds. It connects as a
/// host's sink does, so it is called in the order of the connections.
class InternalSink : public DispatchSink {
public:
    /// Runs `body` with this sink connected, then raises the first failure of `Handle`, which the renderer that
    /// fired the event has ignored. Where the renderer takes no sinks, `body` runs all the same.
    template <class Body>
    void WhileConnected(ConnectionPointContainer& renderer, Body&& body)
    {
        std::optional<ScopedConnection> connection;
        if (ConnectionPoint* const point = renderer.PointFor(__uuidof(_IFolvaneEvents)))
            connection.emplace(*point, *this);
        body();
        if (m_failure)
            std::rethrow_exception(std::exchange(m_failure, nullptr));
    }

private:
    virtual void Handle(const Event& event) = 0;

    HRESULT OnEvent(const Event& event) final
    {
        try {
            Handle(event);
        } catch (...) {
            if (!m_failure)
                m_failure = std::current_exception();
        }
        return S_OK;
    }

    std::exception_ptr m_failure;
};

} // namespace folvane
