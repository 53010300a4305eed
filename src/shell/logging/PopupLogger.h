#pragma once

#include "shell/logging/Logger.h"

namespace zanderly::shell {

class LogPanel;

/// Shows debug lines and errors on a panel over the game, for testers.
class PopupLogger : public ILogger {
public:
    PopupLogger();

    /// While it is, the game ignores new touches.
    static bool isShown();

    void log(LogLevel level, const std::string& line) override;

private:
    Ref<LogPanel> _panel;
};

} // namespace zanderly::shell
