/*
 * Holds what a HUD needs to know about one object: its actions, what was tapped and how to behave.
 * The constructor takes the target and the actions, and the setters change defaults and return the
 * descriptor for chaining. Opening it is left to the base class, which passes the descriptor
 * itself to the screens.
 */
#pragma once

#include "base/Numbers.h"
#include "script/interfaces/IInterfaceDescriptor.h"

namespace zanderly::script {

/// The in-game HUD around one thing, with a button for each initializer.
class HUDDescriptor final : public IHUDDescriptor {
public:
    HUDDescriptor(Ref<world::WorldObject> target, Initializers initializers);

    HUDDescriptor& setLayout(IngameHudLayout layout);
    HUDDescriptor& setHideOnClick(bool hide = true);
    /// What was tapped, if that is not the target.
    HUDDescriptor& setInteractable(Ref<world::IInteractable> interactable);
    HUDDescriptor& setSchedule(Ref<Schedule> schedule);
    HUDDescriptor& setGroup(Interactables group);
    HUDDescriptor& disableSound();
    HUDDescriptor& setNameTextVAlign(std::int32_t align);
    void setZoomOnExit(double zoom) override { _zoomOnExit = zoom; }

    Initializers getAllInitializers() const override { return _initializers; }
    // Everything counts as on offer here; a pair of descriptors narrows this to its main half.
    Initializers getActiveInitializers() const override { return _initializers; }
    Ref<world::IInteractable> getInteractable() const override { return _interactable; }
    Ref<world::WorldObject> getTarget() const override { return _target; }
    IngameHudLayout getLayout() const override { return _layout; }
    bool getHideOnClick() const override { return _hideOnClick; }
    Ref<Schedule> getSchedule() const override { return _schedule; }
    bool hasGroup() const override { return _hasGroup; }
    // A reference to the member, so its contents change with setGroup and destroy.
    const Interactables& getGroup() const override { return _group; }
    bool isSoundEnabled() const override { return _soundEnabled; }
    std::int32_t getNameTextAlign() const override { return _nameTextAlign; }
    double getZoomOnExit() const override { return _zoomOnExit; }

    /// Forgets the schedule and the group.
    void destroy() override;

private:
    Initializers _initializers;
    Ref<world::WorldObject> _target;
    // Must stay declared after _target, because members are initialized in this order and the
    // constructor copies _target into it.
    Ref<world::IInteractable> _interactable;
    IngameHudLayout _layout = IngameHudLayout::HONEY_LAYOUT;
    bool _hideOnClick = false;
    Ref<Schedule> _schedule;
    Interactables _group;
    bool _hasGroup = false;
    bool _soundEnabled = true;
    std::int32_t _nameTextAlign = 1;
    // NaN is unequal even to itself, so test for it with an isnan check and not with ==.
    double _zoomOnExit = kNaN;
};

} // namespace zanderly::script
