/*
 * Gives debug, error and fatal lines a color each and hands them to one `LogPanel`, which queues
 * those that come while it is up.
 */
#include "shell/logging/PopupLogger.h"

#include "platform/display/DisplayList.h"
#include "shell/logging/LogPanel.h"

#include <algorithm>

namespace zanderly::shell {
namespace {

constexpr std::uint32_t kDebugColor = 0x490707;
constexpr std::uint32_t kErrorColor = 0xCB0404;
constexpr std::uint32_t kFatalColor = 0xDA31FF;

} // namespace

PopupLogger::PopupLogger() : _panel(make<LogPanel>()) {}

// Looks only at direct children of the display list, which is where `LogPanel::showMessage` puts
// the panel.
bool PopupLogger::isShown() {
    return std::ranges::any_of(platform::displayList().children(), [](const Ref<platform::DisplayObject>& child) {
        return static_cast<bool>(child.as<LogPanel>());
    });
}

// `Info` and `Warn` match no branch and are dropped.
void PopupLogger::log(LogLevel level, const std::string& line) {
    if (level == LogLevel::Debug)
        _panel->showMessage(line, kDebugColor);
    else if (level == LogLevel::Error)
        _panel->showMessage(line, kErrorColor);
    else if (level == LogLevel::Fatal)
        _panel->showMessage(line, kFatalColor);
}

} // namespace zanderly::shell
