#pragma once

#include "base/Geometry.h"
#include "base/Value.h"

namespace zanderly::script {
class HUDDescriptor;
}
namespace zanderly::world {
class WorldObject;
}

namespace zanderly::interaction {

class Placeable;

/// What tells one kind of placement from another: the buttons that commit it, and what follows its end.
class IPlacementBehaviour : public virtual Object {
public:
    /// The placement is confirmed.
    virtual void place(Placeable& /*ghost*/) {}
    /// It ends by a change of the game mode, confirmed or not.
    virtual void cancel() {}
    /// The ghost is going; tells the components on the map.
    virtual void destroy(const Placeable& ghost);
    virtual Ref<script::HUDDescriptor> getInterfaceDescriptor(Placeable& ghost) const = 0;
};

/// A new object, from the shop or from an editor's hand.
class PlacementNew final : public IPlacementBehaviour {
public:
    /// Without a shop row it costs nothing. `remaining` counts this copy and those that may follow it.
    PlacementNew(Value objectTemplate, Value shopRow, std::uint32_t remaining)
        : _template(std::move(objectTemplate)), _shopRow(std::move(shopRow)), _remaining(remaining) {}

    void place(Placeable& ghost) override;
    Ref<script::HUDDescriptor> getInterfaceDescriptor(Placeable& ghost) const override;

private:
    Value _template;
    Value _shopRow;
    std::uint32_t _remaining;
};

/// An object of the map is moved. It is hidden meanwhile.
class PlacementEdit final : public IPlacementBehaviour {
public:
    explicit PlacementEdit(world::WorldObject& target);

    void place(Placeable& ghost) override;
    void cancel() override;
    void destroy(const Placeable& ghost) override;
    Ref<script::HUDDescriptor> getInterfaceDescriptor(Placeable& ghost) const override;

private:
    Ref<world::WorldObject> _target;
    Point _startPosition;
};

/// An object comes back from the warehouse.
class PlacementStash final : public IPlacementBehaviour {
public:
    explicit PlacementStash(world::WorldObject& stashed);

    Ref<script::HUDDescriptor> getInterfaceDescriptor(Placeable& ghost) const override;

private:
    Ref<world::WorldObject> _stashed;
};

} // namespace zanderly::interaction
