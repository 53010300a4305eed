/*
 * Keeps at most one awaited action per world object, keyed by the object's id: registering
 * overwrites, and unregistering an unknown object changes nothing. A query is true only if both
 * type and name match the entry.
 */
#include "script/schedules/ClientActionCache.h"

#include "world/objects/WorldObject.h"

namespace zanderly::script {

void ClientActionCache::registerObject(const world::WorldObject& object, ActionType type, std::string_view name) {
    _waiting.insert_or_assign(object.getUId(), ActionKey(type, name));
}

void ClientActionCache::unregisterObject(const world::WorldObject& object) {
    _waiting.erase(object.getUId());
}

bool ClientActionCache::isRegisteredFor(const world::WorldObject& object, ActionType type,
                                        std::string_view name) const {
    const auto found = _waiting.find(object.getUId());
    return found != _waiting.end() && found->second == ActionKey(type, name);
}

} // namespace zanderly::script
