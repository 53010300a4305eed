/*
 * Converts the platform clock's minutes and milliseconds to seconds; an offset of 300 minutes adds
 * 18000 to the time.
 */
#include "shell/DateTimeUtil.h"

#include "platform/Clock.h"

namespace zanderly::shell::DateTimeUtil {

int getTimezoneOffset() {
    return platform::clock().timezoneOffsetMinutes() * 60;
}

std::uint32_t getCurrentLocalTime() {
    return static_cast<std::uint32_t>(platform::clock().wallTime() / 1000 + getTimezoneOffset());
}

} // namespace zanderly::shell::DateTimeUtil
