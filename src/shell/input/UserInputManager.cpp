#include "shell/input/UserInputManager.h"

#include "base/Numbers.h"
#include "gui/GUIContainer.h"
#include "platform/Loop.h"
#include "shell/Application.h"
#include "shell/G.h"
#include "shell/GameState.h"
#include "shell/Screens.h"
#include "shell/StageUtil.h"
#include "shell/input/EdgeScroll.h"
#include "shell/input/InputDevices.h"
#include "shell/input/TouchWorld.h"
#include "shell/logging/PopupLogger.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace zanderly::shell {
namespace {

using platform::MouseEvent;
using platform::stage;
using platform::TouchEvent;

/// The inches that a gesture must move to count as a drag.
constexpr double SWIPE_EPSILON = 0.15;

bool isDragFrom(Point start) {
    return distance(start, stage().pointer()) / stage().dpi() > SWIPE_EPSILON;
}

/// The borders count as inside.
bool isOnStage(Point point) {
    return point.x >= 0 && point.x <= StageUtil::stageWidth() && point.y >= 0 && point.y <= StageUtil::stageHeight();
}

TouchWorld& world() {
    return *TouchWorld::installed();
}

bool isPointerOnInterface() {
    return G::screens->showsTip() || world().interfaceAt(stage().pointer()) ||
           (G::screens->showsPopup() && !G::screens->isBlendSwipeActive());
}

/// Only a tap acts on the village's ground, and only in the player's own village as it is played.
bool isTapOnVillage(const TouchEvent& touch) {
    return touch.type() == TouchEvent::kTap && G::stateMgr->isInNormalMode();
}

/// A tap on empty ground sends the hero walking.
bool moveToPoint(const TouchEvent& touch) {
    return isTapOnVillage(touch) && world().tapMap(touch);
}

std::optional<Weak<gui::GUIContainer>> frontElement(const Ref<gui::GUIContainer>& element) {
    return element ? std::optional(Weak<gui::GUIContainer>(element)) : std::nullopt;
}

} // namespace

void UserInputManager::init() {
    if (_devices)
        return;
    _devices = make<InputDevices>(*this);
    oldMousePos = stage().pointer();
    addWorldStops();
    _tapListeners.addEventListener(TouchEvent::kTap, this, &UserInputManager::onTap);
    for (const std::string_view type : {TouchEvent::kBegin, TouchEvent::kMove, TouchEvent::kEnd, TouchEvent::kTap}) {
        // First among those of every touch: whatever one of them starts here waits for the next touch.
        everyTouch.addEventListener(type, this, &UserInputManager::onTouch, std::numeric_limits<std::int32_t>::max());
        // The only listener of the stage's touches.
        stage().addEventListener(type, this, [this](const TouchEvent& touch) { everyTouch.dispatchEvent(touch); });
    }
    // An error may have cut a gesture's bookkeeping short.
    platform::loop().uncaughtError.add(this, &UserInputManager::resetTouchPoints);
}

void UserInputManager::onTouch(const TouchEvent& touch) {
    if (touch.type() == TouchEvent::kBegin)
        onTouchBegin(touch);
    else if (touch.type() == TouchEvent::kMove)
        onTouchMove(touch);
    else if (touch.type() == TouchEvent::kEnd)
        onTouchEnd(touch);
    else {
        swallowIfFrontClosed();
        // The listeners of every tap stand beside this manager's own, by their priorities.
        _tapListeners.dispatchEvent(touch);
    }
}

void UserInputManager::swallowIfFrontClosed() {
    // One that has been freed since is gone too, whatever stands in front now.
    const auto gone = [](const std::optional<Weak<gui::GUIContainer>>& atBegin, const Ref<gui::GUIContainer>& now) {
        return atBegin && (!*atBegin || atBegin->get() != now.get());
    };
    if ((_tipAtBegin && !G::screens->showsTip()) || gone(_popupAtBegin, G::screens->currentPopup()) ||
        gone(_panelAtBegin, G::screens->panel()))
        _deleteClick = true;
}

void UserInputManager::addWorldStops() {
    _road.add(TouchStop::Fixed, *this, [](const TouchEvent& touch) { return world().takeOnInterface(touch); });
    _road.add(TouchStop::Objects, *this, [](const TouchEvent& touch) {
        return world().takeOnObjects(touch) || (isTapOnVillage(touch) && world().tapTile(touch));
    });
    _road.add(TouchStop::Map, *this, &moveToPoint);
}

void UserInputManager::resetTouchPoints() {
    _touchPoints.clear();
}

void UserInputManager::lock(Object& registrar, LockCheck check) {
    _road.add(TouchStop::Lock, registrar, std::move(check));
}

void UserInputManager::unlock(const Object& registrar) {
    _road.remove(TouchStop::Lock, registrar);
}

bool UserInputManager::isLocked(const TouchEvent& touch) const {
    return _road.send(touch, TouchStop::Lock, TouchStop::Lock).has_value();
}

