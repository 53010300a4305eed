#pragma once

#include "script/behaviours/IBehaviour.h"
#include "script/targets/ITarget.h"

namespace zanderly::script {

/// The base of the behaviours of the game target.
class BaseGameBehaviour : public IBehaviour {
public:
    explicit BaseGameBehaviour(ITarget& target) : _target(target) {}

    Ref<ITarget> getTarget() const final { return _target; }

private:
    Ref<ITarget> _target;
};

} // namespace zanderly::script
