#pragma once

#include "com/object.h"

namespace folvane::test {

/// The interface map of a host's object that answers the interfaces of `Own` itself and passes every other question
/// on to the library's object that it wraps, its member `wrapped`, as a host's wrapper may.
template <class Own>
struct PassingOnTheRest {
    using DefaultInterface = typename Own::DefaultInterface;

    template <class Class>
    static void* Find(Class* object, REFIID iid) noexcept
    {
        if (void* answer = Own::Find(object, iid))
            return answer;
        void* passed = nullptr;
        if (FAILED(object->wrapped->QueryInterface(iid, &passed)))
            return nullptr;
        // The caller takes a reference of its own; `wrapped` keeps the object alive.
        static_cast<IUnknown*>(passed)->Release();
        return passed;
    }
};

/// The host's object `Host`, which also passes the questions that it does not know on to a new object of the
/// library's `Library` that it wraps.
template <class Host, class Library>
struct WrappingHost : Host {
    using InterfaceMap = PassingOnTheRest<typename Host::InterfaceMap>;
    const ComObjectPtr<Library> wrapped = MakeObject<Library>();
};

/// The same with the library's object aggregated; `MakeAggregating` makes one.
template <class Host>
struct AggregatingHost : Host {
    using InterfaceMap = PassingOnTheRest<typename Host::InterfaceMap>;
    ComPtr<IUnknown> wrapped;
};

template <class Host, class Library>
ComObjectPtr<AggregatingHost<Host>> MakeAggregating()
{
    auto outer = MakeObject<AggregatingHost<Host>>();
    CheckHResult(CreateInstance<Library>(Query<IUnknown>(outer).Get(), IID_IUnknown, outer->wrapped.PutVoid()));
    return outer;
}

} // namespace folvane::test
