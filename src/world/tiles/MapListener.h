#pragma once

#include "world/tiles/ObjectMask.h"

namespace zanderly::script {
class ReusableContext;
}

namespace zanderly::world {

class WorldObject;

/// An object's area of effect: a mask around it, and scripts that run when another object enters or leaves that.
class MapListener : public virtual Object {
public:
    /// The id names a row of "map_listeners".
    MapListener(WorldObject& owner, const Value& id);

    // The owner is never reported to its own listener.
    void notifyEnter(WorldObject& object) { run(*_enter, object); }
    void notifyExit(WorldObject& object) { run(*_leave, object); }

    const ObjectMask& getMask() const { return _mask; }
    Value getId() const { return _listenerData["id"]; }

    void destroy() { _owner.reset(); }

private:
    void run(script::ReusableContext& script, WorldObject& object);

    Weak<WorldObject> _owner;
    Value _listenerData;
    ObjectMask _mask;
    Ref<script::ReusableContext> _enter;
    Ref<script::ReusableContext> _leave;
};

} // namespace zanderly::world
