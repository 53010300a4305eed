/*
 * Looks the identifier up again for each question and passes that on to the target found. While
 * there is none, no filter matches, not even [].
 */
#include "script/targets/TargetUId.h"

#include "script/targets/TargetObject.h"

namespace zanderly::script {

bool TargetUId::verify(const Value& filter) {
    const Ref<ITarget> target = _uid.getTarget();
    return target && target->verify(filter);
}

Value TargetUId::instance() const {
    const Ref<ITarget> target = _uid.getTarget();
    return target ? target->instance() : nullptr;
}

Ref<world::WorldObject> TargetUId::worldObject() const {
    // Identifiers of another kind are not looked up at all.
    const Ref<ITarget> target = type() == TargetObject::TYPE ? _uid.getTarget() : nullptr;
    return target ? target->worldObject() : nullptr;
}

} // namespace zanderly::script