void UserInputManager::deliver(const TouchEvent& touch) {
    if (isLocked(touch))
        return;
    dispatchEvent(touch.freshCopy());
    _road.send(touch, TouchStop::Fixed);
}

void UserInputManager::onTouchBegin(const TouchEvent& touch) {
    // A popup that closed itself between gestures, on a timer or a reply, took no tap: the next gesture's is its own.
    if (_touchPoints.empty()) {
        _deleteClick = false;
        _tipAtBegin = G::screens->showsTip();
        _popupAtBegin = frontElement(G::screens->currentPopup());
        // The panel takes only a gesture that begins on it; one beside it may close it and go on.
        const Ref<gui::GUIContainer> panel = G::screens->panel();
        _panelAtBegin =
            panel && panel->node().getHitNode(touch.position.x, touch.position.y) ? frontElement(panel) : std::nullopt;
    }
    if (PopupLogger::isShown())
        return;
    _touchOnGUI = isPointerOnInterface();
    if (!G::main->gameStarted())
        return;
    if (!_touchOnGUI && G::screens->panel())
        _deleteClick = true;
    _beginPosition = oldMousePos = stage().pointer();
    G::enterFrame.add(this, &UserInputManager::swipe);
    stage().addEventListener(MouseEvent::kUp, this, &UserInputManager::onMouseUpOnMap);
    if (!touch.modifiers.shift)
        addTouchPoint(touch);
    deliver(touch);
}

void UserInputManager::addTouchPoint(const TouchEvent& touch) {
    _mouseMoved = false;
    // A finger whose tap never arrived must not make its own next touch a pinch.
    removeTouchPoint(touch.touchPointId);
    const int size = toInt32(std::max(touch.contactSize.width, touch.contactSize.height) / 2);
    _touchPoints.push_back({touch.touchPointId, touch.position, size});
    if (_touchPoints.size() == 2) {
        _zoomStartValue = world().zoom();
        _zoomTouchStartDistance = pinchDistance();
        _startedZooming = true;
    }
    if (_touchPoints.size() > 1)
        world().stopEditWait();
}

void UserInputManager::removeTouchPoint(std::int32_t id) {
    std::erase_if(_touchPoints, [id](const TouchPoint& point) { return point.id == id; });
}

double UserInputManager::pinchDistance() const {
    return distance(_touchPoints[0].point, _touchPoints[1].point);
}

void UserInputManager::onTouchMove(const TouchEvent& touch) {
    const auto moved = std::ranges::find(_touchPoints, touch.touchPointId, &TouchPoint::id);
    if (moved != _touchPoints.end())
        moved->point = touch.position;
    if (isLocked(touch))
        return;
    dispatchEvent(touch.freshCopy());
    if (_touchPoints.size() != 2 || G::screens->showsPopup())
        return;
    _mouseMoved = true;
    // Two fingers that came down on one point have no ratio until they part.
    if (_zoomTouchStartDistance == 0)
        _zoomTouchStartDistance = pinchDistance();
    else
        world().setZoom(_zoomStartValue * (pinchDistance() / _zoomTouchStartDistance));
}

void UserInputManager::onTouchEnd(const TouchEvent& touch) {
    deliver(touch);
    // Before the listeners of every touch, which judge the lift by it.
    swallowIfFrontClosed();
}

void UserInputManager::onTap(const TouchEvent& touch) {
    removeTouchPoint(touch.touchPointId);
    if (_startedZooming) {
        _startedZooming = !_touchPoints.empty();
        return;
    }
    if (G::main->gameStarted() && !std::exchange(_deleteClick, false))
        deliver(touch);
}

void UserInputManager::onMouseUpOnMap() {
    stage().removeEventListener(MouseEvent::kUp, this, &UserInputManager::onMouseUpOnMap);
    G::enterFrame.remove(this, &UserInputManager::swipe);
}

void UserInputManager::swipe() {
    if (_touchPoints.size() == 2)
        return;
    if (isDragFrom(oldMousePos))
        _deleteClick = true;
    if (world().carriesObject()) {
        const auto step = edgeScrollStep(stage().pointer(), {StageUtil::stageWidth(), StageUtil::stageHeight()});
        if (_deleteClick && step)
            world().pan(*step);
    } else if (!_touchOnGUI) {
        moveWorld();
    }
}

void UserInputManager::moveWorld() {
    if (_startedZooming || world().panLocked())
        return;
    const Point pointer = stage().pointer();
    const bool moved = isDragFrom(_beginPosition);
    _deleteClick = _deleteClick || moved;
    if (!isOnStage(pointer) && !world().inFullscreen()) {
        // The pan ends, but the finger is still down: wherever it is lifted, that is neither a tap nor a long press.
        G::enterFrame.remove(this, &UserInputManager::swipe);
        _deleteClick = true;
        world().stopEditWait();
        return;
    }
    const Point step = pointer - std::exchange(oldMousePos, pointer);
    world().pan(-Point{std::trunc(step.x), std::trunc(step.y)} / world().zoom());
    _mouseMoved = _mouseMoved || moved;
    if (moved)
        world().stopEditWait();
}

} // namespace zanderly::shell
