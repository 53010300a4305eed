#include "quests/tutorial/TutorialContext.h"

#include "economy/drops/DropManager.h"
#include "platform/Loop.h"
#include "platform/Stage.h"
#include "script/interfaces/IInterfaceDescriptor.h"
#include "shell/Application.h"
#include "shell/EventBus.h"
#include "shell/G.h"
#include "shell/Screens.h"
#include "shell/events/ScreenEvents.h"
#include "shell/events/WorldEvents.h"
#include "shell/input/UserInputManager.h"

#include <limits>

namespace zanderly::quests {

using platform::TouchEvent;
using shell::ClosedEvent;
using shell::OpenedEvent;
using shell::OpeningEvent;
using shell::RewardsEvent;

namespace {

/// After every other listener of the same event, so that the game has reacted by the time the tutorial looks.
constexpr std::int32_t kLastOfAll = std::numeric_limits<std::int32_t>::min();

} // namespace

Ref<gui::GUIContainer> TutorialContext::openIngameHud() const {
    const Ref<gui::GUIContainer> hud = G::screens->panel();
    return hud && hud.get() != _closedIngameHud.get() ? hud : nullptr;
}

bool TutorialContext::isIngameHudOpened() const {
    return static_cast<bool>(openIngameHud());
}

Ref<script::IHUDDescriptor> TutorialContext::getIngameHudDescriptor() const {
    return openIngameHud() ? G::screens->panelDescriptor() : nullptr;
}

Ref<script::Schedule> TutorialContext::getIngameHudSchedule() const {
    const Ref<script::IHUDDescriptor> descriptor = getIngameHudDescriptor();
    return descriptor ? descriptor->getSchedule() : nullptr;
}

bool TutorialContext::isPopupQueued(std::string_view name) const {
    return std::ranges::find(_queuedPopups, name) != _queuedPopups.end();
}

void TutorialContext::registerListeners() {
    unregisterListeners();
    EventDispatcher& touches = G::inputMgr->everyTouch;
    touches.addEventListener(TouchEvent::kBegin, this, &TutorialContext::onTouchBegin, kLastOfAll);
    touches.addEventListener(TouchEvent::kMove, this, &TutorialContext::onTouchMove, kLastOfAll);
    touches.addEventListener(TouchEvent::kTap, this, &TutorialContext::onTouchTap, kLastOfAll);
    shell::EventBus& bus = *G::eventBus;
    bus.addEventListener(OpeningEvent::TYPE_HUD, this, &TutorialContext::onHudOpening, kLastOfAll);
    bus.addEventListener(ClosedEvent::TYPE_HUD, this, &TutorialContext::onHudClosed, kLastOfAll);
    bus.addEventListener(OpenedEvent::TYPE_HUD, this, &TutorialContext::onHudOpened, kLastOfAll);
    bus.addEventListener(OpeningEvent::TYPE_INGAME_HUD, this, &TutorialContext::update, kLastOfAll);
    bus.addEventListener(ClosedEvent::TYPE_INGAME_HUD, this, &TutorialContext::onIngameHudClosed, kLastOfAll);
    bus.addEventListener(OpenedEvent::TYPE_POPUP, this, &TutorialContext::onPopupOpened, kLastOfAll);
    bus.addEventListener(OpeningEvent::TYPE_POPUP, this, &TutorialContext::onPopupRequested, kLastOfAll);
    bus.addEventListener(OpenedEvent::TYPE_POPUP_FAILED, this, &TutorialContext::onPopupFailed, kLastOfAll);
    bus.addEventListener(ClosedEvent::TYPE_POPUP, this, &TutorialContext::onPopupClosed, kLastOfAll);
    bus.addEventListener(
        OpenedEvent::TYPE_TIP, this, [this] { _showsTip = true, update(); }, kLastOfAll);
    bus.addEventListener(
        ClosedEvent::TYPE_TIP, this, [this] { _showsTip = false, update(); }, kLastOfAll);
    bus.addEventListener(RewardsEvent::REWARDS_DROPPED, this, &TutorialContext::onRewardsDropped, kLastOfAll);
    bus.addEventListener(RewardsEvent::ALL_REWARDS_PICKED_UP, this, &TutorialContext::onAllRewardsPickedUp, kLastOfAll);
    bus.addEventListener(shell::WorldObjectModifiedEvent::WORLD_OBJECT_MODIFIED, this,
                         &TutorialContext::onObjectModified, kLastOfAll);
    G::main->loadingBarCompleted.add(this, &TutorialContext::update, kLastOfAll);
    // The update below comes before a start's first frame has drawn anything, when a control that no frame has placed
    // yet still stands at the stage's corner; a step that took it for found, and holds the touches, would hold them for
    // good. Once more, then, after the drawing, which listens at the default priority.
    platform::loop().frameExit.addOnce(this, &TutorialContext::update, kLastOfAll);
    _registered = true;

    _openedPopup = G::screens->currentPopupType();
    _showsTip = G::screens->showsTip();
    // What waited or fell while the context was away would otherwise be missed for good.
    const std::vector<std::string> waiting = G::screens->queuedPopups();
    _queuedPopups.assign(waiting.rbegin(), waiting.rend());
    _floatingDrops = G::dropMgr && G::dropMgr->hasFloatingDrops();
    update();
}

void TutorialContext::unregisterListeners() {
    if (G::inputMgr)
        G::inputMgr->everyTouch.removeEventListeners(this);
    if (G::eventBus)
        G::eventBus->removeEventListeners(this);
    if (G::main)
        G::main->loadingBarCompleted.removeOwner(this);
    if (platform::Loop::isAvailable())
        platform::loop().frameExit.remove(this, &TutorialContext::update);
    _registered = false;
}

void TutorialContext::clean() {
    unregisterListeners();
    _queuedPopups.clear();
    _completedChains.clear();
    updated.removeAll();
    objectModified.removeAll();
}

void TutorialContext::update() const {
    if (_registered)
        updated.dispatch();
}

void TutorialContext::onTouchBegin(const TouchEvent&) {
    _touchPosition = platform::stage().pointer();
    update();
}

void TutorialContext::onTouchMove(const TouchEvent&) {
    if (_touchPosition)
        _touchPosition = platform::stage().pointer();
}

void TutorialContext::onTouchTap() {
    _touchPosition.reset();
    update();
}

void TutorialContext::onHudOpening(const OpeningEvent& event) {
    _openedHud = event.getTarget();
    update();
}

void TutorialContext::onHudOpened() {
    // A screen that slides in brings its controls into the window only once it is there, and a control stands where
    // it is only once a drawing has placed it: on a slow machine the slide may end before any frame has drawn it.
    update();
    platform::loop().frameExit.addOnce(this, &TutorialContext::update, kLastOfAll);
}

void TutorialContext::onHudClosed() {
    _openedHud.clear();
    update();
}

void TutorialContext::onIngameHudClosed() {
    // The panel announces its close while it is still the current one.
    _closedIngameHud = G::screens->panel();
    update();
}

void TutorialContext::onPopupRequested(const OpeningEvent& event) {
    _queuedPopups.insert(_queuedPopups.begin(), event.getTarget());
    update();
}

void TutorialContext::onPopupOpened(const OpenedEvent& event) {
    if (!_queuedPopups.empty())
        _queuedPopups.erase(_queuedPopups.begin());
    _openedPopup = event.getTarget();
    update();
}

void TutorialContext::onPopupFailed() {
    if (!_queuedPopups.empty())
        _queuedPopups.erase(_queuedPopups.begin());
    update();
}

void TutorialContext::onPopupClosed() {
    _openedPopup.clear();
    update();
}

void TutorialContext::onRewardsDropped() {
    // An empty list leaves nothing to pick up, so nothing would ever clear the flag.
    if (G::dropMgr && G::dropMgr->hasFloatingDrops())
        _floatingDrops = true;
    update();
}

void TutorialContext::onAllRewardsPickedUp() {
    _floatingDrops = false;
    update();
}

void TutorialContext::onObjectModified(const shell::WorldObjectModifiedEvent& event) {
    objectModified.dispatch(*event.getWorldObject());
    update();
}

} // namespace zanderly::quests
