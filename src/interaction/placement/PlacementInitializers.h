#pragma once

#include "script/initializers/Initializer.h"
#include "script/initializers/WidgetDescriptor.h"

namespace zanderly::interaction {

class Placeable;

/// The ghost's place is free.
class PositioningRequirement final : public script::RequirementDescription {
public:
    PositioningRequirement(Placeable& ghost, bool forEditor);

    bool isFullfilled() const override;
    bool fallback(const Ref<world::IInteractable>& interactable) override;
    std::string_view getType() const override { return POSITIONING_REQUIREMENT; }

private:
    Ref<Placeable> _ghost;
    bool _forEditor;
};

/// A button that ends a placement. The schedule that it runs is all that the server learns of it.
class PlacementInitializer : public script::Initializer {
public:
    /// On false nothing has changed, and the placement goes on.
    bool perform(const Ref<world::IInteractable>& interactable) final;

protected:
    PlacementInitializer(std::string_view id, Ref<world::WorldObject> target, Placeable& ghost,
                         script::WidgetDescriptor widget, script::Requirements requirements);

    /// Once the requirements have been charged. It must leave the game in the normal mode.
    virtual void commit(script::Schedule& schedule) = 0;

    const Ref<Placeable> _ghost;
};

/// Makes a new object: "buy" from a row of "shop_objects", and "store" without one.
class PlaceInitializer final : public PlacementInitializer {
public:
    PlaceInitializer(Placeable& ghost, script::WidgetDescriptor widget, const Value& shopRow);

private:
    void commit(script::Schedule& schedule) override;

    Value _shopRow;
};

/// Moves an object to the ghost's place, or deletes it for an editor.
class EditInitializer final : public PlacementInitializer {
public:
    static constexpr std::string_view MOVE = "move";
    static constexpr std::string_view DELETE = "delete";

    EditInitializer(world::WorldObject& object, Placeable& ghost, script::WidgetDescriptor widget,
                    std::string_view action);

private:
    void commit(script::Schedule& schedule) override;
};

/// Puts an object of the warehouse on the ghost's place.
class FromStashInitializer final : public PlacementInitializer {
public:
    FromStashInitializer(world::WorldObject& object, Placeable& ghost, script::WidgetDescriptor widget);

private:
    void commit(script::Schedule& schedule) override;
};

/// Takes an object off the map into the warehouse, unless it is busy or holds another.
class StashInitializer final : public PlacementInitializer {
public:
    StashInitializer(world::WorldObject& object, Placeable& ghost, script::WidgetDescriptor widget);

private:
    void commit(script::Schedule& schedule) override;
};

} // namespace zanderly::interaction
