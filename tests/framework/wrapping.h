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

/// A host's object of `Class` that aggregates a new object of the library's `Inner`, held as its member `wrapped`, and
/// so passes on the questions that it does not know to the aggregated object.
template <class Class, class Inner>
ComObjectPtr<Class> Aggregating()
{
    auto outer = MakeObject<Class>();
    CheckHResult(CreateInstance<Inner>(Query<IUnknown>(outer).Get(), IID_IUnknown, outer->wrapped.PutVoid()));
    return outer;
}

} // namespace folvane::test
