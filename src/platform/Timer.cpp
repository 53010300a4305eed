#include "platform/Timer.h"

#include <algorithm>

namespace zanderly::platform {

Timer::Timer(Millis delay, int repeatCount) : _delay(std::max<Millis>(delay, 0)), _repeatCount(repeatCount) {}

Timer::~Timer() {
    stop();
}

void Timer::start() {
    if (_running)
        return;
    if (isSpent())
        _currentCount = 0;
    _running = true;
    _waitingSince = clock().now();
    waitFor(_delay);
}

void Timer::stop() {
    if (std::exchange(_running, false) && Loop::isAvailable())
        loop().cancel(_call);
}

void Timer::reset() {
    stop();
    _currentCount = 0;
}

void Timer::setDelay(Millis delay) {
    _delay = std::max<Millis>(delay, 0);
    if (_running) {
        stop();
        start();
    }
}

void Timer::waitFor(Millis delay) {
    // Unowned, so that an heir which ends its subscriptions keeps ticking. The destructor cancels the call.
    _call = loop().afterUnowned(delay, [this] { tick(); });
}

void Timer::tick() {
    ++_currentCount;
    const bool isLast = isSpent();
    if (isLast) {
        _running = false;
    } else {
        // A late tick shortens the next wait, so that the beat does not drift.
        const Millis now = clock().now();
        const Millis lateness = now - _waitingSince - _delay;
        const Millis credit = lateness < _delay ? lateness : 0;
        _waitingSince = now - credit;
        _call = loop().repeat(_call, std::max<Millis>(_delay - credit, 1));
    }
    ticked.dispatch();
    if (isLast && isSpent())
        completed.dispatch();
}

} // namespace zanderly::platform
