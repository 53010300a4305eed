#pragma once

#include "base/Signal.h"
#include "base/Value.h"

namespace zanderly::script {

class Stack;
class WaitIndicator;

/// The timer of one wait, compared with the server's clock on every frame.
class ScheduledTimeout final : public virtual Object {
public:
    /// The kind is "interval" or "time", and names the entry of the data stack that gives the end.
    ScheduledTimeout(std::string_view kind, std::uint32_t startUnixTime, Ref<WaitIndicator> indicator = nullptr);

    /// Fires on every frame from the stop time on, until `clean`. A wait that is hastened to its end does not fire it.
    Signal<> complete;
    /// The wait has been moved.
    Signal<> changed;

    /// The resource list that finishing at once costs; empty when it is free.
    static Value calculateHastenCost(std::int32_t remainingSeconds);
    Value getHastenCost() const { return calculateHastenCost(getRemaining()); }

    /// Moves the stop earlier, and the start with it if asked. Answers how far the start has moved.
    std::uint32_t hasten(std::int32_t seconds, bool hastenStart = true);

    const std::string& getName() const { return _name; }
    std::uint32_t getStartUnixTime() const { return _startTime; }
    std::uint32_t getStopUnixTime() const { return _stopTime; }
    // In milliseconds.
    double getStartTime() const { return _startTime * 1000.0; }
    double getStopTime() const { return _stopTime * 1000.0; }
    /// Seconds until the stop; negative when it has passed.
    std::int32_t getRemaining() const;
    bool isDue() const;

    /// Reads the stop time from the stack, and starts ticking.
    void update(const Stack& stack);
    void clean();

private:
    void tick();

    std::string _name;
    std::uint32_t _startTime;
    std::uint32_t _stopTime;
    bool _registered = false;
    Ref<WaitIndicator> _indicator;
};

} // namespace zanderly::script
