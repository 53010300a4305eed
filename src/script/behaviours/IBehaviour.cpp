/*
 * Finds the action for a key, binding it to this behaviour and its properties on first request and
 * keeping it for later ones.
 */
#include "script/behaviours/IBehaviour.h"

#include "script/behaviours/Action.h"
#include "script/behaviours/BehaviourDescriptor.h"

namespace zanderly::script {

void IBehaviour::setDescriptor(Ref<BehaviourDescriptor> descriptor) {
    _descriptor = std::move(descriptor);
    // Clearing the descriptor counts too, so that whoever keeps an action can tell that it may be
    // outdated.
    ++descriptorsChanged;
}

Ref<Action> IBehaviour::getAction(const ActionKey& key) {
    // Actions bound earlier stay in _actions but are no longer given out.
    if (!_descriptor)
        return nullptr;
    for (const Ref<Action>& action : _actions) {
        if (action->getDescriptor().key() == key)
            return action;
    }
    Ref<Action> action = bind(key);
    // A miss is not remembered, so an unknown key is searched for again each time.
    if (action)
        _actions.push_back(action);
    return action;
}

Ref<Action> IBehaviour::bind(const ActionKey& key) {
    const Ref<ActionDescriptor> found = _descriptor->getActionDescriptor(key);
    if (!found)
        return nullptr;
    return _descriptor->getAction(*found, this)->setProperties(actionProperties());
}

} // namespace zanderly::script
