/*
 * Finds the nearest target for which some action is possible, brings the camera there and performs
 * the action. Targets and actions are collected first, and `play` picks one pair and reports
 * whether it found any. Arrival tells the listeners, performs the action and then empties the
 * object, so it serves for one successful run.
 */
#include "world/camera/CameraAnimation.h"

#include "shell/G.h"
#include "shell/Screens.h"
#include "vexlin/scene/Node.h"
#include "world/camera/Camera.h"
#include "world/objects/WorldObject.h"

namespace zanderly::world {

namespace {

double distanceFromCamera(const Ref<IInteractable>& interactable) {
    const auto node = interactable->getNode();
    return distance(node ? node->position() : interactable->getPosition(), G::camera->getCenterPosition());
}

} // namespace

bool BaseCameraAction::assign(IInteractable& interactable) {
    if (!isPossible(interactable))
        return false;
    // The action remembers its target here, so `perform` can do without a parameter.
    _interactable = interactable;
    return true;
}

CameraAnimation& CameraAnimation::addAction(BaseCameraAction& action) {
    _actions.emplace_back(action);
    return *this;
}

CameraAnimation& CameraAnimation::addPossibleTarget(IInteractable& interactable) {
    _interactables.emplace_back(interactable);
    return *this;
}

CameraAnimation& CameraAnimation::setOffsetX(int x) {
    _offset.x = x;
    return *this;
}

CameraAnimation& CameraAnimation::setOffsetY(int y) {
    _offset.y = y;
    return *this;
}

bool CameraAnimation::play(bool animate) {
    // Targets at the same distance keep the order in which they were added.
    std::ranges::stable_sort(_interactables, {}, distanceFromCamera);
    for (const Ref<IInteractable>& interactable : _interactables) {
        // Distance counts before the order of actions: if the nearest target allows only the
        // second action, that wins over a farther one that allows the first.
        for (const Ref<BaseCameraAction>& action : _actions) {
            if (action->assign(*interactable)) {
                approach(*interactable, *action, animate);
                return true;
            }
        }
    }
    return false;
}

void CameraAnimation::approach(IInteractable& interactable, BaseCameraAction& action, bool animate) {
    const bool isObject = dynamic_cast<WorldObject*>(&interactable) != nullptr;
    const Point target = (isObject ? interactable.getIngameHudCameraPosition() : interactable.getPosition()) + _offset;
    G::screens->closePopup();
    G::screens->closePanel();
    // Without animation the camera is not moved here; the target only reaches the listeners.
    if (!animate)
        return arrive(target, action);
    // The callback holds this object and the action, so both outlive the caller's references until
    // the camera arrives or drops it.
    G::camera->animateToAndNotify(target, [self = Ref<CameraAnimation>(*this), target,
                                           chosen = Ref<BaseCameraAction>(action)] { self->arrive(target, *chosen); });
}

void CameraAnimation::arrive(Point target, BaseCameraAction& action) {
    notifications.dispatch(target);
    // The action may have lost its target during the move; then only the listeners hear of the
    // arrival.
    if (action.getInteractable())
        action.perform();
    destroy();
}

void CameraAnimation::destroy() {
    notifications.removeAll();
    // The list is emptied before the actions are destroyed, so a call back into this method finds
    // none to destroy twice.
    for (const Ref<BaseCameraAction>& action : std::exchange(_actions, {}))
        action->destroy();
    _interactables.clear();
}

} // namespace zanderly::world
