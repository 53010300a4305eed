#pragma once

#include <cstdint>

namespace zanderly::shell::DateTimeUtil {

/// A duration split into its units, which all share its sign.
struct TimeParts {
    int days;
    int hours;
    int minutes;
    int seconds;

    bool operator==(const TimeParts&) const = default;
};

constexpr TimeParts formatTime(int seconds) {
    return {seconds / 86400, seconds % 86400 / 3600, seconds % 3600 / 60, seconds % 60};
}

/// Seconds by which universal time is ahead of local time: positive west of Greenwich.
int getTimezoneOffset();

/// The device's seconds since the epoch plus that offset, as the server expects it.
std::uint32_t getCurrentLocalTime();

} // namespace zanderly::shell::DateTimeUtil
