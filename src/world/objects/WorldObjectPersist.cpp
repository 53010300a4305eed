/*
 * Mirrors two properties of an object onto the URI tree: once on construction, then at each change
 * to a text value. What has been listed is remembered in a set, so destroy can withdraw exactly
 * those pairs.
 */
#include "world/objects/WorldObjectPersist.h"

#include "script/properties/Properties.h"
#include "script/uris/Uris.h"
#include "shell/G.h"

#include <algorithm>

namespace zanderly::world {
namespace {

constexpr std::string_view PROPERTIES_PERSISTED[] = {"core", "shop_objects"};

} // namespace

WorldObjectPersist::WorldObjectPersist(script::Properties& properties)
    : _properties(properties), _target(properties.getTarget()) {}

void WorldObjectPersist::constructed() {
    Object::constructed();
    _properties->changed.add(this, &WorldObjectPersist::handleChange);
    dispatch();
}

void WorldObjectPersist::dispatch() {
    for (const std::string_view key : PROPERTIES_PERSISTED)
        if (_properties->hasKey(key))
            persist(key, _properties->getValue(key).toText());
}

void WorldObjectPersist::handleChange(std::string_view key, const Value&, const Value& newValue) {
    if (newValue.isText() && std::ranges::count(PROPERTIES_PERSISTED, key) > 0)
        persist(key, newValue.toText());
}

void WorldObjectPersist::persist(std::string_view key, const std::string& value) {
    // An earlier value of the same key stays in the set and is withdrawn only by destroy; a
    // repeated pair is kept once.
    _persisted.emplace(key, value);
    G::uris->persist({"object", key, value}, *_target);
}

void WorldObjectPersist::destroy() {
    // Unsubscribing comes first, so that no property change can list the object again during the
    // withdrawal. The exchange empties the set, which leaves a second call nothing to withdraw.
    endSubscriptions();
    for (const auto& [key, value] : std::exchange(_persisted, {}))
        G::uris->unpersist({"object", key, value}, *_target);
}

} // namespace zanderly::world
