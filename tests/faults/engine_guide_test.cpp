// The engine guide's tables say, for each kind of content, which engine members fail the render when they fail and
// which read as a default. Here each engine call of the fault contents fails in turn, as the guide says its tables were
// found, and the tables are held to what the renders did.

#include "faults/engine_interfaces.h"
#include "faults/trial.h"

#include <fstream>
#include <regex>
#include <sstream>

namespace folvane::test {
namespace {

const std::filesystem::path kSource = FOLVANE_SOURCE_DIR;

/// What failing a member's calls did: a bit for any that failed the render, a bit for any that left it whole.
enum Effect { kNotRead = 0, kFails = 1, kReads = 2, kSome = kFails | kReads };

const char* Wording(int effect)
{
    constexpr const char* kWords[] = {"", "fails", "reads", "some"};
    return kWords[effect];
}

/// A column of the guide, and the forms whose renders it speaks for.
struct Kind {
    const char* column;
    std::vector<std::string_view> forms;

    friend std::ostream& operator<<(std::ostream& out, const Kind& kind) { return out << kind.column; }
};

// The credits, the print dialog and the record-export dialog call no engine.
const Kind kKinds[] = {
    {"page 4.0", {"Page", "ContinuousPageWithSink", "UnidentifiedPage"}},
    {"page 3.2", {"Html32Page"}},
    {"parts 4.0", {"Parts"}},
    {"parts 3.2", {"Html32Parts"}},
    {"smart tags", {"SmartTag"}},
    {"WML", {"Wml"}},
    {"cHTML", {"CHtml"}},
    {"group tree", {"ScriptTree", "PlainTree", "MenuTree"}},
    {"toolbars", {"ToolbarWithSink", "UnidentifiedToolbar", "MenuToolbar"}},
    {"search grid", {"SearchResults"}},
    {"logon", {"Logon", "CHtmlLogon"}},
    {"parameters", {"Parameters", "CHtmlParameters"}},
    {"export formats", {"ExportDialog"}},
};

const EngineInterfaces& Interfaces()
{
    static const EngineInterfaces interfaces(kSource / "idl");
    return interfaces;
}

using Effects = std::map<std::string, int, std::less<>>;

/// Fails each engine call of each content in turn, as the n-th call of the render.
Effects Measure(const Kind& kind)
{
    Effects effects;
    size_t forms = 0;
    for (const Form& form : AllForms()) {
        if (std::ranges::find(kind.forms, form.name) == kind.forms.end())
            continue;
        ++forms;
        for (const NamedContent& content : form.contents) {
            SCOPED_TRACE(testing::Message() << form.name << ", " << content.name);
            Trial trial(form, content);
            std::vector<CallRecord> calls;
            trial.Run([&](const RenderCall& render) {
                const RecordCalls recorder({}, Interfaces().Probes());
                render();
                calls = recorder.Calls();
            });
            for (size_t nth = 1; nth <= calls.size(); ++nth) {
                size_t hits = 0;
                const Outcome outcome = trial.Run([&](const RenderCall& render) {
                    const FailCall fault(nth, E_OUTOFMEMORY);
                    render();
                    hits = fault.Hits();
                });
                const std::vector<std::string> names = Interfaces().NamesOf(calls[nth - 1]);
                EXPECT_EQ(hits, 1u) << "the renders differ: call " << nth << " of " << calls.size();
                EXPECT_FALSE(names.empty()) << "no interface of the object declares " << calls[nth - 1].member;
                for (const std::string& name : names)
                    effects[name] |= FAILED(outcome.result) ? kFails : kReads;
            }
        }
    }
    EXPECT_EQ(forms, kind.forms.size());
    return effects;
}

/// What the guide says of one kind of content.
struct Claims {
    Effects listed;
    /// Of the members and the queries that no row names.
    int otherMembers = kNotRead;
    int otherQueries = kNotRead;

