#include "engine/faults.h"

#include "engine/base/engine_object.h"

namespace folvane::sample {
namespace {

thread_local Fault* t_innermostGuard = nullptr;

// "virtual HRESULT Page::get_Title(BSTR*)" gives "get_Title".
std::string_view MemberName(std::source_location call)
{
    std::string_view signature = call.function_name();
    signature = signature.substr(0, signature.find('('));
    return signature.substr(signature.rfind(':') + 1);
}

} // namespace

long LiveObjects()
{
    return EngineObjectBase::LiveCount();
}

Fault::Fault(Rule rule) : m_rule(std::move(rule)), m_outer(t_innermostGuard)
{
    t_innermostGuard = this;
    ++s_guardCount;
}

Fault::~Fault()
{
    --s_guardCount;
    // Guards held in an optional or on the heap need not end in the order they began.
    Fault** link = &t_innermostGuard;
    while (*link != this)
        link = &(*link)->m_outer;
    *link = m_outer;
}

std::optional<HRESULT> Fault::AskGuards(EngineObjectBase& object, std::source_location call, const IID* queried)
{
    const std::string_view member = MemberName(call);
    std::optional<HRESULT> result;
    std::vector<const std::function<void()>*> actions;
    for (Fault* guard = t_innermostGuard; guard; guard = guard->m_outer) {
        if (!guard->ActsOn(object, member, queried))
            continue;
        if (!result)
            result = guard->m_rule.result;
        if (guard->m_rule.action)
            actions.push_back(&guard->m_rule.action);
    }
    // After the guards have counted, since an action may itself call the engine.
    for (const std::function<void()>* action : actions)
        (*action)();
    return result;
}

bool Fault::ActsOn(EngineObjectBase& object, std::string_view member, const IID* queried)
{
    if (!m_rule.member.empty() && m_rule.member != member)
        return false;
    if (m_rule.queried && (!queried || *queried != *m_rule.queried))
        return false;
    if (!object.FindInterface(m_rule.filter.on))
        return false;
    ++m_matches;
    if (m_rule.filter.nth != 0 && m_rule.filter.nth != m_matches)
        return false;
    ++m_hits;
    m_lastMember = member;
    if (m_rule.keepsMembers) {
        m_members.push_back(member);
        CallRecord& record = m_calls.emplace_back(CallRecord{.member = member});
        if (queried)
            record.queried = *queried;
        for (const IID& probe : m_rule.probes) {
            if (object.FindInterface(probe))
                record.answered.push_back(probe);
        }
    }
    return true;
}

} // namespace folvane::sample
