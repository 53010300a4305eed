#pragma once

#include "base/Geometry.h"
#include "base/Signal.h"

namespace zanderly::world {

class IInteractable;

/// Something to do with a thing on the map, once the camera has arrived there.
class BaseCameraAction : public virtual Object {
public:
    /// Keeps the thing, if the action is possible with it.
    bool assign(IInteractable& interactable);
    /// Empty before `assign`, after `destroy`, and once the thing has gone.
    Ref<IInteractable> getInteractable() const { return _interactable.lock(); }

    virtual void destroy() { _interactable = {}; }
    virtual bool isPossible(IInteractable&) { return true; }
    virtual void perform() = 0;

private:
    Weak<IInteractable> _interactable;
};

/// Takes the nearest of some things that one of its actions accepts, clears the screen, moves the camera there and lets
/// the action perform. It is used once; the camera holds it on the way.
class CameraAnimation final : public virtual Object {
public:
    /// With the target point, just before the action performs.
    Signal<Point> notifications;

    CameraAnimation& addAction(BaseCameraAction& action);
    CameraAnimation& addPossibleTarget(IInteractable& interactable);
    template <class Interactables>
    CameraAnimation& addPossibleTargets(const Interactables& interactables) {
        for (const auto& interactable : interactables)
            addPossibleTarget(*interactable);
        return *this;
    }
    // In world units, added to the target point.
    CameraAnimation& setOffsetX(int x);
    CameraAnimation& setOffsetY(int y);

    /// Answers false, having changed nothing, if no action accepts any of the things.
    bool play(bool animate = true);
    void destroy();

private:
    void approach(IInteractable& interactable, BaseCameraAction& action, bool animate);
    void arrive(Point target, BaseCameraAction& action);

    std::vector<Ref<BaseCameraAction>> _actions;
    std::vector<Ref<IInteractable>> _interactables;
    Point _offset;
};

} // namespace zanderly::world
