#pragma once

#include "platform/Service.h"

#include <cstdint>

namespace zanderly::platform {

/// A time or a delay in milliseconds.
using Millis = std::int64_t;

/// The only source of time, so that a test can put its own in place.
class Clock : public Service<Clock> {
public:
    virtual ~Clock() = default;

    /// The program clock: time since the start, which never runs backwards.
    virtual Millis now() const = 0;
    /// The device's calendar time since 1970, which the player can change.
    virtual Millis wallTime() const = 0;
    /// Universal time minus local time: positive west of Greenwich.
    virtual int timezoneOffsetMinutes() const = 0;
};

inline Clock& clock() {
    return Clock::current();
}

} // namespace zanderly::platform
