/*
 * Runs a countdown on an object from a start time to a stop time. The descriptor gathers the
 * countdown's data from the script's stack and leaves the follow-up macro in the properties, while
 * the controller watches the clock on every frame and the object's performed actions. What it
 * notices it starts as a predefined schedule, whose actions come back here: "timeout" and
 * "interrupt_timeout" both remove the controller and take the follow-up macro, but only "timeout"
 * queues it.
 */
#include "behaviours/economy/ControllerTimeout.h"

#include "behaviours/economy/FollowUpMacro.h"
#include "script/Kind.h"
#include "script/behaviours/Controllers.h"
#include "script/properties/Properties.h"
#include "script/schedules/MacroManager.h"
#include "script/schedules/PredefinedSchedule.h"
#include "script/schedules/Schedule.h"
#include "shell/G.h"
#include "shell/TimeManager.h"
#include "shell/logging/Logger.h"
#include "views/indicators/IndicatorView.h"
#include "views/indicators/RewardsIndicatorBehaviour.h"
#include "world/objects/WorldObject.h"

namespace zanderly::behaviours {

using script::Action;
using script::ExecutionContext;
using script::Result;

namespace {

constexpr FollowUpMacro::Keys kFollowUp{.id = "timeout_macro_id", .args = "timeout_macro_args"};

void endCountdown(const ControllerTimeout& timeout) {
    timeout.getOwner()->controllers->removeController(ControllerTimeout::kKind);
}

Result interruptTimeout(Action& action, ExecutionContext&) {
    if (const auto timeout = action.behaviour<ControllerTimeout>()) {
        // The result is dropped on purpose: taking the macro deletes its two properties, so
        // nothing of the interrupted countdown is left to run later.
        FollowUpMacro::takeFrom(*action.getProperties(), kFollowUp);
        endCountdown(*timeout);
    }
    return Result::Ok;
}

/// Exists only to be announced, to quests, the tutorial and the server.
Result timeoutEvent(Action&, ExecutionContext& context) {
    context.getDataStack().pop("threshold");
    return Result::Ok;
}

Result timeUp(Action& action, ExecutionContext& context) {
    if (const auto timeout = action.behaviour<ControllerTimeout>()) {
        endCountdown(*timeout);
        // The properties are emptied before the macro is queued, so a macro that starts another
        // countdown can store its own follow-up under the same keys.
        FollowUpMacro::takeFrom(*action.getProperties(), kFollowUp).queueIn(context);
    }
    return Result::Ok;
}

/// Where the object's schedule has got to, which is in the past when it catches up after a restart.
double startTimeOn(const world::WorldObject& object) {
    const Ref<script::Schedule> schedule = G::macros->getScheduleForTarget(object.getUId());
    return schedule ? schedule->getUpdate() : G::timeMgr->getCurrentTime();
}

struct ControllerTimeoutDescriptor final : script::DescriptorOf<ControllerTimeout> {
    ControllerTimeoutDescriptor() {
        addAction("interrupt_timeout", interruptTimeout);
        addAction("timeout_event", timeoutEvent);
        addAction("timeout", timeUp);
    }

    Value prepareData(Action& action, ExecutionContext& context) override {
        script::Stack& stack = context.getDataStack();
        // This has to come before the other pops. It only peeks at the values named in
        // "macro_args", so an argument called "img", say, can still be found here and is popped
        // for the entry afterwards.
        const FollowUpMacro followUp = FollowUpMacro::popFrom(stack);
        Value entry = Value::record({
            {"timeout", stack.pop("timeout")},
            {"img", stack.pop("img")},
            {"visible", stack.pop("visible")},
            {"interrupts", stack.pop("interrupt")},
            {"event_thresholds", stack.pop("event_thresholds").orElse(Value::list())},
        });
        // The start follows the schedule rather than the clock. If the schedule has got to 1000
        // and the clock shows 1050, a timeout of 60 ends at 1060 and has 10 seconds left.
        if (const auto object = context.getCurrentTarget()->worldObject())
            entry.set("start_time", startTimeOn(*object));
        followUp.storeIn(*action.getProperties(), kFollowUp);
        return entry;
    }
};

const script::KindRegistration<ControllerTimeoutDescriptor> kRegistration;

} // namespace

Result ControllerTimeout::setData(const Value& data) {
    // The entry is kept whole, start time included, and is what gets stored. Loading it again
    // therefore gives the same stop time instead of a fresh countdown.
    _entry = data;
    const std::uint32_t startTime = data["start_time"].toUint32();
    _stopTime = startTime + data["timeout"].toUint32();
    _thresholds = data["event_thresholds"].items().toVector();
    // Needs _stopTime, so it comes after it. Thresholds that have already passed are dropped
    // without an event: with 100 seconds left, a list of 120, 60 and 10 becomes 60 and 10.
    std::erase_if(_thresholds, [this](const Value& threshold) { return threshold.toNumber() > remainingSeconds(); });

    if (data["visible"].truthy()) {
        _indicator = make<views::TimeoutIndicatorBehaviour>(data["img"].textOr(), startTime, _stopTime);
        _viewId = _owner->showAdditionalView(views::IndicatorView::request(*_indicator, world::PRIORITY_NORMAL));
    }
    G::enterFrame.add(this, &ControllerTimeout::update);
    _owner->getActionPerformSignal().add(this, &ControllerTimeout::tryToInterruptTimeout);
    return Result::Ok;
}

void ControllerTimeout::destroy() {
    endSubscriptions();
    // Exchanging the id empties it, so the view is hidden only once.
    if (_viewId)
        _owner->hideAdditionalViews(world::INDICATOR_VIEW, std::exchange(_viewId, {}));
    _indicator.reset();
    BaseObjectController::destroy();
}

double ControllerTimeout::remainingSeconds() const {
    return _stopTime - G::timeMgr->getCurrentTime();
}

void ControllerTimeout::update() {
    if (_indicator)
        _indicator->update(G::timeMgr->getCurrentTimeMs());

    const double remaining = remainingSeconds();
    // At most one threshold is raised per frame. As only the front is compared, the list has to
    // run from the largest to the smallest: in 10, 60 the 60 would wait until the 10 had been
    // raised.
    if (!_thresholds.empty() && remaining <= _thresholds.front().toNumber()) {
        // Copied and erased before the schedule runs, since that may end the countdown, and so
        // that the same threshold is not raised again in the next frame.
        const Value threshold = _thresholds.front();
        _thresholds.erase(_thresholds.begin());
        script::predefinedSchedule(*_owner, "timeout_event")->push("threshold", threshold).execute();
    }
    // Whoever heard of the threshold may have ended the countdown.
    if (_owner && remaining <= 0)
        script::predefinedSchedule(*_owner, "timeout")->execute();
}

void ControllerTimeout::tryToInterruptTimeout(world::WorldObject& object, const Value& initializerId) {
    if (!_entry["interrupts"].contains(initializerId))
        return;
    shell::Logger::debug("ControllerTimeout - tryToInterruptTimeout");
    script::predefinedSchedule(object, "interrupt_timeout")->execute();
}

} // namespace zanderly::behaviours
