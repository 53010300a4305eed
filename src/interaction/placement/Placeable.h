#pragma once

#include "views/animation/AnimationViewBase.h"
#include "world/objects/IInteractable.h"

namespace zanderly::script {
class Schedule;
}
namespace zanderly::views {
class MapListenerVisual;
}
namespace zanderly::world {
class WorldObject;
}

namespace zanderly::interaction {

class IPlaceablePositioning;
class IPlacementBehaviour;
class SequencialComponent;

/// The ghost of the object that is being placed or moved. It follows the finger on the move layer, with its footprint
/// and its ranges, and joins the paths and pavements that it passes. It never changes its record.
class Placeable final : public world::IInteractable, public views::INodeOwner {
public:
    /// The ignored object, if any, is the one on the map that the ghost stands for.
    Placeable(Value record, IPlacementBehaviour& behaviour, Ref<world::WorldObject> ignored = {});

    /// Without a start, in the middle of the screen. A finger that is down takes it up.
    void initPosition(std::optional<Point> start = {});
    /// In world space. Nobody is told.
    void setPosition(Point position);
    /// Goes to the pointer, less the offset at which it is held.
    void duringMovement(Point offset = {});
    /// How far the pointer is from it, in world space.
    Point getTouchOffset() const;
    void announceMove(Point oldPosition);

    // The placement is confirmed; it ends, confirmed or not; the ghost goes.
    void place();
    void cancel();
    void destroy();
    bool isDestroyed() const { return _destroyed; }

    /// Its path piece, if it has one.
    Ref<SequencialComponent> getSequencialComponent() const;
    const IPlaceablePositioning& getPositioning() const { return *_positioning; }
    // Both also write its place into the report of the schedule that commits it.
    /// A copy of the record, at the ghost's place.
    Value getFilledData(script::Schedule& schedule) const;
    void updateWorldObject(world::WorldObject& object, script::Schedule& schedule) const;

    Ref<vexlin::Node> getNode() const override { return _node; }
    const Value& getData() const override { return _record; }
    Point getPosition() const override;
    void playAnimation(std::string_view name, bool force = false, const Value& params = {}) override;
    std::vector<Ref<BaseComponent>> getComponents() const override { return _components; }
    Ref<script::IInterfaceDescriptor> getInterfaceDescriptor() override;
    Point getIngameHudCameraPosition() const override { return {}; }

private:
    void constructed() override;
    void addAsset(const Value& asset);
    void createPositioning(const Value& positioning);
    void addClip(views::AnimationViewBase& view, vexlin::Clip& clip) override;
    void removeClip(views::AnimationViewBase& view, vexlin::Clip& clip) override;

    const Value _record;
    const Ref<IPlacementBehaviour> _behaviour;
    const Ref<world::WorldObject> _ignored;
    const Ref<vexlin::Node> _node;
    /// The first is the main one.
    std::vector<Ref<views::AnimationViewBase>> _views;
    std::vector<Ref<BaseComponent>> _components;
    std::vector<Ref<views::MapListenerVisual>> _listenerVisuals;
    Ref<IPlaceablePositioning> _positioning;
    bool _destroyed = false;
};

} // namespace zanderly::interaction
