/*
 * Attaches the sinks and then a listener that sends uncaught errors to them through
 * `Logger::error`.
 */
#include "shell/logging/LoggerInitializer.h"

#include "platform/Loop.h"
#include "platform/OperatingSystem.h"
#include "shell/logging/PopupLogger.h"
#include "shell/logging/TextFieldLogger.h"
#include "shell/logging/TraceLogger.h"

namespace zanderly::shell::LoggerInitializer {
namespace {

void logError(const platform::UncaughtError& error) {
    // Passed without arguments, so braces in an error text are not read as a pattern.
    Logger::error(error.message);
}

} // namespace

void initialize(bool enable) {
    if (enable) {
        Logger::addLogger(make<TextFieldLogger>());
        Logger::addLogger(make<PopupLogger>());
    }
    if (platform::isTracing())
        Logger::addLogger(make<TraceLogger>());
    // Added whatever `enable` says; with no sink attached, `Logger::write` returns at once.
    platform::loop().uncaughtError.addUnowned(&logError);
}

} // namespace zanderly::shell::LoggerInitializer
