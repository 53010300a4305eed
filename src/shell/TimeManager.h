#pragma once

#include "base/Signal.h"

namespace zanderly::platform {
class Timer;
}

namespace zanderly::shell {

/// The server's clock, on which all rules run. Setting the device's clock does not move it.
class TimeManager : public virtual Object {
public:
    /// Fires once a second, not in step with the clock's seconds.
    Signal<> timer;

    /// Sets the clock to the server's time, in seconds since the epoch.
    void init(double serverTime);

    /// Whole seconds since the epoch.
    double getCurrentTime() const;
    double getCurrentTimeMs() const;

    template <class Owner>
    void callAndAddToTimer(Owner* owner, Method auto handler) {
        (owner->*handler)();
        timer.add(owner, handler);
    }

    /// Unlike the other order, this lets the handler unsubscribe itself at once.
    template <class Owner>
    void addToTimerAndCall(Owner* owner, Method auto handler) {
        timer.add(owner, handler);
        (owner->*handler)();
    }

private:
    void constructed() override;

    double _programStartServerTime = 0;
    double _startDifference = 0;
    Ref<platform::Timer> _secondTimer;
};

} // namespace zanderly::shell
