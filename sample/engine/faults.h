#pragma once

#include <engine.h>

#include <atomic>
#include <functional>
#include <optional>
#include <source_location>
#include <string>
#include <string_view>
#include <vector>

// Guards that make the engine misbehave. Each acts on the calls of its own thread for as long as it lives, and the one
// made last wins. A call is any member of an engine object but AddRef, Release and a query for IUnknown.

namespace folvane::sample {

// The engine objects that exist in the process. Picture streams are the system's and do not count.
long LiveObjects();

// Narrows the calls that a guard acts on: {.on = IID_IReportSection, .nth = 2}.
struct CallFilter {
    IID on = IID_IUnknown; // only calls on objects that have this interface
    size_t nth = 0;        // only the n-th of those calls, counted from 1; 0 for all of them
};

class EngineObjectBase;

// A call as a guard that keeps calls saw it.
struct CallRecord {
    std::string_view member;
    std::optional<IID> queried; // what a QueryInterface asked for
    std::vector<IID> answered;  // those of the guard's probes that the object answers
};

class Fault {
public:
    Fault(const Fault&) = delete;
    Fault& operator=(const Fault&) = delete;

    // How many calls the guard has acted on, and the member name of the last.
    size_t Hits() const { return m_hits; }
    std::string_view LastMember() const { return m_lastMember; }
    // Those of all calls, in order, for a guard that keeps them.
    const std::vector<std::string_view>& Members() const { return m_members; }
    const std::vector<CallRecord>& Calls() const { return m_calls; }

    // What a call has to return in place of doing its work, if anything. queried is the subject of a QueryInterface.
    static std::optional<HRESULT> ForcedResult(EngineObjectBase& object, std::source_location call,
                                               const IID* queried = nullptr)
    {
        // Thread-local storage is slow with this compiler, so it is not touched while there is no guard at all.
        if (s_guardCount.load(std::memory_order_relaxed) == 0) [[likely]]
            return std::nullopt;
        return AskGuards(object, call, queried);
    }

protected:
    struct Rule {
        std::string member; // empty for every member
        std::optional<IID> queried;
        CallFilter filter;
        std::optional<HRESULT> result;
        bool keepsMembers = false;    // keeps the member name of every call that it acts on, in order
        std::vector<IID> probes;      // and, for each call, which of these the object answers
        std::function<void()> action; // runs before the call does its work
    };

    explicit Fault(Rule rule);
    ~Fault();

private:
    friend class EngineWork;

    static std::optional<HRESULT> AskGuards(EngineObjectBase& object, std::source_location call, const IID* queried);
    bool ActsOn(EngineObjectBase& object, std::string_view member, const IID* queried);

    static inline std::atomic<int> s_guardCount = 0;

    Rule m_rule;
    Fault* m_outer;
    size_t m_matches = 0;
    size_t m_hits = 0;
    std::string_view m_lastMember;
    std::vector<std::string_view> m_members;
    std::vector<CallRecord> m_calls;
};

// Marks the time in which a getter makes its answer, so that the engine's allocations can be told from its caller's.
// It is kept track of only while there is a guard.
class EngineWork {
public:
    EngineWork() : m_isTracked(Fault::s_guardCount.load(std::memory_order_relaxed) != 0)
    {
        if (m_isTracked) [[unlikely]]
            ++s_depth;
    }
    EngineWork(const EngineWork&) = delete;
    ~EngineWork()
    {
        if (m_isTracked) [[unlikely]]
            --s_depth;
    }

    // On any thread.
    static bool IsUnderWay() { return s_depth > 0; }

private:
    // Not thread-local, since that kind of storage itself allocates.
    static inline std::atomic<int> s_depth = 0;

    const bool m_isTracked;
};

// The call fails and does nothing. An out-pointer is cleared; an out-number keeps the caller's preset.
class FailCall : public Fault {
public:
    explicit FailCall(std::string member, HRESULT error = E_FAIL, CallFilter filter = {})
        : Fault({.member = std::move(member), .filter = filter, .result = error})
    {
    }

    // The n-th call of any member from now on, counted from 1. Hits() stays 0 when there are fewer calls.
    explicit FailCall(size_t ordinal, HRESULT error = E_FAIL) : Fault({.filter = {.nth = ordinal}, .result = error}) {}
};

// The getter succeeds with a null object, collection, list or text, or with 0.
class ReturnNull : public Fault {
public:
    explicit ReturnNull(std::string member, CallFilter filter = {})
        : Fault({.member = std::move(member), .filter = filter, .result = S_OK})
    {
    }
};

// QueryInterface answers E_NOINTERFACE.
class RefuseInterface : public Fault {
public:
    explicit RefuseInterface(REFIID iid, CallFilter filter = {})
        : Fault({.queried = iid, .filter = filter, .result = E_NOINTERFACE})
    {
    }
};

// Changes nothing: Hits() is the number of calls made, of one member or of all.
class CountCalls : public Fault {
public:
    explicit CountCalls(std::string member = {}, CallFilter filter = {})
        : Fault({.member = std::move(member), .filter = filter})
    {
    }
};

// Runs a host's action at the n-th call of any member from now on, counted from 1, before the call does its work, as
// a host's object may that calls back into whoever called it. The call itself then goes on as usual.
class RunAtCall : public Fault {
public:
    RunAtCall(size_t ordinal, std::function<void()> action)
        : Fault({.filter = {.nth = ordinal}, .action = std::move(action)})
    {
    }
};

// Changes nothing: Members() are the member names of the calls made, in their order. Calls() also tell which of the
// probes each object answers, so that a member can be told by the interface that declares it.
class RecordCalls : public Fault {
public:
    explicit RecordCalls(CallFilter filter = {}, std::vector<IID> probes = {})
        : Fault({.filter = filter, .keepsMembers = true, .probes = std::move(probes)})
    {
    }
};

} // namespace folvane::sample
