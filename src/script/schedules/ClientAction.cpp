/*
 * Lets a script wait for the player or a signal and carries it on afterwards. exec() remembers the
 * schedule and the notification, registers the object and runs the handler, which sets up the
 * wait. resume() checks the requirements, undoes that registration, runs the plain action and the
 * callback, lets the schedule proceed and finally dispatches the notification.
 */
#include "script/schedules/ClientAction.h"

#include "base/Numbers.h"
#include "script/BehaviourManager.h"
#include "script/schedules/ClientActionCache.h"
#include "script/schedules/Schedule.h"
#include "shell/G.h"
#include "shell/TimeManager.h"
#include "world/objects/WorldObject.h"

namespace zanderly::script {

ClientAction& ClientAction::setInterceptTap(Requirements requirements) {
    _requirements = std::move(requirements);
    if (const auto owner = object())
        owner->registerTap(*this);
    return *this;
}

ClientAction& ClientAction::setMacroUpdateCallback(std::function<void(ClientAction&)> callback) {
    _callback = std::move(callback);
    return *this;
}

Result ClientAction::exec(ExecutionContext& context) {
    // The schedule is held weakly. If it is gone by the time of resuming, the plain action runs
    // without one.
    _schedule = Schedule::of(context);
    _dispatcher = getDescriptor().getNotification(context);
    if (const auto owner = object())
        G::clientActions->registerObject(*owner, getDescriptor().getType(), getDescriptor().getName());
    return call(context);
}

Result ClientAction::resume() {
    if (!passRequirements())
        return Result::Failed;

    // Everything of this run is taken off first: the script may go on to wait on this very action again.
    const Ref<Schedule> schedule = getSchedule();
    // Moving the notification out leaves the member free for a new wait that begins while the
    // schedule proceeds below.
    const Notification notification = std::exchange(_dispatcher, {});
    if (const auto owner = object()) {
        G::clientActions->unregisterObject(*owner);
        owner->unregisterTap(*this);
    }

    if (schedule)
        schedule->setUpdate(toUint32(G::timeMgr->getCurrentTime()));
    const Ref<ITarget> target = getBehaviour() ? getBehaviour()->getTarget() : nullptr;
    const std::string_view name = getDescriptor().getName();
    const Result result =
        schedule ? G::behaviours->action(target, name, *schedule) : G::behaviours->action(target, name);
    // The copy keeps the function alive even if it sets another callback while it runs.
    if (const auto callback = _callback)
        callback(*this);

    // This has to come before proceeding, which may execute this action again and store a new
    // schedule that a later reset would wipe out.
    _schedule.reset();
    if (schedule)
        schedule->proceed();
    notification.dispatch();
    return result;
}

Ref<world::WorldObject> ClientAction::object() const {
    return getBehaviour() ? getBehaviour()->getTarget()->worldObject() : nullptr;
}

bool ClientAction::passRequirements() {
    // The loop runs over a copy, so a fallback that changes the requirements does not disturb it.
    // All are tested before any is committed: if the second is unmet, the first has not been
    // charged, and the list stays for the next try.
    for (const Ref<RequirementDescription>& requirement : Requirements(_requirements)) {
        if (!requirement->isFullfilled()) {
            requirement->fallback(nullptr);
            return false;
        }
    }
    // The member is emptied before the first commit, so requirements set during a commit are kept.
    for (const Ref<RequirementDescription>& requirement : std::exchange(_requirements, {}))
        requirement->commit({});
    return true;
}

} // namespace zanderly::script
