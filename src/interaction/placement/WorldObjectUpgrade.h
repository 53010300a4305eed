#pragma once

#include "base/Value.h"

namespace zanderly::script {
class HUDPairDescriptor;
}
namespace zanderly::world {
class WorldObject;
}

namespace zanderly::interaction {

/// What a row of "object_constructions" would make of an object, and the move that may have to make room for it.
class WorldObjectUpgrade final : public virtual Object {
public:
    WorldObjectUpgrade(world::WorldObject& target, const Value& upgradeId);

    Value getUpgradeCost() const { return _row["cost"]; }
    std::string getUpgradeAnimation() const;
    Value getUpgradeMask() const;
    bool isUpgradeUnlocked() const;

    /// Opens the object's panel with the pair's second half in front. If the new footprint does not fit, the player
    /// moves the object first, and the half comes to the front only if it fits then. Nobody needs to hold this
    /// meanwhile.
    void startUpgrade(script::HUDPairDescriptor& pair);

private:
    bool isUpgradeColliding() const;
    Value upgradedRecord() const;
    void finish();

    const Ref<world::WorldObject> _target;
    const Value _row;
    Ref<script::HUDPairDescriptor> _pendingPair;
};

} // namespace zanderly::interaction
