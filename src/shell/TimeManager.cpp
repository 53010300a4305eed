/*
 * Derives the server's time from one reading given to `init` plus the milliseconds that
 * `platform::clock()` has counted since, and passes a one-second platform timer on to `timer`.
 */
#include "shell/TimeManager.h"

#include "base/Numbers.h"
#include "platform/Timer.h"

#include <cmath>

namespace zanderly::shell {
namespace {

constexpr platform::Millis kSecond = 1000;

} // namespace

// The ticks start here and do not wait for `init`, so a handler can run before the server's time
// is known.
void TimeManager::constructed() {
    Object::constructed();
    _secondTimer = make<platform::Timer>(kSecond);
    _secondTimer->ticked.add(this, [this] { timer.dispatch(); });
    _secondTimer->start();
}

void TimeManager::init(double serverTime) {
    _programStartServerTime = toUint32(serverTime);
    // Kept in whole seconds, like the server's time. If `init(1000)` runs at 5300 ms, this is 5;
    // at 7800 ms the clock reads (1000 - 5) * 1000 + 7800 = 1002800 ms, or 1002 s.
    _startDifference = std::floor(static_cast<double>(platform::clock().now()) / kSecond);
}

double TimeManager::getCurrentTime() const {
    return std::floor(getCurrentTimeMs() / kSecond);
}

double TimeManager::getCurrentTimeMs() const {
    return (_programStartServerTime - _startDifference) * kSecond + static_cast<double>(platform::clock().now());
}

} // namespace zanderly::shell
