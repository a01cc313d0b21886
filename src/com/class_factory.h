#pragma once

#include "com/object.h"

namespace folvane {

/// The class object of one class. It lives in the class table; only clients' references lock the module.
class ClassFactory final : public IClassFactory {
public:
    constexpr ClassFactory(InstanceCreator* creator) noexcept : m_creator(creator) {}

    bool CanCreate() const noexcept { return m_creator != nullptr; }

    HRESULT QueryInterface(REFIID iid, void** out) noexcept override;
    ULONG AddRef() noexcept override;
    ULONG Release() noexcept override;
    HRESULT CreateInstance(IUnknown* outer, REFIID iid, void** out) noexcept override;
    HRESULT LockServer(BOOL lock) noexcept override;

private:
    InstanceCreator* m_creator;
    std::atomic<ULONG> m_references = 1;
};

} // namespace folvane
