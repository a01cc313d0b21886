#pragma once

// A COM class derives from its interfaces, leaves IUnknown abstract, and lists what it answers for:
//
//     class CWidget : public Dual<IWidget>, public SupportsErrorInfo<IWidget> {
//     public:
//         using InterfaceMap = Interfaces<IWidget, ISupportErrorInfo>;
//         ...
//
// `MakeObject<CWidget>()` then makes one, and `CreateInstance<CWidget>` is its creator for the class table.

#include "com/com_ptr.h"
#include "com/error.h"
#include "com/module.h"

#include <oaidl.h>

#include <atomic>
#include <type_traits>
#include <utility>

/// Answered only by the library's own objects that a host may replace with objects of its own (the writer and the
/// style sheet manager), so that their E_UNEXPECTED is read as the standard-library exception that it stands for.
/// Not answered by such an object while a host aggregates it.
struct IFolvaneOwnObject : IUnknown {};
__CRT_UUID_DECL(IFolvaneOwnObject, 0x4D8274C1, 0xADD1, 0x4942, 0x85, 0x41, 0x8E, 0xC8, 0xB5, 0x37, 0x51, 0x17)

namespace folvane {

/// The interface `Marker`, which only the library's own objects answer, when `object` is one of them; else null.
///
/// A host's object that wraps one of ours and passes on the questions it does not know answers a marker too, with
/// our object behind it. So a marker counts only where it belongs to the very object asked. An object that a host
/// aggregates has the host's identity, so a class that can be aggregated refuses its marker then, as
/// `IFolvaneOwnObject` is refused.
template <class Marker>
ComPtr<Marker> OwnInterface(IUnknown& object) noexcept
{
    auto marker = Query<Marker>(object);
    if (!marker || Query<IUnknown>(marker) != Query<IUnknown>(object))
        return nullptr;
    return marker;
}

inline bool IsOwnObject(IUnknown& object) noexcept
{
    return static_cast<bool>(OwnInterface<IFolvaneOwnObject>(object));
}

/// Holds a reference to one of the library's own objects for as long as one of its methods runs. Every method that
/// calls the host's code (a host object's method, its QueryInterface, AddRef or Release, a sink, a conversion of the
/// type library) takes one first: the host may let go of its last reference from inside that call, and the method
/// must not go on in freed memory. Made from `this`; a class whose IUnknown is ambiguous passes its interface.
class [[nodiscard]] SelfReference {
public:
    template <class Class>
    explicit SelfReference(Class* self) noexcept : m_self(IdentityOf(self))
    {
        m_self->AddRef();
    }
    SelfReference(const SelfReference&) = delete;
    SelfReference& operator=(const SelfReference&) = delete;
    ~SelfReference() { m_self->Release(); }

private:
    template <class Class>
    static IUnknown* IdentityOf(Class* self) noexcept
    {
        if constexpr (std::is_convertible_v<Class*, IUnknown*>)
            return self;
        else
            return static_cast<typename Class::InterfaceMap::DefaultInterface*>(self);
    }

    IUnknown* const m_self;
};

/// The objects that are being released on this thread, each from the start of its destructor to the end of its
/// `FinalRelease`. A host's object that the release lets go of may call the object back through a pointer that it
/// does not count. Such a call finds the object whole, but it must leave nothing behind for the rest of the
/// destructor to let go of once the object is half gone: a setter stores no new object, a getter makes none, and
/// a render fails. Each asks here.
class [[nodiscard]] BeingReleased {
public:
    /// Also lets go of what a render on this thread keeps of the object's values, while the object is whole.
    BeingReleased(const void* object, size_t size) noexcept;
    BeingReleased(const BeingReleased&) = delete;
    BeingReleased& operator=(const BeingReleased&) = delete;
    ~BeingReleased();

    /// Whether `address` lies in an object that is being released on this thread.
    static bool Holds(const void* address) noexcept;

private:
    const char* const m_begin;
    const char* const m_end;
    BeingReleased* const m_enclosing;
};

/// The answer to a call that would keep or make something in an object that is being released:
/// E_ILLEGAL_METHOD_CALL with error information that says so.
HRESULT RefuseWhileReleased(Position where = Position::current()) noexcept;

/// Throws that failure.
[[noreturn]] void ThrowBeingReleased(Position where);

/// Throws that failure when `object` is being released.
inline void CheckNotBeingReleased(const void* object, Position where = Position::current())
{
    if (BeingReleased::Holds(object)) [[unlikely]]
        ThrowBeingReleased(where);
}

/// Lets go of members now, each emptied before its own release runs the host's code, which may read it.
template <class... Members>
void LetGoOf(Members&... members) noexcept
{
    ((void)std::exchange(members, {}), ...);
}

/// The first interface is the object's identity and, when it is dual, its IDispatch.
template <class Default, class... Others>
struct Interfaces {
    using DefaultInterface = Default;

