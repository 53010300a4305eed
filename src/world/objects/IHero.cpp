/*
 * Finds an object's hero by casting its hero controller; a missing controller, or one that is no
 * `IHero`, gives none.
 */
#include "world/objects/IHero.h"

#include "script/behaviours/BaseObjectController.h"
#include "shell/BehaviourConstants.h"
#include "world/objects/WorldObject.h"

namespace zanderly::world {

Ref<IHero> IHero::of(const WorldObject& object) {
    return dynamic_cast<IHero*>(object.getController(shell::BehaviourConstants::CONTROLLER_HERO).get());
}

} // namespace zanderly::world
