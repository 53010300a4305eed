#pragma once

#include "base/Value.h"

#include <functional>

namespace zanderly::script {
class Initializer;
}
namespace zanderly::world {
class IInteractable;
class WorldObject;
} // namespace zanderly::world

/// Shows what the player lacks, and offers to buy it all at once. Both functions remove the current popup first.
namespace zanderly::ui::MissingRequirementsPopup {

/// A paid skip performs the initializer. However the popup is closed by the player, the target is then tapped again.
void fromInitializer(script::Initializer& initializer, const Ref<world::WorldObject>& target,
                     const Ref<world::IInteractable>& interactable);
/// For a resource list. The callback follows a paid skip; it is held, and so may capture no screen.
void fromCost(const Value& cost, std::function<void()> callback = {});

} // namespace zanderly::ui::MissingRequirementsPopup
