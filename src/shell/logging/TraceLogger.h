#pragma once

#include "shell/logging/Logger.h"

namespace zanderly::shell {

/// Copies every message to the debug output after the milliseconds since the start, so that a run can be timed
/// afterwards.
class TraceLogger : public ILogger {
public:
    void log(LogLevel level, const std::string& line) override;
};

} // namespace zanderly::shell
