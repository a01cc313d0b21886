#pragma once

#include <utility>

namespace folvane {

/// Puts something back when the scope ends, on every path. The action must not throw.
template <class Action>
class [[nodiscard]] ScopeExit {
public:
    explicit ScopeExit(Action action) noexcept : m_action(std::move(action)) {}
    ScopeExit(const ScopeExit&) = delete;
    ScopeExit& operator=(const ScopeExit&) = delete;
    ~ScopeExit() { m_action(); }

private:
    Action m_action;
};

/// Gives a variable another value until the scope ends.
template <class Value>
class [[nodiscard]] ScopedValue {
public:
    ScopedValue(Value& variable, Value value) noexcept
        : m_variable(variable), m_previous(std::exchange(variable, value))
    {
    }
    ScopedValue(const ScopedValue&) = delete;
    ScopedValue& operator=(const ScopedValue&) = delete;
    ~ScopedValue() { m_variable = m_previous; }

private:
    Value& m_variable;
    const Value m_previous;
};

} // namespace folvane
