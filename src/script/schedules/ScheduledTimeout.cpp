/*
 * Times one wait in whole Unix seconds and prices its early end. The constructor sets only the
 * start; update reads the stop from the data stack and begins the ticking, which lasts until
 * clean. Each tick passes the time to the indicator and fires complete once the stop is reached.
 */
#include "script/schedules/ScheduledTimeout.h"

#include "base/Numbers.h"
#include "link/Content.h"
#include "script/language/ScriptHost.h"
#include "script/language/Stack.h"
#include "script/schedules/WaitIndicator.h"
#include "shell/G.h"
#include "shell/TimeManager.h"

#include <cmath>

namespace zanderly::script {

ScheduledTimeout::ScheduledTimeout(std::string_view kind, std::uint32_t startUnixTime, Ref<WaitIndicator> indicator)
    : _name(kind), _startTime(startUnixTime), _stopTime(startUnixTime), _indicator(std::move(indicator)) {}

Value ScheduledTimeout::calculateHastenCost(std::int32_t remainingSeconds) {
    Value cost = Value::list();
    if (ScriptHost::installed().isUnlocked(G::cnt->getParameter("free_hasten_lock"), nullptr))
        return cost;
    for (const Value entry : G::cnt->getParameter("hasten_cost").items()) {
        // The terms are a base price, a factor, an offset in seconds and an exponent.
        const Value terms = entry[1];
        const std::int32_t seconds = toInt32(remainingSeconds + terms[2].toNumber());
        // An offset below zero makes the last seconds free of this resource: with -20, nothing is
        // charged for a remainder of 20 or less.
        if (seconds <= 0)
            continue;
        // With a base of 5, a factor of 2, an offset of -20 and an exponent of 0.5, 120 remaining
        // seconds count as 100 and cost 5 + 2 * 10 = 25.
        const std::int32_t amount =
            toInt32(terms[0].toNumber() + terms[1].toNumber() * std::pow(seconds, terms[3].toNumber()));
        if (amount > 0)
            cost.push(Value::list({entry[0], amount}));
    }
    return cost;
}

std::uint32_t ScheduledTimeout::hasten(std::int32_t seconds, bool hastenStart) {
    // A negative value wraps around and moves the stop later. With a stop of 1000 at time 1005 the
    // remainder is -5, and subtracting it gives 1005.
    const auto moved = static_cast<std::uint32_t>(seconds);
    const std::uint32_t startMoved = hastenStart ? moved : 0;
    _startTime -= startMoved;
    _stopTime -= moved;
    changed.dispatch();
    return startMoved;
}

std::int32_t ScheduledTimeout::getRemaining() const {
    return toInt32(_stopTime - G::timeMgr->getCurrentTime());
}

bool ScheduledTimeout::isDue() const {
    return G::timeMgr->getCurrentTime() >= _stopTime;
}

void ScheduledTimeout::update(const Stack& stack) {
    if (_name == "interval")
        _stopTime = _startTime + stack.peek("interval").toUint32();
    else if (_name == "time")
        _stopTime = stack.peek("time").toUint32();
    // A repeated update only reads the stop time anew, so tick is not added twice.
    if (!std::exchange(_registered, true))
        G::enterFrame.add(this, &ScheduledTimeout::tick);
}

void ScheduledTimeout::clean() {
    _registered = false;
    G::enterFrame.remove(this, &ScheduledTimeout::tick);
    _indicator.reset();
    complete.removeAll();
    changed.removeAll();
}

void ScheduledTimeout::tick() {
    if (_indicator)
        _indicator->update(G::timeMgr->getCurrentTimeMs());
    if (isDue())
        complete.dispatch();
}

} // namespace zanderly::script
