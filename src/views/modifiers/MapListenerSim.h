#pragma once

#include "base/Value.h"

namespace zanderly::views {

/// Which modifier a map listener raises, on whom, and by how much.
struct ModifierData {
    enum class Target { Owner, Subject };

    /// Empty when nothing rose.
    std::string modifierId;
    Target target = Target::Owner;
    std::int32_t valueChange = 0;
};

/// Plays a map listener's scripts out on copies of two objects' properties: those of its owner, and those of the
/// subject that comes into its range or leaves it.
class MapListenerSim {
public:
    explicit MapListenerSim(const Value& listenerId);

    /// Without a subject, one that has every modifier's `simulation_properties` enters.
    ModifierData getModifierData(const Value& owner, const Value& subject = {}) const;
    std::int32_t getEnterModifierValue(const Value& owner, const Value& subject) const;
    std::int32_t getExitModifierValue(const Value& owner, const Value& subject) const;

private:
    Value _listenerData;
};

} // namespace zanderly::views
