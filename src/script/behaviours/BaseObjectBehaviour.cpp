/*
 * Ties a behaviour to the world object behind its target, held weakly.
 */
#include "script/behaviours/BaseObjectBehaviour.h"

#include "world/objects/WorldObject.h"

namespace zanderly::script {

BaseObjectBehaviour::BaseObjectBehaviour(ITarget& target) : _owner(target.worldObject()), _target(target) {}

void BaseObjectBehaviour::destroy() {
    // Without a descriptor getAction gives nothing, so actionProperties is not reached through it
    // afterwards.
    setDescriptor(nullptr);
    _owner.reset();
}

Ref<Properties> BaseObjectBehaviour::actionProperties() {
    return _owner->properties;
}

} // namespace zanderly::script
