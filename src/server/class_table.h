#pragma once

#include "com/class_factory.h"

#include <span>

namespace folvane {

struct ClassEntry {
    const CLSID& clsid;
    /// The middle of both ProgIDs and the start of the help string.
    const wchar_t* progIdWord;
    WORD registryScriptId;
    /// Without a creator the class is registered, but only the library itself makes its objects.
    ClassFactory factory = nullptr;
};

std::span<ClassEntry> ClassTable() noexcept;

HRESULT GetClassObject(REFCLSID clsid, REFIID iid, void** out) noexcept;

} // namespace folvane
