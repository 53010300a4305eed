/*
 * Decides whether a moment has passed and sets a timer for when it comes. The timer is made before
 * the first check because checkLock uses it, and a check that finds time left starts it anew; its
 * completion leads to onLockChanged. clean stops the timer, so a dropped lock is not woken later.
 */
#include "interaction/locks/TimeLockElement.h"

#include "base/Numbers.h"
#include "platform/Timer.h"
#include "shell/G.h"
#include "shell/TimeManager.h"

#include <chrono>

namespace zanderly::interaction {

namespace {

namespace chrono = std::chrono;

int presentYear() {
    const chrono::sys_time<chrono::milliseconds> now{chrono::milliseconds(platform::clock().wallTime())};
    return static_cast<int>(chrono::year_month_day(chrono::floor<chrono::days>(now)).year());
}

/// A field beyond its range carries over, as day 32 does into the next month.
std::int64_t unixTimeOf(const Value& date) {
    const chrono::year year(date[0].orElse(presentYear()).toInt32());
    // Counting on from January and from the first day lets large fields carry: [2024, 13] gives 1
    // February 2025, and [2024, 0, 32] gives 1 February 2024.
    const chrono::year_month month = year / chrono::January + chrono::months(date[1].toInt32());
    const chrono::sys_seconds time = chrono::sys_days(month / 1) + chrono::days(date[2].orElse(1).toInt32()) -
                                     chrono::days(1) + chrono::hours(date[3].toInt32()) +
                                     chrono::minutes(date[4].toInt32()) + chrono::seconds(date[5].toInt32());
    return time.time_since_epoch().count();
}

} // namespace

void TimeLockElement::constructed() {
    LockElementBase::constructed();
    _timer = make<platform::Timer>(0, 1);
    _timer->completed.add(this, &TimeLockElement::onLockChanged);
    firstCheck();
}

void TimeLockElement::clean() {
    _timer->stop();
    LockElementBase::clean();
}

bool TimeLockElement::checkLock(const Ref<world::WorldObject>&) {
    // An "after" element is still closed during the very second that it names.
    const std::int64_t flipsAt = unixTimeOf(_reqParam) + (_open == Open::After ? 1 : 0);
    // For a named second of 1000 and a clock at 1000, an After element has 1 second left and is
    // closed; a Before element has 0 left and is closed as well.
    const std::int64_t secondsLeft = flipsAt - toInt64(G::timeMgr->getCurrentTime());
    if (secondsLeft > 0) {
        _timer->reset();
        _timer->setDelay(chrono::milliseconds(chrono::seconds(secondsLeft)).count());
        _timer->start();
    }
    return (secondsLeft > 0) == (_open == Open::Before);
}

} // namespace zanderly::interaction
