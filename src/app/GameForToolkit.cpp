#include "app/GameForToolkit.h"

#include "gui/MobileUIScale.h"
#include "gui/scroll/SwipeUtil.h"
#include "gui/text/FontAtlasManager.h"
#include "shell/G.h"
#include "shell/TimeManager.h"
#include "shell/input/UserInputManager.h"
#include "shell/logging/Logger.h"
#include "vexlin/Device.h"

namespace zanderly::app {

vexlin::Device& GameForToolkit::device() const {
    return *G::device;
}

gui::FontAtlasManager& GameForToolkit::fonts() const {
    return *G::fontAtlasMgr;
}

const gui::MobileUIScale& GameForToolkit::scale() const {
    return *G::uiScale;
}

gui::SwipeUtil& GameForToolkit::swipes() const {
    return *G::swipeUtil;
}

EventDispatcher& GameForToolkit::touches() const {
    return *G::inputMgr;
}

void GameForToolkit::forgetTouches() const {
    G::inputMgr->resetTouchPoints();
}

Signal<>& GameForToolkit::enterFrame() const {
    return G::enterFrame;
}

Signal<>& GameForToolkit::everySecond() const {
    return G::timeMgr->timer;
}

void GameForToolkit::warn(std::string_view line) const {
    shell::Logger::write(shell::LogLevel::Warn, true, line, {});
}

} // namespace zanderly::app
