#pragma once

#include "shell/logging/Logger.h"

namespace zanderly::platform {
class TextField;
}

namespace zanderly::shell {

/// Shows the latest line of the level `Info` in the top left corner of the screen.
class TextFieldLogger : public ILogger {
public:
    TextFieldLogger();

    void log(LogLevel level, const std::string& line) override;

private:
    Ref<platform::TextField> _field;
};

} // namespace zanderly::shell
