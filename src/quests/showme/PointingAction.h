#pragma once

#include "world/camera/CameraAnimation.h"
#include "world/objects/AdditionalViews.h"

namespace zanderly::world {
class WorldObject;
}

namespace zanderly::quests {

/// A camera action that leaves the hint's arrow over its object until the next tap anywhere. Meanwhile the show-me
/// manager holds it, and a reload takes the arrow away.
class PointingAction : public world::BaseCameraAction {
public:
    /// Takes the arrow away and stops waiting; the second time it does nothing.
    virtual void stopPointing();

protected:
    /// Shows the arrow over the object and waits for the next tap, which is never the one being handled.
    void point(world::WorldObject& object);
    /// The object pointed at, until the arrow goes.
    const Ref<world::WorldObject>& pointedAt() const { return _object; }

private:
    void onNextTap();

    Ref<world::WorldObject> _object;
    world::WorldObjectViewId _viewId;
    bool _pointing = false;
};

} // namespace zanderly::quests