    template <class Class>
    static void* Find(Class* object, REFIID iid) noexcept
    {
        if (iid == __uuidof(Default) || (std::derived_from<Default, IDispatch> && iid == __uuidof(IDispatch)))
            return static_cast<Default*>(object);
        void* found = nullptr;
        (void)((iid == __uuidof(Others) && (found = static_cast<Others*>(object))) || ...);
        return found;
    }
};

/// Completes a COM class with reference counting, aggregation and the module lock.
template <class Class>
class ComObject final : private ModuleLock, public Class {
public:
    /// The new object holds one reference, on `Inner()`. With an `outer` it is aggregated.
    template <class... Arguments>
    explicit ComObject(IUnknown* outer, Arguments&&... arguments)
        : Class(std::forward<Arguments>(arguments)...), m_outer(outer)
    {
    }

    /// Once the destructor of `Class` runs, its IUnknown is abstract again. So a class that holds the host's objects,
    /// or anything whose release may run the host's code, lets go of all of them in a `FinalRelease`: after it no
    /// host code runs.
    ~ComObject()
    {
        const BeingReleased released(this, sizeof(*this));
        if constexpr (requires { this->FinalRelease(); })
            this->FinalRelease();
    }

    HRESULT QueryInterface(REFIID iid, void** out) noexcept override
    {
        return m_outer ? m_outer->QueryInterface(iid, out) : m_inner.QueryInterface(iid, out);
    }
    ULONG AddRef() noexcept override { return m_outer ? m_outer->AddRef() : m_inner.AddRef(); }
    ULONG Release() noexcept override { return m_outer ? m_outer->Release() : m_inner.Release(); }

    /// The IUnknown that does not delegate to the outer object.
    IUnknown* Inner() noexcept { return &m_inner; }

private:
    class InnerUnknown final : public IUnknown {
    public:
        explicit InnerUnknown(ComObject& object) noexcept : m_object(object) {}

        HRESULT QueryInterface(REFIID iid, void** out) noexcept override
        {
            if (!out)
                return E_POINTER;
            // An aggregated object is part of the host's, so it does not pass for one of the library's own.
            if (iid == __uuidof(IFolvaneOwnObject) && m_object.m_outer) {
                *out = nullptr;
                return E_NOINTERFACE;
            }
            *out = iid == __uuidof(IUnknown) ? Identity() : Class::InterfaceMap::Find(&m_object, iid);
            if (!*out)
                return E_NOINTERFACE;
            static_cast<IUnknown*>(*out)->AddRef();
            return S_OK;
        }
        ULONG AddRef() noexcept override { return ++m_references; }
        ULONG Release() noexcept override
        {
            const ULONG remaining = --m_references;
            if (remaining == 0) {
                // A sink that takes and drops a reference while it is being released must not delete us again.
                m_references = kBeingDestroyed;
                delete &m_object;
            }
            return remaining;
        }

    private:
        static constexpr ULONG kBeingDestroyed = 0xC000'0000;

        IUnknown* Identity() noexcept
        {
            if (m_object.m_outer)
                return this;
            return static_cast<typename Class::InterfaceMap::DefaultInterface*>(&m_object);
        }

        ComObject& m_object;
        std::atomic<ULONG> m_references = 1;
    };

    IUnknown* const m_outer;
    InnerUnknown m_inner{*this};
};

/// An owning pointer to one of our own objects, with access to its C++ members.
template <class Class>
using ComObjectPtr = ComPtr<ComObject<Class>>;

/// What a class cannot set up in its constructor without throwing, such as its own lock, it sets up in a
/// `HRESULT FinalConstruct() noexcept`; an object whose `FinalConstruct` fails is not handed out.
template <class Class>
HRESULT FinalConstructOf(ComObject<Class>& object) noexcept
{
    if constexpr (requires { object.FinalConstruct(); })
        return object.FinalConstruct();
    else
        return S_OK;
}

template <class Class, class... Arguments>
ComObjectPtr<Class> MakeObject(Arguments&&... arguments)
{
    auto object = ComObjectPtr<Class>::Adopt(new ComObject<Class>(nullptr, std::forward<Arguments>(arguments)...));
    CheckHResult(FinalConstructOf(*object));
    return object;
}

/// The class factory has checked `out` and cleared it.
using InstanceCreator = HRESULT(IUnknown* outer, REFIID iid, void** out) noexcept;

template <class Class>
HRESULT CreateInstance(IUnknown* outer, REFIID iid, void** out) noexcept
{
    ComObject<Class>* object = nullptr;
    try {
        object = new ComObject<Class>(outer);
    } catch (...) {
        return E_OUTOFMEMORY;
    }
    const auto inner = ComPtr<IUnknown>::Adopt(object->Inner());
    if (const HRESULT made = FinalConstructOf(*object); FAILED(made))
        return made;
    return inner->QueryInterface(iid, out);
}

template <class Class>
HRESULT CreateNonAggregatable(IUnknown* outer, REFIID iid, void** out) noexcept
{
    return outer ? CLASS_E_NOAGGREGATION : CreateInstance<Class>(nullptr, iid, out);
}

/// Tells hosts that failures of these interfaces come with error information.
template <class... Reporting>
class SupportsErrorInfo : public ISupportErrorInfo {
public:
    HRESULT InterfaceSupportsErrorInfo(REFIID iid) noexcept override
    {
        return ((iid == __uuidof(Reporting)) || ...) ? S_OK : S_FALSE;
    }
};

} // namespace folvane
