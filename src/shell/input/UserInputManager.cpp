#include "shell/input/UserInputManager.h"

#include "interaction/placement/EditModeTimeSwitcher.h"
#include "interaction/placement/Placement.h"
#include "platform/Loop.h"
#include "shell/Application.h"
#include "shell/G.h"
#include "shell/GameState.h"
#include "shell/Screens.h"
#include "shell/StageUtil.h"
#include "shell/input/EdgeScroll.h"
#include "shell/input/InputDevices.h"
#include "shell/logging/PopupLogger.h"
#include "vexlin/Device.h"
#include "vexlin/scene/Node.h"
#include "views/Layers.h"
#include "world/camera/Camera.h"
#include "world/objects/WorldObject.h"
#include "world/tiles/Tile.h"
#include "world/tiles/TransformationUtil.h"
#include "world/village/Player.h"

#include <algorithm>
#include <cmath>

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

bool isPointerOnInterface() {
    const Point pointer = stage().pointer();
    return G::screens->showsTip() || G::layers->guiLayer->getHitNode(pointer.x, pointer.y) ||
           (G::screens->showsPopup() && !G::screens->isBlendSwipeActive());
}

} // namespace

void UserInputManager::init() {
    if (_devices)
        return;
    _devices = make<InputDevices>(*this);
    oldMousePos = stage().pointer();
    G::device->addListener(vexlin::events::kNoneNodeTouched, this, &UserInputManager::moveToPoint);
    stage().addEventListener(TouchEvent::kBegin, this, &UserInputManager::onTouchBegin);
    stage().addEventListener(TouchEvent::kMove, this, &UserInputManager::onTouchMove);
    stage().addEventListener(TouchEvent::kEnd, this, &UserInputManager::onTouchEnd);
    stage().addEventListener(TouchEvent::kTap, this, &UserInputManager::onTap);
    // An error may have cut a gesture's bookkeeping short.
    platform::loop().uncaughtError.add(this, &UserInputManager::resetTouchPoints);
}

void UserInputManager::resetTouchPoints() {
    _touchPoints.clear();
}

void UserInputManager::lock(Object& registrar, LockCheck check) {
    unlock(registrar);
    _lockChecks.push_back({registrar, std::move(check)});
}

void UserInputManager::unlock(const Object& registrar) {
    std::erase_if(_lockChecks, [&](const Lock& held) { return !held.registrar || held.registrar == &registrar; });
}

bool UserInputManager::isLocked(const TouchEvent& touch) const {
    // Over a copy, since a check may unlock.
    return std::ranges::any_of(std::vector(_lockChecks),
                               [&](const Lock& held) { return held.registrar && held.check(touch); });
}

void UserInputManager::deliver(const TouchEvent& touch) {
    if (isLocked(touch))
        return;
    dispatchEvent(touch.freshCopy());
    G::device->dispatchInputEvent(touch);
}

void UserInputManager::onTouchBegin(const TouchEvent& touch) {
    // A popup that closed itself between gestures, on a timer or a reply, took no tap: the next gesture's is its own.
    if (_touchPoints.empty())
        _tapSwallowed = false;
    if (PopupLogger::isShown())
        return;
    _touchOnGUI = isPointerOnInterface();
    if (!G::main->gameStarted())
        return;
    if (!_touchOnGUI && G::screens->panel())
        _tapSwallowed = true;
    _beginPosition = oldMousePos = stage().pointer();
    G::enterFrame.add(this, &UserInputManager::swipe);
    stage().addEventListener(MouseEvent::kUp, this, &UserInputManager::onMouseUpOnMap);
    if (!touch.modifiers.shift)
        addTouchPoint(touch);
    deliver(touch);
}

