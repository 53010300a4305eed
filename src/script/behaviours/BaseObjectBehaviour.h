#pragma once

#include "script/behaviours/IBehaviour.h"
#include "script/targets/ITarget.h"

namespace zanderly::script {

/// The base of the behaviours of a world object. Their actions see the owner's properties.
class BaseObjectBehaviour : public IBehaviour {
public:
    explicit BaseObjectBehaviour(ITarget& target);

    Ref<ITarget> getTarget() const final { return _target; }
    /// Empty after `destroy`.
    Ref<world::WorldObject> getOwner() const { return _owner.lock(); }

    /// An override calls this one last.
    void destroy() override;

protected:
    Ref<Properties> actionProperties() override;

    Weak<world::WorldObject> _owner;

private:
    Ref<ITarget> _target;
};

} // namespace zanderly::script
