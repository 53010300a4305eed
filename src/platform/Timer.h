#pragma once

#include "platform/Loop.h"

namespace zanderly::platform {

/// Ticks at an interval, a number of times or without end. It runs only while somebody holds it; for a single call
/// that needs no field, see `Loop::after`. Ticks missed while the program stood still are not made up for.
class Timer : public virtual Object {
public:
    /// A repeat count of 0 means without end. The timer waits for `start`.
    explicit Timer(Millis delay, int repeatCount = 0);

    Signal<> ticked;
    /// After the last tick.
    Signal<> completed;

    /// Does nothing while it runs. A timer that has completed counts from 0 again.
    void start();
    /// Keeps the count; the next `start` waits a whole delay.
    void stop();
    /// Stops, and sets the count to 0.
    void reset();

    bool running() const { return _running; }
    int currentCount() const { return _currentCount; }

    Millis delay() const { return _delay; }
    /// A running timer begins its wait anew.
    void setDelay(Millis delay);
    int repeatCount() const { return _repeatCount; }

protected:
    ~Timer() override;

private:
    bool isSpent() const { return _repeatCount > 0 && _currentCount >= _repeatCount; }
    void waitFor(Millis delay);
    void tick();

    Millis _delay;
    Millis _waitingSince = 0;
    int _repeatCount;
    int _currentCount = 0;
    bool _running = false;
    CallId _call{};
};

} // namespace zanderly::platform
