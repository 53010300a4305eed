/*
 * Tests whether an object's upgraded footprint fits where it stands and, if it does not, lets the
 * player move the object with that footprint first. startUpgrade() either goes straight to
 * finish() or registers it for the next game state change, and the pair waits in _pendingPair
 * between the two. finish() tests again, so the place where the move ended decides which half
 * leads.
 */
#include "interaction/placement/WorldObjectUpgrade.h"

#include "interaction/locks/LockManager.h"
#include "interaction/placement/PlaceablePositioning.h"
#include "interaction/placement/Placement.h"
#include "link/Content.h"
#include "link/content/ContentDataUtil.h"
#include "script/interfaces/HUDPairDescriptor.h"
#include "shell/EventBus.h"
#include "shell/G.h"
#include "shell/GameState.h"
#include "shell/Screens.h"
#include "shell/T.h"
#include "world/objects/WorldObject.h"

namespace zanderly::interaction {

using link::ContentDataUtil::getFromArgs;

WorldObjectUpgrade::WorldObjectUpgrade(world::WorldObject& target, const Value& upgradeId)
    : _target(target), _row(G::cnt->getData(T::OBJECT_CONSTRUCTIONS, upgradeId)) {}

std::string WorldObjectUpgrade::getUpgradeAnimation() const {
    return getFromArgs(_row["args"], "animation_name").textOr();
}

Value WorldObjectUpgrade::getUpgradeMask() const {
    return getFromArgs(_row["args"], "mask");
}

bool WorldObjectUpgrade::isUpgradeUnlocked() const {
    return G::unlockMgr->isUnlocked(_row["lock"], _target);
}

bool WorldObjectUpgrade::isUpgradeColliding() const {
    world::ObjectMask footprint(getUpgradeMask());
    // The tile is read at each call, so the test in finish() uses the place the object has by
    // then.
    footprint.setPosition(_target->getMapTile());
    return collides(footprint, _target);
}

Value WorldObjectUpgrade::upgradedRecord() const {
    // The object's data may be shared, so the new mask and animation go into a clone.
    Value record = _target->getData().clone();
    record["positioning"].set("mask", getUpgradeMask());
    record["assets"][0].set("animation", getUpgradeAnimation());
    return record;
}

void WorldObjectUpgrade::startUpgrade(script::HUDPairDescriptor& pair) {
    _pendingPair = pair;
    // An object that may not be edited also ends here, even if it collides, and its pair is then
    // shown in the given order.
    if (!isUpgradeColliding() || !Placement::canEdit(*_target)) {
        finish();
        return;
    }
    G::screens->closePanel();
    // During the move the strong listener below keeps this object alive; once() drops it after the
    // first event.
    G::placement->startEdit(*_target, upgradedRecord());
    // After the placement's own listener, and so once the object has moved.
    G::eventBus->addEventListener(shell::GameStateChanged::TYPE, this, &WorldObjectUpgrade::finish,
                                  ListenOptions().strong().once());
}

void WorldObjectUpgrade::finish() {
    const Ref<script::HUDPairDescriptor> pair = std::exchange(_pendingPair, nullptr);
    // The move may have ended because the object was destroyed.
    if (!_target->positioning)
        return;
    if (!isUpgradeColliding())
        pair->reverseDescriptors();
    pair->show();
}

} // namespace zanderly::interaction
