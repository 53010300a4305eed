/*
 * Shows how long an object stays busy by looking up its schedule again on each refresh.
 * Registration starts the refreshes and waits for the timeout to complete, and a skip pays the
 * cost that the last refresh stored.
 */
#include "quests/progress/ObjectProgressDescriptor.h"

#include "economy/costs/CostUtil.h"
#include "link/Content.h"
#include "link/LockitUtil.h"
#include "link/analytics/PropertySourcesEnum.h"
#include "link/session/ClientToServer.h"
#include "script/properties/Properties.h"
#include "script/schedules/Schedule.h"
#include "script/schedules/ScheduledTimeout.h"
#include "shell/EventBus.h"
#include "shell/G.h"
#include "shell/TextIds.h"
#include "shell/TimeManager.h"
#include "shell/events/ShowMeEvent.h"
#include "world/objects/WorldObject.h"
#include "world/objects/WorldObjectUtil.h"

namespace zanderly::quests {
ObjectProgressDescriptor::ObjectProgressDescriptor(world::WorldObject& object) : _object(object) {
    setIconPath(object.properties->getRaw()["portrait_sqr"].textOr());
}

void ObjectProgressDescriptor::registerProgress() {
    // Refreshes at once as well as on the timer, so that text and cost are filled in before the
    // first tick.
    G::timeMgr->callAndAddToTimer(this, &ObjectProgressDescriptor::refresh);
    // Bound to the timeout that exists now; a schedule that begins later is shown by refresh but
    // does not call advance.
    if (const Ref<script::Schedule> schedule = waitingSchedule())
        schedule->getTimeout()->complete.addOnce(this, [this] { advance(); });
}

void ObjectProgressDescriptor::unregisterProgress() {
    endSubscriptions();
}

// A schedule without a timeout counts as none, so callers can use getTimeout on the result without
// testing it.
Ref<script::Schedule> ObjectProgressDescriptor::waitingSchedule() const {
    const Ref<script::Schedule> schedule = _object ? world::WorldObjectUtil::getObjectSchedule(*_object) : nullptr;
    return schedule && schedule->getTimeout() ? schedule : nullptr;
}

void ObjectProgressDescriptor::refresh() {
    if (const Ref<script::Schedule> schedule = waitingSchedule()) {
        setSkipCost(schedule->getTimeout()->getHastenCost());
        setText(link::LockitUtil::getFormattedTimeText(schedule->getTimeout()->getRemaining()));
    } else {
        // Clearing the cost matters: skipPerform refuses a null one, so a price from an earlier
        // wait cannot be charged.
        setSkipCost(nullptr);
        setText(G::cnt->getLockit(TextIds::BUSY));
    }
    updated.dispatch(*this);
}

void ObjectProgressDescriptor::showMePerform() {
    G::eventBus->dispatchEvent(shell::ShowMeEvent(shell::ShowMeKind::INTERACTABLES, nullptr, Value::list({_object})));
}

bool ObjectProgressDescriptor::skipPerform() {
    const Ref<script::Schedule> schedule = waitingSchedule();
    if (!schedule || getSkipCost().isNullish())
        return false;
    // The last step that can refuse. Nothing has been sent or hastened yet, so a failed charge
    // leaves the wait as it was.
    if (!economy::CostUtil::checkAndCharge(getSkipCost(), link::PropertySourcesEnum::QUEST))
        return false;
    // Sent before the local hasten, so that whatever the schedule's completion sends comes after
    // it.
    G::c2s->hasten(schedule->getUId().getRaw());
    schedule->hasten();
    return true;
}

} // namespace zanderly::quests
