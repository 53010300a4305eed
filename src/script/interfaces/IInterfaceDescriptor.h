#pragma once

#include "base/Object.h"

#include <vector>

namespace zanderly::world {
class IInteractable;
class WorldObject;
} // namespace zanderly::world

namespace zanderly::script {

class Initializer;
class Schedule;

using Initializers = std::vector<Ref<Initializer>>;
using Interactables = std::vector<Ref<world::IInteractable>>;

/// What a tap on something opens, and with which actions. It holds what was tapped, which therefore makes one anew each
/// time and does not keep it.
class IInterfaceDescriptor : public virtual Object {
public:
    virtual void show(bool fromShowMe = false) = 0;
    /// What a tap does.
    virtual void perform() = 0;
    virtual Initializers getAllInitializers() const = 0;
    /// Those that are on offer now.
    virtual Initializers getActiveInitializers() const = 0;
    virtual Ref<world::IInteractable> getInteractable() const = 0;
    /// Empty for an expansion.
    virtual Ref<world::WorldObject> getTarget() const = 0;
    virtual void destroy() = 0;
};

enum class IngameHudLayout { HONEY_LAYOUT, MAP_LAYOUT };

/// Opens the in-game HUD, and tells it how to behave.
class IHUDDescriptor : public IInterfaceDescriptor {
public:
    void show(bool = false) final { perform(); }
    void perform() final;

    virtual IngameHudLayout getLayout() const = 0;
    /// Whether a touch outside it, or a popup for missing requirements, closes it.
    virtual bool getHideOnClick() const = 0;
    /// The running action whose time it shows, or none.
    virtual Ref<Schedule> getSchedule() const = 0;
    /// Whether it has a selection panel, even one with nothing to page through.
    virtual bool hasGroup() const = 0;
    /// What that panel pages through.
    virtual const Interactables& getGroup() const = 0;
    virtual bool isSoundEnabled() const = 0;
    virtual std::int32_t getNameTextAlign() const = 0;
    /// The camera's zoom to return to on closing; NaN until it is set.
    virtual double getZoomOnExit() const = 0;
    virtual void setZoomOnExit(double zoom) = 0;
};

} // namespace zanderly::script
