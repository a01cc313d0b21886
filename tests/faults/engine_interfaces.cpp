/*
 * Parses the IDL files under a folder with regular expressions into a map from interface name to
 * identifier, base and members, and names recorded engine calls from that map. The constructor
 * fills the map first and derives the list of identifiers to probe from it; afterwards both are
 * only read. NamesOf goes the other way: from the identifiers that a call's object answered to,
 * back to the interfaces that declare the called member.
 */
#include "faults/engine_interfaces.h"

#include <fstream>
#include <regex>
#include <sstream>

#include <gtest/gtest.h>

namespace folvane::test {

namespace {

std::string Contents(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

/// The C++ name of a member: a property's accessors have a prefix that the IDL leaves out.
std::string CppName(const std::string& attributes, const std::string& name)
{
    if (attributes.find("propget") != std::string::npos)
        return "get_" + name;
    // "propputref" contains "propput", so it has to be tested first, or a putref_ accessor would
    // be named put_.
    if (attributes.find("propputref") != std::string::npos)
        return "putref_" + name;
    if (attributes.find("propput") != std::string::npos)
        return "put_" + name;
    return name;
}

} // namespace

EngineInterfaces::EngineInterfaces(const std::filesystem::path& idlFolder)
{
    for (const auto& entry : std::filesystem::recursive_directory_iterator(idlFolder)) {
        if (entry.path().extension() == ".idl")
            Read(Contents(entry.path()));
    }
    // With a wrong folder the map stays empty, and NamesOf could name no call at all.
    EXPECT_FALSE(m_interfaces.empty()) << idlFolder;
    for (const auto& [name, declared] : m_interfaces) {
        if (declared.iid)
            m_probes.push_back(*declared.iid);
    }
}

void EngineInterfaces::Read(const std::string& text)
{
    const std::string code = std::regex_replace(text, std::regex("//[^\n]*"), "");
    // A forward declaration has no base and no body, so it does not match.
    static const std::regex kInterface(R"((\[[^\]]*\])?\s*interface\s+(\w+)\s*:\s*(\w+)\s*\{([^}]*)\})");
    static const std::regex kUuid(R"(uuid\(([0-9A-Fa-f-]+)\))");
    static const std::regex kMember(R"((\[[^\]]*\])?\s*HRESULT\s+(\w+)\s*\()");
    for (std::sregex_iterator found(code.begin(), code.end(), kInterface), end; found != end; ++found) {
        Interface& declared = m_interfaces[(*found)[2]];
        declared.base = (*found)[3];
        // The match below keeps iterators into this string, so it needs a name and has to outlive
        // them.
        const std::string attributes = (*found)[1];
        if (std::smatch uuid; std::regex_search(attributes, uuid, kUuid)) {
            // IIDFromString wants braces around the identifier, which the IDL's uuid() leaves out.
            const std::wstring text = L"{" + std::wstring(uuid[1].first, uuid[1].second) + L"}";
            IID iid;
            EXPECT_EQ(IIDFromString(text.c_str(), &iid), S_OK) << uuid[1];
            declared.iid = iid;
        }
        const std::string body = (*found)[4];
        // Members are stored under their C++ names: "[propget] HRESULT Left(" becomes get_Left.
        for (std::sregex_iterator member(body.begin(), body.end(), kMember); member != end; ++member)
            declared.members.insert(CppName((*member)[1], (*member)[2]));
    }
}

// Climbs the chain of bases, counting an interface as its own ancestor. The climb ends at the
// first name that the IDL files do not declare.
bool EngineInterfaces::IsOrDerives(const std::string& name, const std::string& ancestor) const
{
    for (std::string at = name;;) {
        if (at == ancestor)
            return true;
        const auto found = m_interfaces.find(at);
        if (found == m_interfaces.end())
            return false;
        at = found->second.base;
    }
}

// Looks at the interface's own members only, not at inherited ones. An unknown owner declares
// nothing.
bool EngineInterfaces::Declares(std::string_view owner, std::string_view member) const
{
    const auto found = m_interfaces.find(owner);
    return found != m_interfaces.end() && found->second.members.contains(member);
}

std::vector<std::string> EngineInterfaces::NamesOf(const sample::CallRecord& call) const
{
    std::set<std::string> answered;
    for (const auto& [name, declared] : m_interfaces) {
        if (declared.iid && std::ranges::find(call.answered, *declared.iid) != call.answered.end())
            answered.insert(name);
    }
    if (call.member == "QueryInterface") {
        for (const auto& [name, declared] : m_interfaces) {
            // Without the test of call.queried, two empty identifiers would compare equal, and the
            // query would get the name of an interface that has none.
            if (call.queried && declared.iid == call.queried)
                return {"QueryInterface(" + name + ")"};
        }
        return {};
    }
    // A grid's background has no identifier of its own: asked for IReportObject, it hands out IGridCell.
    if (answered.contains("IReportObject") &&
        (answered.contains("IGridCellState") || answered.contains("IGridCellMarker") ||
         answered.contains("IGridCellPosition"))) {
        answered.erase("IReportObject");
        answered.insert("IGridCell");
    }
    std::vector<std::string> found;
    for (const auto& [name, declared] : m_interfaces) {
        if (!declared.members.contains(call.member))
            continue;
        // The object may have answered only to a derived interface, yet the name given is that of
        // the base that declares the member.
        const bool isAnswered =
            std::ranges::any_of(answered, [&](const std::string& other) { return IsOrDerives(other, name); });
        if (!isAnswered)
            continue;
        found.push_back(name + "::" + std::string(call.member));
    }
    return found;
}

} // namespace folvane::test
