/*
 * Runs the steps common to all positionings around the hooks `enterMap`, `leaveMap` and
 * `setPlace`, and owns the map listeners named in the object's record.
 */
#include "world/objects/IPositioning.h"

#include "world/objects/WorldObject.h"
#include "world/tiles/MapListener.h"

namespace zanderly::world {

Value IPositioning::record() const {
    return _owner ? _owner->getData()["positioning"] : Value();
}

void IPositioning::init() {
    for (const Value id : record()["listeners"].items())
        _listeners.push_back(make<MapListener>(*_owner, id));
}

void IPositioning::destroy() {
    // The member is emptied before the calls, so none of them finds a half-destroyed list.
    for (const Ref<MapListener>& listener : std::exchange(_listeners, {}))
        listener->destroy();
    BaseObjectBehaviour::destroy();
}

// A map listener's script may destroy the object in the middle of any of these.

void IPositioning::addToMap() {
    if (_owner)
        enterMap();
    if (_owner) {
        _owner->updateView();
        _owner->markDirty(DirtySource::Positioning);
    }
}

void IPositioning::removeFromMap() {
    if (_owner)
        leaveMap();
    if (_owner)
        _owner->markDirty(DirtySource::Positioning);
}

void IPositioning::moveTo(std::int32_t x, std::int32_t y) {
    // The object must leave while the old place is still set, and enter only once the new one is.
    removeFromMap();
    setPlace(x, y);
    addToMap();
}

} // namespace zanderly::world
