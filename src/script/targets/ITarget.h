#pragma once

#include "base/Value.h"

namespace zanderly::world {
class WorldObject;
}

namespace zanderly::script {

/// Whatever a script can address or a notification can come from. Targets are told apart by identity: two targets on
/// one thing are two targets.
class ITarget : public virtual Object {
public:
    /// Whether it matches a filter list, whose form depends on the kind.
    virtual bool verify(const Value& filter) = 0;
    /// The thing addressed: a handle, or the text of an id. Null once it is gone.
    virtual Value instance() const = 0;
    /// The kind, which selects the behaviours and begins the paths of action notifications.
    virtual std::string_view type() const = 0;

    /// The instance if it is a world object that has not been destroyed.
    virtual Ref<world::WorldObject> worldObject() const { return nullptr; }
};

} // namespace zanderly::script
