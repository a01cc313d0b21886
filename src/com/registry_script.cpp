#include "com/registry_script.h"

#include "com/error.h"
#include "com/module.h"
#include "text/strings.h"

#include <memory>
#include <vector>

namespace folvane {

namespace {

struct ScriptKey {
    std::wstring name;
    bool noRemove = false;
    bool forceRemove = false;
    std::map<std::wstring, std::wstring> values;
    std::vector<ScriptKey> subkeys;
};

class ScriptParser {
public:
    ScriptParser(std::wstring_view script, const Replacements& replacements)
        : m_rest(script), m_replacements(replacements)
    {
    }

    ScriptKey Parse()
    {
        ScriptKey root = ParseKey();
        if (root.name != L"HKCR")
            Fail();
        return root;
    }

private:
    static constexpr std::wstring_view kSpaces = L" \t\r\n";

    [[noreturn]] static void Fail() { ThrowHResult(HRESULT_FROM_WIN32(ERROR_INVALID_DATA)); }

    ScriptKey ParseKey()
    {
        ScriptKey key;
        key.noRemove = Accept(L"NoRemove");
        key.forceRemove = Accept(L"ForceRemove");
        key.name = Expand(NextToken());
        // An empty name would address the parent, and removing it would take every class with it.
        if (key.name.empty())
            Fail();
        if (Accept(L"="))
            key.values[L""] = ParseValue();
        if (!Accept(L"{"))
            return key;
        while (!Accept(L"}")) {
            if (!Accept(L"val")) {
                key.subkeys.push_back(ParseKey());
                continue;
            }
            const std::wstring name = Expand(NextToken());
            if (!Accept(L"="))
                Fail();
            key.values[name] = ParseValue();
        }
        return key;
    }

    std::wstring ParseValue()
    {
        if (!Accept(L"s"))
            Fail();
        return Expand(NextToken());
    }

    bool Accept(std::wstring_view word)
    {
        const std::wstring_view before = m_rest;
        if (!TrimSpaces(m_rest, kSpaces).empty() && NextToken() == word)
            return true;
        m_rest = before;
        return false;
    }

    std::wstring_view NextToken()
    {
        m_rest = TrimSpaces(m_rest, kSpaces);
        const bool quoted = m_rest.starts_with(L'\'');
        const size_t end = quoted ? m_rest.find(L'\'', 1) : std::min(m_rest.find_first_of(kSpaces), m_rest.size());
        if (m_rest.empty() || end == m_rest.npos)
            Fail();
        const std::wstring_view token = m_rest.substr(quoted, end - quoted);
        m_rest.remove_prefix(end + quoted);
        return token;
    }

    /// Runs after the script is split into tokens, so a quote or a blank in the library's path is only text.
    std::wstring Expand(std::wstring_view token) const
    {
        std::wstring text;
        bool isName = false;
        for (const std::wstring_view piece : SplitString(token, L"%")) {
            if (isName && !m_replacements.contains(piece))
                Fail();
            text += isName ? m_replacements.at(piece) : piece;
            isName = !isName;
        }
        return text;
    }

    std::wstring_view m_rest;
    const Replacements& m_replacements;
};

struct KeyCloser {
    void operator()(HKEY key) const noexcept { RegCloseKey(key); }
};
using OpenKey = std::unique_ptr<HKEY__, KeyCloser>;

void CheckStatus(LSTATUS status, Position where = Position::current())
{
    if (status != ERROR_SUCCESS)
        ThrowHResult(HRESULT_FROM_WIN32(status), where);
}

void RemoveTree(HKEY parent, const std::wstring& name)
{
    if (const LSTATUS status = RegDeleteTreeW(parent, name.c_str()); status != ERROR_FILE_NOT_FOUND)
        CheckStatus(status);
}

void Write(HKEY parent, const ScriptKey& key)
{
    if (key.forceRemove)
        RemoveTree(parent, key.name);
    HKEY handle = nullptr;
    CheckStatus(RegCreateKeyExW(parent, key.name.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_READ | KEY_WRITE,
                                nullptr, &handle, nullptr));
    const OpenKey owner(handle);
    for (const auto& [name, value] : key.values) {
        const auto bytes = static_cast<DWORD>((value.size() + 1) * sizeof(wchar_t));
        CheckStatus(RegSetKeyValueW(handle, nullptr, name.c_str(), REG_SZ, value.c_str(), bytes));
    }
    for (const ScriptKey& subkey : key.subkeys)
        Write(handle, subkey);
}

void Remove(HKEY parent, const ScriptKey& key)
{
    if (key.forceRemove)
        return RemoveTree(parent, key.name);
    HKEY handle = nullptr;
    const LSTATUS status = RegOpenKeyExW(parent, key.name.c_str(), 0, KEY_READ | KEY_WRITE, &handle);
    if (status == ERROR_FILE_NOT_FOUND)
        return;
    CheckStatus(status);
    const OpenKey owner(handle);
    for (const ScriptKey& subkey : key.subkeys)
        Remove(handle, subkey);

    DWORD remaining = 0;
    CheckStatus(RegQueryInfoKeyW(handle, nullptr, nullptr, nullptr, &remaining, nullptr, nullptr, nullptr, nullptr,
                                 nullptr, nullptr, nullptr));
    if (!key.noRemove && remaining == 0)
        CheckStatus(RegDeleteKeyW(parent, key.name.c_str()));
}

} // namespace

void RegisterScript(std::wstring_view script, const Replacements& replacements)
{
    const ScriptKey root = ScriptParser(script, replacements).Parse();
    for (const ScriptKey& key : root.subkeys)
        Write(HKEY_CLASSES_ROOT, key);
}

void UnregisterScript(std::wstring_view script, const Replacements& replacements)
{
    const ScriptKey root = ScriptParser(script, replacements).Parse();
    for (const ScriptKey& key : root.subkeys)
        Remove(HKEY_CLASSES_ROOT, key);
}

std::wstring LoadRegistryScript(WORD id)
{
    const HRSRC resource = FindResourceW(ModuleInstance(), MAKEINTRESOURCEW(id), L"REGISTRY");
    const auto* const text = static_cast<const char*>(LockResource(LoadResource(ModuleInstance(), resource)));
    if (!text)
        ThrowHResult(HRESULT_FROM_WIN32(ERROR_RESOURCE_NAME_NOT_FOUND));
    return std::wstring(text, text + SizeofResource(ModuleInstance(), resource));
}

std::wstring GuidText(REFGUID guid)
{
    wchar_t text[39];
    StringFromGUID2(guid, text, ARRAYSIZE(text));
    return text;
}

} // namespace folvane
