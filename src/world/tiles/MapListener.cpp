/*
 * Reads an area of effect from content and runs its enter and leave scripts with two targets, the
 * owner first and the other object second. Once the owner is gone or destroy has been called,
 * notices do nothing.
 */
#include "world/tiles/MapListener.h"

#include "link/Content.h"
#include "script/language/ReusableContext.h"
#include "script/targets/TargetObject.h"
#include "shell/G.h"
#include "shell/T.h"
#include "world/objects/WorldObject.h"

namespace zanderly::world {

// The row must be fetched before the mask and scripts that are read from it, so the order of the
// members in the class matters.
MapListener::MapListener(WorldObject& owner, const Value& id)
    : _owner(owner), _listenerData(G::cnt->getData(T::LISTENERS, id)), _mask(_listenerData["mask"]),
      _enter(script::ReusableContext::of(_listenerData["enter"])),
      _leave(script::ReusableContext::of(_listenerData["leave"])) {}

void MapListener::run(script::ReusableContext& script, WorldObject& object) {
    if (_owner && _owner != &object)
        script.executeTargets({make<script::TargetObject>(*_owner), make<script::TargetObject>(object)});
}

} // namespace zanderly::world
