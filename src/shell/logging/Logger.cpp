/*
 * Keeps one list of sinks for all callers and builds each line once before handing it to them.
 */
#include "shell/logging/Logger.h"

#include "shell/Config.h"
#include "shell/G.h"

namespace zanderly::shell::Logger {
namespace {

std::vector<Ref<ILogger>> loggers;

} // namespace

void addLogger(Ref<ILogger> logger) {
    loggers.push_back(std::move(logger));
}

void removeLoggersIf(const std::function<bool(const ILogger&)>& test) {
    std::erase_if(loggers, [&test](const Ref<ILogger>& logger) { return test(*logger); });
}

void removeAllLoggers() {
    loggers.clear();
}

bool hasLoggers() {
    return !loggers.empty();
}

void write(LogLevel level, bool withId, std::string_view message, std::initializer_list<text::Argument> arguments) {
    if (loggers.empty())
        return;
    // The id is also left out while there is no configuration.
    std::string line = withId && G::cfg ? G::cfg->getPlayerId() + '\t' : std::string();
    // Without arguments the message is taken as it stands, braces included.
    line += arguments.size() == 0 ? std::string(message) : text::formatAll(message, arguments);
    // Loops over a copy, so that a sink may add or remove sinks while it logs.
    for (const Ref<ILogger>& logger : std::vector(loggers))
        logger->log(level, line);
}

} // namespace zanderly::shell::Logger
