#pragma once

#include "base/Value.h"

#include <optional>

namespace zanderly::script {

enum class ActionType {
    /// Changes state.
    Action,
    /// Waits for a tap or a signal.
    Client,
    /// Pushes values.
    Obtain,
    /// Pushes a truth value under "satisfies".
    Satisfies,
};

/// From "action", "client", "obtain" or "satisfies".
std::optional<ActionType> parseActionType(const Value& name);

/// The type and name of an action, hashed once so that finding it compares numbers. Scripts make theirs when parsed.
class ActionKey {
public:
    /// The name of the action that the stack target runs for every name it does not know.
    static constexpr std::string_view kCatchAll = "";

    ActionKey(ActionType type, std::string_view name);

    ActionType type() const { return _type; }
    std::string_view name() const { return _name.text(); }

    bool operator==(const ActionKey& other) const {
        return _hash == other._hash && _type == other._type && _name == other._name;
    }

private:
    std::size_t _hash;
    ActionType _type;
    Value _name;
};

} // namespace zanderly::script
