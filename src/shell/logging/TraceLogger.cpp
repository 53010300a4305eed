/*
 * Writes a line logged at 1500 as `1500 ms: ` and its text, whatever the level.
 */
#include "shell/logging/TraceLogger.h"

#include "platform/Clock.h"
#include "platform/OperatingSystem.h"

namespace zanderly::shell {

void TraceLogger::log(LogLevel /*level*/, const std::string& line) {
    platform::trace(text::format("{} ms: {}", platform::clock().now(), line));
}

} // namespace zanderly::shell
