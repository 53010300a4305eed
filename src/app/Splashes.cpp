/*
 * Loads two pictures as soon as the object is made, signals once both have arrived or failed, and
 * then shows them one at a time at the bottom of the display list. The owner waits for that signal
 * before showing either. Taking a picture down also lets go of it, so each can be shown only once.
 */
#include "app/Splashes.h"

#include "gui/MobileUIScale.h"
#include "platform/display/DisplayList.h"
#include "platform/display/Picture.h"
#include "shell/G.h"
#include "shell/StageUtil.h"
#include "shell/logging/Logger.h"

namespace zanderly::app {

using namespace shell;
namespace {

// Only this exact size counts: a screen of 1536 by 2048 gets the ordinary pictures, drawn at twice
// the scale.
constexpr Size kRetinaScreen{2048, 1536};

// A picture that is not on the stage is kept: showTitle() calls hide() first, and the title has to
// survive that.
void takeDown(Ref<platform::Picture>& splash, std::string_view logLine) {
    if (!splash || !splash->isOnStage())
        return;
    Logger::warn(logLine);
    std::exchange(splash, nullptr)->removeFromParent();
}

} // namespace

void Splashes::constructed() {
    Object::constructed();
    _retina = Size{StageUtil::stageWidth(), StageUtil::stageHeight()} == kRetinaScreen;
    _title = load(_retina ? "splash_zd_retina.png" : "splash_zd.png");
    _maker = load(_retina ? "splash_quindle_retina.png" : "splash_quindle.png");
    StageUtil::screenResized().add(this, &Splashes::layOut);
}

Ref<platform::Picture> Splashes::load(std::string_view name) {
    Ref<platform::Picture> picture = make<platform::Picture>();
    picture->loaded.addOnce(this, &Splashes::handleArrival);
    picture->failed.addOnce(this, [this](const std::string& reason) {
        Logger::warn(reason);
        handleArrival();
    });
    picture->load(std::string(name));
    ++_awaited;
    return picture;
}

void Splashes::handleArrival() {
    layOut();
    if (--_awaited == 0)
        ready.dispatch();
}

void Splashes::layOut() {
    for (const Ref<platform::Picture>& splash : {_title, _maker}) {
        if (!splash)
            continue;
        splash->setScale((_retina ? 1 : 2) * G::uiScale->scale());
        // A stage of 1000 and a picture of 1200 give -100, so a picture that is too wide is cut
        // equally on both sides.
        splash->setX((StageUtil::stageWidth() - splash->width()) / 2);
    }
}

void Splashes::showMaker() {
    platform::displayList().addChildAt(*_maker, 0);
}

void Splashes::showTitle() {
    hide();
    Logger::warn("Showing Quindle splashscreen.");
    platform::displayList().addChildAt(*_title, 0);
}

void Splashes::hide() {
    takeDown(_title, "Hiding quindle splashscreen.");
    takeDown(_maker, "Hiding maker splashscreen.");
}

} // namespace zanderly::app
