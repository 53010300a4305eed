/*
 * Ties a handler to its key and builds the path [target type, segment, name] under which its runs
 * are announced. goesUnheard and getNotification pass the same _unheard to G::uris, so the two
 * answer from one shared memory of the path.
 */
#include "script/behaviours/ActionDescriptor.h"

#include "script/behaviours/BehaviourDescriptor.h"
#include "script/language/ExecutionContext.h"
#include "script/targets/IDummy.h"
#include "script/uris/Uris.h"
#include "shell/G.h"

namespace zanderly::script {

namespace {

std::string_view segmentOf(ActionType type) {
    switch (type) {
    case ActionType::Obtain: return "obtain";
    case ActionType::Satisfies: return "satisfies";
    // Client actions share the segment of plain ones: a client action "wait" on an "object" is
    // announced as [object, action, wait].
    case ActionType::Action:
    case ActionType::Client: break;
    }
    return "action";
}

} // namespace

ActionDescriptor::ActionDescriptor(BehaviourDescriptor& behaviour, ActionKey key, ActionHandler callback,
                                   DirectActionMaker direct)
    : _behaviour(behaviour), _key(std::move(key)), _callback(std::move(callback)), _direct(direct) {}

bool ActionDescriptor::goesUnheard(std::string_view targetType) const {
    return G::uris->unheard(_unheard, {targetType, segmentOf(getType()), getName()});
}

Notification ActionDescriptor::getNotification(ExecutionContext& context) const {
    // The context must have a current target, since it is dereferenced at once.
    ITarget& target = *context.getCurrentTarget();
    // Most actions go unheard, and then nothing need be chosen.
    if (!context.isSimulation() && G::uris->unheard(_unheard, {target.type(), segmentOf(getType()), getName()}))
        return {};
    // A dummy is announced under the type it mocks, so that listeners for the real type match.
    const auto* dummy = dynamic_cast<const IDummy*>(&target);
    return context.notification(target, {dummy ? dummy->mockType() : target.type(), segmentOf(getType()), getName()},
                                _unheard);
}

} // namespace zanderly::script
