/*
 * Collects the actions that a kind's constructor declares, turns them into descriptors in
 * constructed(), and makes behaviours and bound actions from them. The add methods belong in the
 * constructor, because what they put in _declared reaches _actions only through constructed().
 */
#include "script/behaviours/BehaviourDescriptor.h"

#include "script/behaviours/Action.h"
#include "script/schedules/ClientAction.h"

namespace zanderly::script {

void BehaviourDescriptor::constructed() {
    Object::constructed();
    for (Declaration& declared : std::exchange(_declared, {}))
        _actions.push_back(
            make<ActionDescriptor>(*this, std::move(declared.key), std::move(declared.handler), declared.direct));
}

Ref<ActionDescriptor> BehaviourDescriptor::getActionDescriptor(const ActionKey& key) const {
    // The first match wins, so of two declarations with the same type and name the earlier one is
    // used.
    for (const Ref<ActionDescriptor>& action : _actions) {
        if (action->key() == key)
            return action;
    }
    return nullptr;
}

Ref<IBehaviour> BehaviourDescriptor::create(ITarget& target) {
    Ref<IBehaviour> behaviour = instantiate(target);
    // Set after instantiation, so a behaviour's constructor sees no descriptor yet, while init,
    // called later by the owner, does.
    behaviour->setDescriptor(this);
    return behaviour;
}

Ref<Action> BehaviourDescriptor::getAction(ActionDescriptor& action, Weak<IBehaviour> behaviour) {
    // Client actions need their own class; the other three types share the plain Action.
    if (action.getType() == ActionType::Client)
        return make<ClientAction>(action, std::move(behaviour));
    return make<Action>(action, std::move(behaviour));
}

void BehaviourDescriptor::addAction(std::string_view name, ActionHandler handler, DirectActionMaker direct) {
    _declared.push_back({{ActionType::Action, name}, std::move(handler), direct});
}

void BehaviourDescriptor::addClient(std::string_view name, ActionHandler handler) {
    _declared.push_back({{ActionType::Client, name}, std::move(handler)});
}

void BehaviourDescriptor::addObtain(std::string_view name, ActionHandler handler) {
    _declared.push_back({{ActionType::Obtain, name}, std::move(handler)});
}

void BehaviourDescriptor::addSatisfies(std::string_view name, ActionHandler handler) {
    _declared.push_back({{ActionType::Satisfies, name}, std::move(handler)});
}

} // namespace zanderly::script
