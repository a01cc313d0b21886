#pragma once

#include "com/com_ptr.h"
#include "engine/faults.h"

#include <atomic>
#include <source_location>
#include <string>
#include <type_traits>
#include <vector>

namespace folvane::sample {

// Counts live objects, and passes every call by the fault guards. Those know a call by the name of the function that
// calls Answer or Store, so call them from the interface member itself.
class EngineObjectBase {
public:
    EngineObjectBase(const EngineObjectBase&) = delete;
    EngineObjectBase& operator=(const EngineObjectBase&) = delete;

    static long LiveCount() { return s_liveCount; }

    // The object as that interface, or null. Adds no reference.
    virtual void* FindInterface(REFIID iid) = 0;

protected:
    using Call = std::source_location;

    EngineObjectBase() { ++s_liveCount; }
    virtual ~EngineObjectBase() { --s_liveCount; }

    // For a getter that has work to do: fill() writes *out and returns the result.
    template <class T, class Fill>
    HRESULT AnswerWith(T* out, Fill fill, Call call = Call::current())
    {
        if (!out)
            return E_POINTER;
        const std::optional<HRESULT> forced = Fault::ForcedResult(*this, call);
        if (!forced) {
            const EngineWork work;
            return fill();
        }
        if (std::is_pointer_v<T> || SUCCEEDED(*forced))
            *out = T{};
        return *forced;
    }

    template <class T>
    HRESULT Answer(T* out, std::type_identity_t<T> value, Call call = Call::current())
    {
        const auto fill = [&] { return HandOut(out, value); };
        return AnswerWith(out, fill, call);
    }

    template <class Interface, class Stored>
    HRESULT Answer(Interface** out, const ComPtr<Stored>& object, Call call = Call::current())
    {
        return Answer(out, object.Get(), call);
    }

    // For a getter that hands out a new object, the one that make() returns.
    template <class Interface, class Make>
    HRESULT AnswerWithNew(Interface** out, Make make, Call call = Call::current())
    {
        const auto fill = [&] { return HandOut<Interface*>(out, make().Get()); };
        return AnswerWith(out, fill, call);
    }

    HRESULT Answer(BSTR* out, const std::wstring& text, Call call = Call::current())
    {
        const auto fill = [&] {
            *out = text.empty() ? nullptr : SysAllocStringLen(text.data(), static_cast<UINT>(text.size()));
            return *out || text.empty() ? S_OK : E_OUTOFMEMORY;
        };
        return AnswerWith(out, fill, call);
    }

    HRESULT Answer(long* count, const long** out, const std::vector<long>& numbers, Call call = Call::current())
    {
        if (!count)
            return E_POINTER;
        const HRESULT result = Answer(out, numbers.empty() ? nullptr : numbers.data(), call);
        if (SUCCEEDED(result))
            *count = *out ? static_cast<long>(numbers.size()) : 0;
        return result;
    }

    template <class Field, class T>
    HRESULT Store(Field& field, T value, Call call = Call::current())
    {
        if (const std::optional<HRESULT> forced = Fault::ForcedResult(*this, call))
            return *forced;
        field = value;
        return S_OK;
    }

    template <class T>
    static HRESULT HandOut(T* out, T value)
    {
        if constexpr (std::is_convertible_v<T, IUnknown*>) {
            if (value)
                value->AddRef();
        }
        *out = value;
        return S_OK;
    }

private:
    static inline std::atomic<long> s_liveCount = 0;
};

// The identifier under which an object answers `Interface`.
template <class Interface>
const IID& AnsweredIid()
{
    return __uuidof(Interface);
}

// A cross-tab's background has no identifier of its own: it is what the background hands out for IReportObject.
template <>
inline const IID& AnsweredIid<IGridCell>()
{
    return __uuidof(IReportObject);
}

// An object with the listed interfaces. It also answers IDispatch and IReportObject when the first derives from them.
template <class Primary, class... Others>
class EngineObject : public Primary, public Others..., public EngineObjectBase {
public:
    using PrimaryInterface = Primary;

    STDMETHODIMP QueryInterface(REFIID iid, void** out) final
    {
        if (!out)
            return E_POINTER;
        *out = nullptr;
        const std::optional<HRESULT> forced =
            iid == __uuidof(IUnknown) ? std::nullopt : Fault::ForcedResult(*this, Call::current(), &iid);
        if (forced)
            return *forced;
        *out = FindInterface(iid);
        if (!*out)
            return E_NOINTERFACE;
        AddRef();
        return S_OK;
    }

    STDMETHODIMP_(ULONG) AddRef() final { return m_references.fetch_add(1, std::memory_order_relaxed) + 1; }

    STDMETHODIMP_(ULONG) Release() final
    {
        const ULONG remaining = m_references.fetch_sub(1, std::memory_order_acq_rel) - 1;
        if (remaining == 0)
            delete this;
        return remaining;
    }

    // These override IDispatch where an interface is dual. The renderers only use the vtable.
    STDMETHODIMP GetTypeInfoCount(UINT*) { return E_NOTIMPL; }
    STDMETHODIMP GetTypeInfo(UINT, LCID, ITypeInfo**) { return E_NOTIMPL; }
    STDMETHODIMP GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) { return E_NOTIMPL; }
    STDMETHODIMP Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*) { return E_NOTIMPL; }

    void* FindInterface(REFIID iid) override
    {
        void* found = nullptr;
        (void)((found = As<IReportObject, Primary>(iid)) || (found = As<Primary>(iid)) ||
               ((found = As<Others>(iid)) || ...) || (found = As<IUnknown, Primary>(iid)) ||
               (found = As<IDispatch, Primary>(iid)));
        return found;
    }

private:
    template <class Interface, class Listed = Interface>
    Interface* As([[maybe_unused]] REFIID iid)
    {
        if constexpr (std::is_base_of_v<Interface, Listed>)
            return iid == AnsweredIid<Interface>() ? static_cast<Listed*>(this) : nullptr;
        else
            return nullptr;
    }

    std::atomic<ULONG> m_references = 0;
};

// A new object, held by its first interface.
template <class Object, class... Arguments>
ComPtr<typename Object::PrimaryInterface> NewObject(Arguments&&... arguments)
{
    return ComPtr<typename Object::PrimaryInterface>(new Object(std::forward<Arguments>(arguments)...));
}

} // namespace folvane::sample
