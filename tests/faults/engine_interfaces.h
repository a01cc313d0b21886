#pragma once

// The interfaces of idl/ as an engine author sees them, read from the IDL files themselves, so that a call that the
// sample engine recorded can be named by the interface that declares its member.

#include "engine/faults.h"

#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace folvane::test {

class EngineInterfaces {
public:
    explicit EngineInterfaces(const std::filesystem::path& idlFolder);

    /// Every interface that has an identifier, for a recorder to probe.
    const std::vector<IID>& Probes() const { return m_probes; }

    /// "IReportSection::get_Height", or "QueryInterface(IReportObjectDisplayInfo)" for a query. One engine method
    /// may serve two interfaces of its object that declare the same member; the call then has both names.
    std::vector<std::string> NamesOf(const sample::CallRecord& call) const;

    /// Whether the interface declares the member.
    bool Declares(std::string_view owner, std::string_view member) const;

private:
    struct Interface {
        std::optional<IID> iid;
        std::string base;
        std::set<std::string, std::less<>> members;
    };

    void Read(const std::string& text);
    bool IsOrDerives(const std::string& name, const std::string& ancestor) const;

    std::map<std::string, Interface, std::less<>> m_interfaces;
    std::vector<IID> m_probes;
};

} // namespace folvane::test
