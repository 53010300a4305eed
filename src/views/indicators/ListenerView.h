#pragma once

#include "base/Value.h"
#include "world/objects/AdditionalViews.h"

namespace zanderly::world {
class WorldObject;
}

namespace zanderly::views {

class MapListenerVisual;

/// Shows the range of one of an object's map listeners, until the next touch.
class ListenerView final : public world::IAdditionalView {
public:
    /// What to ask of the object for that.
    static world::WorldObjectViewData request(const Value& listenerId,
                                              world::AdditionalViewPriority priority = world::PRIORITY_NORMAL);

    ListenerView(world::WorldObject& object, Value listenerId);

    /// The range is drawn by `update`.
    void show() override {}
    void hide() override;
    void update() override;
    void destroy() override { hide(); }
    Ref<vexlin::Node> getNode() const override { return nullptr; }

private:
    void onTouch();

    Weak<world::WorldObject> _object;
    Value _listenerId;
    Ref<MapListenerVisual> _visual;
};

} // namespace zanderly::views
