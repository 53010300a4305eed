#pragma once

#include <utility>

namespace zanderly {

/// Runs an action when the scope is left, by whatever way. The action must not throw.
template <class Action>
class [[nodiscard]] ScopeGuard {
public:
    explicit ScopeGuard(Action action) : _action(std::move(action)) {}
    ScopeGuard(const ScopeGuard&) = delete;
    ScopeGuard& operator=(const ScopeGuard&) = delete;
    ~ScopeGuard() { _action(); }

private:
    Action _action;
};

} // namespace zanderly
