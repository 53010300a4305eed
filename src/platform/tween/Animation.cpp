/*
 * Keeps an animation's clock and turns it into runs, states and signals. `advanceTo` receives the
 * time with the delay included, calls `begin` once after the delay, then `render` on each update,
 * and completes at the total duration. Callbacks may kill or restart the animation, so its state
 * is checked again after they return.
 */
#include "platform/tween/Animation.h"

#include "base/Numbers.h"
#include "platform/tween/Tweens.h"

#include <algorithm>
#include <cmath>

namespace zanderly::platform {
namespace {

/// Frame times are summed, so an end that falls on a frame can be missed by a rounding error.
constexpr double kTolerance = 1e-9;

double notNegative(double seconds) {
    return seconds > 0 ? seconds : 0;
}

} // namespace

Animation::Animation(Object& owner, double duration) : _owner(owner), _duration(notNegative(duration)) {}

void Animation::constructed() {
    Object::constructed();
    tweens().enrol(*this);
    tweens().play(*this);
}

double Animation::totalDuration() const {
    // A delay of 0.5 and a duration of 2 with two repeats give 0.5 + 2 * 3 = 6.5.
    return _repeat < 0 ? kInfinity : _delay + duration() * (_repeat + 1.0);
}

void Animation::setDuration(double seconds) {
    _duration = notNegative(seconds);
}

void Animation::setDelay(double seconds) {
    _delay = notNegative(seconds);
}

void Animation::restart() {
    // Set before the rewind, which would leave a killed animation killed.
    _state = State::Waiting;
    rewind();
    _time = _delay;
    _paused = false;
    tweens().play(*this);
}

void Animation::kill() {
    _state = State::Killed;
}

void Animation::rewind() {
    ++_generation;
    _time = 0;
    if (_state != State::Killed)
        _state = State::Waiting;
}

void Animation::resume() {
    if (_state != State::Done)
        return;
    _state = State::Running;
    tweens().play(*this);
}

void Animation::advanceTo(double time) {
    if (!isActive() || _paused)
        return;
    _time = time;
    if (time + kTolerance < _delay)
        return;

    const unsigned generation = _generation;
    const auto interrupted = [&] { return !isActive() || generation != _generation; };
    if (std::exchange(_state, State::Running) == State::Waiting) {
        started.dispatch();
        if (interrupted())
            return;
        begin();
    }

    const auto hasEnded = [&] { return time + kTolerance >= totalDuration(); };
    const double length = duration();
    const double played = notNegative(time - _delay);
    // The end is shown as the last run's full length. With length 2 and one repeat, time 4 would
    // otherwise give moment 0 of a third run. A zero length must not reach the division.
    if (hasEnded() || length == 0)
        render(length, std::max(_repeat, 0));
    else
        render(std::fmod(played, length), toInt32(played / length));
    if (interrupted())
        return;
    updated.dispatch();
    // Asked again, since a callback may have appended to a timeline.
    if (interrupted() || !hasEnded())
        return;
    _time = totalDuration();
    _state = State::Done;
    completed.dispatch();
}

} // namespace zanderly::platform
