#pragma once

#include "com/error.h"
#include "com/object.h"
#include "framework/event_ids.h"

#include <folvane.h>

#include <span>

namespace folvane {

/// One call of a sink.
struct Event {
    EventId id;
    std::span<const VARIANT> reversedArguments;

    /// Counted from 0 in declared order.
    const VARIANT& Argument(size_t index) const { return reversedArguments[reversedArguments.size() - 1 - index]; }

    /// The event-property object of a per-object event; null when the event has none of this interface.
    template <class Interface>
    ComPtr<Interface> Context() const noexcept
    {
        const bool hasObject = !reversedArguments.empty() && Argument(0).vt == VT_DISPATCH;
        return hasObject ? Query<Interface>(Argument(0).pdispVal) : nullptr;
    }
};

/// A sink of `_IFolvaneEvents` that tells events apart by dispatch identifier, without the type library.
/// The renderer ignores what a sink answers, so a sink that must not fail unseen keeps its failure for its owner.
class DispatchSink : public _IFolvaneEvents {
public:
    using InterfaceMap = Interfaces<_IFolvaneEvents>;

    HRESULT GetTypeInfoCount(UINT*) noexcept final { return E_NOTIMPL; }
    HRESULT GetTypeInfo(UINT, LCID, ITypeInfo**) noexcept final { return E_NOTIMPL; }
    HRESULT GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) noexcept final { return E_NOTIMPL; }
    HRESULT Invoke(DISPID id, REFIID, LCID language, WORD, DISPPARAMS* parameters, VARIANT*, EXCEPINFO*,
                   UINT*) noexcept final
    {
        if (!parameters)
            return E_POINTER;
        return ComBoundary(language, [&] {
            return OnEvent({static_cast<EventId>(id), {parameters->rgvarg, parameters->cArgs}});
        });
    }

private:
    virtual HRESULT OnEvent(const Event& event) = 0;
};

} // namespace folvane
