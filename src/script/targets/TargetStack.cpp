/*
 * Lets a data stack be the target and the behaviour in one. An action is looked up by its own name
 * first and then through the catch-all of the same type.
 */
#include "script/targets/TargetStack.h"

#include "script/BehaviourManager.h"
#include "script/behaviours/Action.h"
#include "script/behaviours/BehaviourDescriptor.h"
#include "script/language/Stack.h"
#include "shell/G.h"

namespace zanderly::script {

Ref<ITarget> BaseTargetBehaviour::getTarget() const {
    return const_cast<BaseTargetBehaviour*>(this);
}

Ref<Action> BaseTargetBehaviour::bind(const ActionKey& key) {
    if (Ref<Action> action = IBehaviour::bind(key))
        return action;
    BehaviourDescriptor& descriptor = *getDescriptor();
    const Ref<ActionDescriptor> catchAll = descriptor.getActionDescriptor({key.type(), ActionKey::kCatchAll});
    if (!catchAll)
        return nullptr;
    // The new descriptor pairs the key that was asked for with the callback of the catch-all, so
    // the action keeps its own name.
    return descriptor.getAction(*make<ActionDescriptor>(descriptor, key, catchAll->getCallback()), this);
}

TargetStack::TargetStack(Stack& stack) : _stack(stack) {}

void TargetStack::constructed() {
    BaseTargetBehaviour::constructed();
    // `bind` dereferences the descriptor, so it has to be set before an action is requested.
    setDescriptor(G::behaviours->behaviour(TYPE));
}

bool TargetStack::verify(const Value& filter) {
    // An odd count is never empty, so it fails here; a stack that is gone matches only [].
    if (!_stack || filter.size() % 2 != 0)
        return filter.empty();
    for (std::size_t key = 0; key < filter.size(); key += 2) {
        if (!filter[key].isText() || !looseEquals(_stack->peek(filter[key]), filter[key + 1]))
            return false;
    }
    return true;
}

Value TargetStack::instance() const {
    return _stack.lock();
}

} // namespace zanderly::script
