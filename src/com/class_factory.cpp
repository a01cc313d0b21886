/*
 * Answers for a class object and hands creation to the stored creator function. References and
 * server locks both feed the module's lock, so each AddRef or LockServer(TRUE) needs its
 * counterpart.
 */
#include "com/class_factory.h"

namespace folvane {

HRESULT ClassFactory::QueryInterface(REFIID iid, void** out) noexcept
{
    if (!out)
        return E_POINTER;
    *out = iid == __uuidof(IUnknown) || iid == __uuidof(IClassFactory) ? this : nullptr;
    if (!*out)
        return E_NOINTERFACE;
    AddRef();
    return S_OK;
}

ULONG ClassFactory::AddRef() noexcept
{
    Module().Lock();
    return ++m_references;
}

ULONG ClassFactory::Release() noexcept
{
    // Reaching zero deletes nothing, because the class table holds the object.
    const ULONG remaining = --m_references;
    Module().Unlock();
    return remaining;
}

HRESULT ClassFactory::CreateInstance(IUnknown* outer, REFIID iid, void** out) noexcept
{
    if (!out)
        return E_POINTER;
    *out = nullptr;
    // An outer object needs the inner object's own IUnknown, so aggregation may ask for no other
    // interface.
    if (outer && iid != __uuidof(IUnknown))
        return CLASS_E_NOAGGREGATION;
    return m_creator(outer, iid, out);
}

HRESULT ClassFactory::LockServer(BOOL lock) noexcept
{
    if (lock)
        Module().Lock();
    else
        Module().Unlock();
    return S_OK;
}

} // namespace folvane