    int Of(const std::string& key) const
    {
        if (const auto found = listed.find(key); found != listed.end())
            return found->second;
        return key.starts_with("QueryInterface(") ? otherQueries : otherMembers;
    }
};

std::vector<std::string> Cells(const std::string& line)
{
    std::vector<std::string> cells;
    std::istringstream row(line.substr(1));
    for (std::string cell; std::getline(row, cell, '|');)
        cells.push_back(std::regex_replace(cell, std::regex(R"(^\s+|\s+$)"), ""));
    return cells;
}

int EffectNamed(const std::string& cell)
{
    for (const int effect : {kNotRead, kFails, kReads, kSome}) {
        if (cell == Wording(effect))
            return effect;
    }
    ADD_FAILURE() << "the guide's cell \"" << cell << "\" names no effect";
    return kNotRead;
}

/// "`IReportObject`: `Left`, `Top`" names IReportObject::get_Left and ::get_Top; "`QueryInterface`: `IFieldObject`"
/// the query for IFieldObject.
std::vector<std::string> KeysOf(const std::string& cell)
{
    const std::string names = std::regex_replace(cell, std::regex("`"), "");
    const size_t colon = names.find(':');
    if (colon == std::string::npos) {
        ADD_FAILURE() << "the guide's row \"" << cell << "\" names no interface";
        return {};
    }
    const std::string owner = names.substr(0, colon);
    std::vector<std::string> keys;
    std::istringstream members(names.substr(colon + 1));
    for (std::string member; std::getline(members >> std::ws, member, ',');) {
        if (owner == "QueryInterface") {
            keys.push_back("QueryInterface(" + member + ")");
            continue;
        }
        // Getters go by the name of their property.
        if (!Interfaces().Declares(owner, member))
            member = "get_" + member;
        EXPECT_TRUE(Interfaces().Declares(owner, member)) << owner << " declares no " << member;
        keys.push_back(owner + "::" + member);
    }
    return keys;
}

/// The tables of the guide's section on failed calls: each column after the first is a kind of content.
std::map<std::string, Claims, std::less<>> ReadGuide()
{
    std::ifstream file(kSource / "docs" / "engine.md");
    EXPECT_TRUE(file.is_open());
    std::map<std::string, Claims, std::less<>> claims;
    bool isInSection = false;
    std::vector<std::string> columns;
    for (std::string line; std::getline(file, line);) {
        if (line.starts_with("## "))
            isInSection = line == "## When a call fails";
        if (!isInSection || !line.starts_with('|')) {
            columns.clear();
            continue;
        }
        std::vector<std::string> cells = Cells(line);
        if (columns.empty()) {
            columns = cells;
            continue;
        }
        if (cells.front().starts_with("---"))
            continue;
        EXPECT_EQ(cells.size(), columns.size()) << line;
        cells.resize(columns.size());
        const bool isOtherMembers = cells.front() == "every other member";
        const bool isOtherQueries = cells.front() == "every other query";
        const std::vector<std::string> keys =
            isOtherMembers || isOtherQueries ? std::vector<std::string>() : KeysOf(cells.front());
        for (size_t column = 1; column < columns.size(); ++column) {
            Claims& kind = claims[columns[column]];
            const int effect = EffectNamed(cells[column]);
            if (isOtherMembers)
                kind.otherMembers = effect;
            if (isOtherQueries)
                kind.otherQueries = effect;
            for (const std::string& key : keys) {
                EXPECT_TRUE(kind.listed.emplace(key, effect).second) << key << " has two rows";
            }
        }
    }
    return claims;
}

const std::map<std::string, Claims, std::less<>>& Guide()
{
    static const auto guide = ReadGuide();
    return guide;
}

TEST(EngineGuide, HasAColumnForEachKindOfContent)
{
    std::set<std::string> columns;
    for (const auto& [column, claims] : Guide())
        columns.insert(column);
    std::set<std::string> kinds;
    for (const Kind& kind : kKinds)
        kinds.insert(kind.column);
    EXPECT_EQ(columns, kinds);
}

class EngineGuideCalls : public testing::TestWithParam<Kind> {};

TEST_P(EngineGuideCalls, FailAsTheGuideSays)
{
    const auto found = Guide().find(GetParam().column);
    ASSERT_NE(found, Guide().end());
    const Claims& claims = found->second;
    const Effects measured = Measure(GetParam());
    for (const auto& [key, effect] : measured)
        EXPECT_STREQ(Wording(claims.Of(key)), Wording(effect)) << key;
    for (const auto& [key, effect] : claims.listed) {
        if (effect != kNotRead) {
            EXPECT_TRUE(measured.contains(key)) << "the guide lists " << key << ", which no render read";
        }
    }
}

std::string NameOf(const testing::TestParamInfo<Kind>& kind)
{
    return std::regex_replace(kind.param.column, std::regex("[^A-Za-z0-9]"), "");
}

INSTANTIATE_TEST_SUITE_P(Contents, EngineGuideCalls, testing::ValuesIn(kKinds), NameOf);

} // namespace
} // namespace folvane::test
