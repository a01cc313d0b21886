#pragma once

#include "com/scope_exit.h"
#include "framework/internal_sink.h"
#include "layout/html32/page_table32.h"

namespace folvane {

/// An object's own element is its table cell, and its renderer opens it. This sink adds the cell's spans to that
/// element, and puts the object's border and background around what stands inside.
class FolvaneEventSink : public InternalSink {
public:
    /// With `objectsWriteNowrap`, the objects' renderers give their elements the nowrap that every cell has.
    /// `objectDepth` counts the report objects that are being rendered, one inside the other.
    FolvaneEventSink(bool objectsWriteNowrap, const int& objectDepth) noexcept
        : m_objectsWriteNowrap(objectsWriteNowrap), m_objectDepth(objectDepth)
    {
    }

    /// The cell whose object is rendered next. The sink also hears the events of the objects inside that object.
    void SetListener(const PageTableCell32* cell) noexcept
    {
        m_listener = cell;
        m_cellDepth = m_objectDepth + 1;
        m_border.reset();
    }

    /// Runs `body` with this sink connected. Meanwhile the sinks of the tables around this one leave its objects to
    /// it, so that each object's cell gets its attributes once, from its own table.
    template <class Body>
    void WhileListening(ConnectionPointContainer& renderer, Body&& body)
    {
        const ScopedValue<const FolvaneEventSink*> innermost(t_innermost, this);
        WhileConnected(renderer, std::forward<Body>(body));
    }

private:
    /// The sink of the innermost table being written on this thread.
    static thread_local const FolvaneEventSink* t_innermost;

    void Handle(const Event& event) override;
    void OnBeforeRenderObjectTag(const Event& event);
    void OnBeforeRenderDetailTag(const Event& event);
    void OnAfterRenderDetailTag(const Event& event);
    bool IsAdorned() noexcept;
    /// Whether the event is one of the cell's object, and not of an object inside it.
    bool IsCellObject() const noexcept { return m_objectDepth == m_cellDepth; }

    const bool m_objectsWriteNowrap;
    const int& m_objectDepth;
    const PageTableCell32* m_listener = nullptr;
    /// The depth at which the cell's object renders.
    int m_cellDepth = 0;
    /// Read once for each listener, so that every wrapper that is opened is closed.
    std::optional<BorderValues> m_border;
};

} // namespace folvane
