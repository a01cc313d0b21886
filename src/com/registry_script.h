#pragma once

// A registry script names a tree of keys below HKEY_CLASSES_ROOT:
//
//     HKCR { [NoRemove | ForceRemove] Key [= s 'default value'] [{ val Name = s 'value'  Subkey ... }] ... }
//
// "%Name%" in a key or a value stands for a replacement. A ForceRemove key is replaced and removed whole;
// a NoRemove key is never removed; any other key is removed once it has no subkeys left.

#include <windows.h>

#include <map>
#include <string>
#include <string_view>

namespace folvane {

using Replacements = std::map<std::wstring_view, std::wstring>;

void RegisterScript(std::wstring_view script, const Replacements& replacements);
void UnregisterScript(std::wstring_view script, const Replacements& replacements);

/// The ASCII text of one of this module's "REGISTRY" resources.
std::wstring LoadRegistryScript(WORD id);

/// The braced, upper-case form that the registry uses.
std::wstring GuidText(REFGUID guid);

} // namespace folvane
