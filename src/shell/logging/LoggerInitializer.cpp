#include "shell/logging/LoggerInitializer.h"

#include "platform/Loop.h"
#include "shell/logging/PopupLogger.h"
#include "shell/logging/TextFieldLogger.h"

namespace zanderly::shell::LoggerInitializer {
namespace {

void logError(const platform::UncaughtError& error) {
    Logger::error(error.message);
}

} // namespace

void initialize(bool enable) {
    if (enable) {
        Logger::addLogger(make<TextFieldLogger>());
        Logger::addLogger(make<PopupLogger>());
    }
    platform::loop().uncaughtError.addUnowned(&logError);
}

} // namespace zanderly::shell::LoggerInitializer
