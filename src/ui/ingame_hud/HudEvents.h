#pragma once

#include "shell/events/IngameEvent.h"

namespace zanderly::world {
class IInteractable;
}

namespace zanderly::ui {

/// Asks the panel to move on to another object or expansion.
class HudTargetChange : public shell::IngameEvent {
public:
    static constexpr std::string_view TYPE = "hud_target_change";

    explicit HudTargetChange(Ref<world::IInteractable> target) : IngameEvent(TYPE), _target(std::move(target)) {}

    const Ref<world::IInteractable>& getTarget() const { return _target; }

private:
    shell::QueuedEvent::ServerData serverData() const override;

    Ref<world::IInteractable> _target;
};

/// What the panel's components tell each other over the event bus. Masks hold `IngameHudComponent`'s type bits.
namespace HudLayoutEvent {

/// The panel builds its components anew.
inline constexpr std::string_view LAYOUT_UPDATE = "HLE.layout_update";

/// The state components in the mask become full, and all others minimized.
struct BottomComponentUpdate : Event {
    static constexpr std::string_view TYPE = "HLE.bottom_component_update";

    explicit BottomComponentUpdate(unsigned fullTypes) : Event(TYPE), mask(fullTypes) {}

    unsigned mask;
};

/// Hides the state components in the mask altogether, or brings them back.
struct StateComponentLock : Event {
    static constexpr std::string_view TYPE = "HLE.state_component_lock";

    StateComponentLock(unsigned types, bool locked) : Event(TYPE), mask(types), lock(locked) {}

    unsigned mask;
    bool lock;
};

/// Switches to the sub-panel of that name.
struct SubcomponentUpdate : Event {
    static constexpr std::string_view TYPE = "HLE.subcomponent_update";

    SubcomponentUpdate(std::string_view name, bool animated) : Event(TYPE), state(name), animate(animated) {}

    std::string state;
    bool animate;
};

/// Where the queue's time widget stands, and so where the row of boosts starts from.
struct QueuePositionUpdate : Event {
    static constexpr std::string_view TYPE = "HLE.queue_position_update";

    explicit QueuePositionUpdate(double widgetX) : Event(TYPE), x(widgetX) {}

    double x;
};

} // namespace HudLayoutEvent
} // namespace zanderly::ui
