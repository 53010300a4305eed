/*
 * Wraps a handler's run in its announcement, taking the notification from the descriptor before
 * the call and dispatching it after.
 */
#include "script/behaviours/Action.h"

#include "script/uris/Notification.h"

namespace zanderly::script {

Action::Action(ActionDescriptor& descriptor, Weak<IBehaviour> behaviour)
    : _descriptor(descriptor), _behaviour(std::move(behaviour)) {}

Action& Action::setProperties(Weak<Properties> properties) {
    _properties = std::move(properties);
    return *this;
}

Result Action::exec(ExecutionContext& context) {
    // Taken first because the handler may pop the stack values by which listeners choose.
    const Notification notification = _descriptor->getNotification(context);
    const Result result = call(context);
    if (result != Result::Failed)
        notification.dispatch();
    return result;
}

} // namespace zanderly::script
