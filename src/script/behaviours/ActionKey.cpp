/*
 * Maps the script names of action types to ActionType and hashes action names at construction.
 */
#include "script/behaviours/ActionKey.h"

namespace zanderly::script {

std::optional<ActionType> parseActionType(const Value& name) {
    if (name == "action")
        return ActionType::Action;
    if (name == "client")
        return ActionType::Client;
    if (name == "obtain")
        return ActionType::Obtain;
    if (name == "satisfies")
        return ActionType::Satisfies;
    return std::nullopt;
}

// The hash covers the name alone, so equality must compare the type as well.
ActionKey::ActionKey(ActionType type, std::string_view name)
    : _hash(std::hash<std::string_view>{}(name)), _type(type), _name(name) {}

} // namespace zanderly::script
