/*
 * Feeds the badge from a schedule: the icon's name at `setup`, the times at each `update`.
 * Whenever hastening turns free or stops being free, `visibilityChanged` is dispatched, and
 * `showAlways` already gives the new answer by then. The schedule is held weakly, and once it or
 * its timeout is gone an update does nothing.
 */
#include "views/indicators/RewardsProgressIndicatorBehaviour.h"

#include "gui/images/GUIImage.h"
#include "platform/tween/Tweens.h"
#include "script/language/Stack.h"
#include "script/schedules/Schedule.h"
#include "script/schedules/ScheduledTimeout.h"

namespace zanderly::views {

namespace {

struct PulseStep {
    double scale;
    double seconds;
};

constexpr PulseStep kPulse[] = {{1.3, 0.375}, {0.7, 0.75}, {1, 0.375}};

} // namespace

RewardsProgressIndicatorBehaviour::RewardsProgressIndicatorBehaviour(script::Schedule& schedule)
    : RewardsIndicatorBehaviour({}), _schedule(schedule) {}

vexlin::Node& RewardsProgressIndicatorBehaviour::setup() {
    // This must precede the base `setup`, which adds an icon only if the name is already there.
    if (const auto schedule = _schedule.lock())
        _iconName = schedule->getDataStack().peek("img").textOr();
    return RewardsIndicatorBehaviour::setup();
}

void RewardsProgressIndicatorBehaviour::destroy() {
    // The pulse works on the icon, so it stops before the base class lets the icon go.
    platform::cancel(_pulse);
    visibilityChanged.removeAll();
    RewardsIndicatorBehaviour::destroy();
}

void RewardsProgressIndicatorBehaviour::update(double nowMs) {
    const auto timeout = _schedule ? _schedule->getTimeout() : nullptr;
    if (!isBuilt() || !timeout)
        return;
    const std::int32_t timeLeft = showProgress(timeout->getStartUnixTime(), timeout->getStopUnixTime(), nowMs);
    const bool isFree = script::ScheduledTimeout::calculateHastenCost(timeLeft).empty();
    if (std::exchange(_isFree, isFree) == isFree)
        return;
    visibilityChanged.dispatch();
    if (_icon && !_pulse)
        startPulse();
}

void RewardsProgressIndicatorBehaviour::startPulse() {
    _pulse = platform::timeline(*this);
    for (const auto [scale, seconds] : kPulse)
        _pulse->append(platform::tween(*_icon, seconds).scale(scale).ease(platform::Ease::linear()));
    _pulse->setRepeat(platform::Animation::kForever);
}

} // namespace zanderly::views