void UserInputManager::addTouchPoint(const TouchEvent& touch) {
    _gestureMoved = false;
    // A finger whose tap never arrived must not make its own next touch a pinch.
    removeTouchPoint(touch.touchPointId);
    const int size = toInt32(std::max(touch.contactSize.width, touch.contactSize.height) / 2);
    _touchPoints.push_back({touch.touchPointId, touch.position, size});
    if (_touchPoints.size() == 2) {
        _zoomStartValue = G::camera->currentZoom();
        _zoomTouchStartDistance = pinchDistance();
        _startedZooming = true;
    }
    if (_touchPoints.size() > 1)
        G::editModeSwitcher->stopWait();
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
    _gestureMoved = true;
    // Two fingers that came down on one point have no ratio until they part.
    if (_zoomTouchStartDistance == 0)
        _zoomTouchStartDistance = pinchDistance();
    else
        G::camera->setZoom(_zoomStartValue * (pinchDistance() / _zoomTouchStartDistance));
}

void UserInputManager::onTouchEnd(const TouchEvent& touch) {
    deliver(touch);
}

void UserInputManager::onTap(const TouchEvent& touch) {
    removeTouchPoint(touch.touchPointId);
    if (_startedZooming) {
        _startedZooming = !_touchPoints.empty();
        return;
    }
    if (G::main->gameStarted() && !std::exchange(_tapSwallowed, false) && touch.targetIsStage)
        deliver(touch);
}

void UserInputManager::onMouseUpOnMap() {
    stage().removeEventListener(MouseEvent::kUp, this, &UserInputManager::onMouseUpOnMap);
    G::enterFrame.remove(this, &UserInputManager::swipe);
    G::enterFrame.addOnce(this, &UserInputManager::releaseTap);
}

void UserInputManager::swipe() {
    if (_touchPoints.size() == 2)
        return;
    if (isDragFrom(oldMousePos))
        _tapSwallowed = true;
    if (G::placement->swipeObject()) {
        const auto step = edgeScrollStep(stage().pointer(), {StageUtil::stageWidth(), StageUtil::stageHeight()});
        if (_tapSwallowed && step)
            G::camera->moveCenter(*step);
    } else if (!_touchOnGUI) {
        moveWorld();
    }
}

void UserInputManager::moveWorld() {
    if (_startedZooming || G::camera->isLocked())
        return;
    const Point pointer = stage().pointer();
    const bool moved = isDragFrom(_beginPosition);
    _tapSwallowed = _tapSwallowed || moved;
    if (!isOnStage(pointer) && !G::camera->inFullscreen()) {
        // The pan ends, but the finger is still down: wherever it is lifted, that is neither a tap nor a long press.
        G::enterFrame.remove(this, &UserInputManager::swipe);
        _tapSwallowed = true;
        G::editModeSwitcher->stopWait();
        return;
    }
    const Point step = pointer - std::exchange(oldMousePos, pointer);
    G::camera->moveCenter(-Point{std::trunc(step.x), std::trunc(step.y)} / G::camera->currentZoom());
    _gestureMoved = _gestureMoved || moved;
    if (moved)
        G::editModeSwitcher->stopWait();
}

void UserInputManager::moveToPoint(const TouchEvent& touch) {
    if (touch.type() != TouchEvent::kTap || !G::stateMgr->isInNormalMode())
        return;
    using namespace world::TransformationUtil;
    const Point point = stageToWorld({std::trunc(touch.position.x), std::trunc(touch.position.y)});
    world::Tile& tile = getTileUnderPoint(point);
    const bool isOnMap = tile.coords == getTileCoordsUnderPoint(point);
    // The empty part of an occupied tile belongs to its object, whether or not there is a hero to walk.
    if (isOnMap && tile.collider()) {
        if (const Ref<vexlin::Node> node = tile.collider()->getNode())
            node->dispatch(TouchEvent::kTap, touch);
    } else if (G::player->hero &&
               &tile != &getTileUnderPoint(G::player->hero->getPosition(), world::Rounding::Nearest)) {
        if (isOnMap)
            tile.playTapAnimation();
        G::player->moveHero(tile);
    }
}

} // namespace zanderly::shell
