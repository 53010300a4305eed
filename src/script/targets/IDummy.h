#pragma once

#include "script/targets/ITarget.h"

namespace zanderly::script {

class Properties;

/// What stands in for the game or for a world object in a simulation.
class IDummy : public ITarget {
public:
    /// The real target, if there is one.
    virtual Ref<ITarget> mock() const = 0;
    /// The type of target it stands for, under which its actions are announced.
    virtual std::string_view mockType() const = 0;
    virtual Properties& properties() const = 0;
};

} // namespace zanderly::script
