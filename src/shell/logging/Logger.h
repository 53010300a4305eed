#pragma once

#include "base/Object.h"
#include "base/Text.h"

#include <functional>

namespace zanderly::shell {

enum class LogLevel { Debug, Info, Warn, Error, Fatal };

/// Somewhere for log lines to go.
class ILogger : public virtual Object {
public:
    virtual void log(LogLevel level, const std::string& line) = 0;
};

/// Hands messages to the attached sinks, each after the player id and a tab. With arguments, the message is a pattern
/// for `text::format`; while no sink is attached nothing is formatted.
namespace Logger {

void addLogger(Ref<ILogger> logger);
void removeLoggersIf(const std::function<bool(const ILogger&)>& test);
void removeAllLoggers();
bool hasLoggers();

template <class Sink>
void removeLoggerByType() {
    removeLoggersIf([](const ILogger& logger) { return dynamic_cast<const Sink*>(&logger) != nullptr; });
}

void write(LogLevel level, bool withId, std::string_view message, std::initializer_list<text::Argument> arguments);

void debug(std::string_view message, const auto&... arguments) {
    write(LogLevel::Debug, true, message, {text::Argument(arguments)...});
}
void info(std::string_view message, const auto&... arguments) {
    write(LogLevel::Info, true, message, {text::Argument(arguments)...});
}
void warn(std::string_view message, const auto&... arguments) {
    write(LogLevel::Warn, true, message, {text::Argument(arguments)...});
}
void error(std::string_view message, const auto&... arguments) {
    write(LogLevel::Error, true, message, {text::Argument(arguments)...});
}
void fatal(std::string_view message, const auto&... arguments) {
    write(LogLevel::Fatal, true, message, {text::Argument(arguments)...});
}

/// Without the player id, for use before the configuration has been read.
void warn_no_id(std::string_view message, const auto&... arguments) {
    write(LogLevel::Warn, false, message, {text::Argument(arguments)...});
}

} // namespace Logger
} // namespace zanderly::shell
