/*
 * Runs a long press from the first touch to the start of a move. startWait starts the delay timer,
 * its completion calls showRing, and update fills the ring frame by frame until _waitMs has passed
 * and startEdit is called. A lifted finger, a reload and a full ring lead to stopWait, which
 * undoes whatever stage has been reached.
 */
#include "interaction/placement/EditModeTimeSwitcher.h"

#include "extensions/Device.h"
#include "gui/MobileUIScale.h"
#include "gui/bars/GUICircleProgressBar.h"
#include "interaction/placement/Placement.h"
#include "link/session/ClientToServer.h"
#include "platform/Timer.h"
#include "shell/G.h"
#include "shell/TimeManager.h"
#include "shell/input/UserInputManager.h"
#include "views/Layers.h"
#include "world/camera/Camera.h"
#include "world/objects/WorldObject.h"
#include "world/objects/WorldObjectManager.h"
#include "world/tiles/TransformationUtil.h"

namespace zanderly::interaction {
namespace {

constexpr double kMsPerSecond = 1000;
constexpr int kDefaultDelayMs = 1000;
constexpr int kVibrationMs = 1000;

} // namespace

// Until setTimes is called the delay is 1000 ms and _waitMs is 0, so the ring counts as full at
// its first update.
EditModeTimeSwitcher::EditModeTimeSwitcher() : _delayTimer(make<platform::Timer>(kDefaultDelayMs, 1)) {}

void EditModeTimeSwitcher::constructed() {
    Object::constructed();
    _delayTimer->completed.add(this, &EditModeTimeSwitcher::showRing);
    G::c2s->gameWillReload.add(this, &EditModeTimeSwitcher::stopWait);
    G::objects->pressed.add(this, &EditModeTimeSwitcher::startWait);
}

void EditModeTimeSwitcher::setTimes(double delay, double wait) {
    // setTimes(0.5, 2) gives a delay of 500 ms and a _waitMs of 2000; the ring is then a quarter
    // full 500 ms after it appears.
    _delayTimer->setDelay(toInt32(delay * kMsPerSecond));
    _waitMs = wait * kMsPerSecond;
}

void EditModeTimeSwitcher::startWait(world::WorldObject& object) {
    if (G::inputMgr->getTouchPointsNum() != 1 || !Placement::canEdit(object))
        return;
    _object = object;
    // The finger may be lifted beside the object, or over a popup that has opened meanwhile.
    G::inputMgr->everyTouch.addEventListener(platform::TouchEvent::kEnd, this, &EditModeTimeSwitcher::stopWait);
    _delayTimer->start();
}

void EditModeTimeSwitcher::stopWait() {
    G::inputMgr->everyTouch.removeEventListener(platform::TouchEvent::kEnd, this, &EditModeTimeSwitcher::stopWait);
    _object.reset();
    _delayTimer->reset();
    // Before the delay is over there is no ring and nothing from showRing to remove. keepRingSize
    // uses _ring unchecked, so its listener has to go together with the ring.
    if (const auto ring = std::exchange(_ring, nullptr)) {
        G::enterFrame.removeOwner(this);
        G::camera->zoomChanged.removeOwner(this);
        ring->node().detachFromParent();
        ring->dispose();
    }
}

void EditModeTimeSwitcher::showRing() {
    _startMs = G::timeMgr->getCurrentTimeMs();
    _ring = make<gui::GUICircleProgressBar>("under_finger_indicator");
    _ring->setValues(0, 1, 0).setMouseEnabled(false);
    _ring->setPosition(world::TransformationUtil::stageToWorld(platform::stage().pointer()));
    keepRingSize();
    G::layers->ingameHudLayer->addChild(_ring->node());
    G::camera->zoomChanged.add(this, &EditModeTimeSwitcher::keepRingSize);
    G::enterFrame.add(this, &EditModeTimeSwitcher::update);
}

void EditModeTimeSwitcher::keepRingSize() {
    // Dividing by the zoom cancels the scaling of the map: at UI scale 1 and zoom 2 the ring gets
    // 0.5 and still shows at size 1.
    _ring->setScale(G::uiScale->scale() / G::camera->currentZoom());
}

void EditModeTimeSwitcher::update() {
    // The map may have been dragged earlier in this very frame.
    if (!_ring)
        return;
    const double elapsed = G::timeMgr->getCurrentTimeMs() - _startMs;
    if (elapsed < _waitMs) {
        _ring->setValue(elapsed / _waitMs);
        return;
    }
    // stopWait resets _object, so the object is taken out first. It is held weakly and may have
    // gone during the wait.
    const Ref<world::WorldObject> object = _object.lock();
    stopWait();
    if (object && G::placement->startEdit(*object, object->getData(), true))
        extensions::Device::vibrate(kVibrationMs);
}

} // namespace zanderly::interaction
