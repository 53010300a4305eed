/*
 * Moves an object between the map and the stash. The stored positioning tells the two states
 * apart: null means that the object is not stashed, anything else is where it goes back to.
 * stash() saves the positioning and takes away the behaviour and the view; placeFromStash() builds
 * them again from it. Registering and unregistering keep the stash and the storage count in step,
 * and setData() repeats the registration for an object loaded as stashed.
 */
#include "behaviours/economy/ControllerStash.h"

#include "base/Numbers.h"
#include "script/Kind.h"
#include "shell/G.h"
#include "shell/TimeManager.h"
#include "views/objects/WorldObjectView.h"
#include "world/categories/CategoryCache.h"
#include "world/objects/IPositioning.h"
#include "world/objects/Stash.h"
#include "world/objects/WorldObject.h"
#include "world/objects/WorldObjectManager.h"
#include "world/village/VillageManager.h"

namespace zanderly::behaviours {

using script::Action;
using script::ExecutionContext;
using script::Result;

namespace {

constexpr auto kPositioningSlot = world::WorldObject::Slot::Positioning;

Result placeObject(Action& action, ExecutionContext&) {
    if (const auto controller = action.behaviour<ControllerStash>())
        controller->placeFromStash();
    return Result::Ok;
}

Result stashObject(Action& action, ExecutionContext& context) {
    const Value positioning = context.getDataStack().pop("positioning");
    if (const auto controller = action.behaviour<ControllerStash>())
        controller->stash(positioning);
    return Result::Ok;
}

struct ControllerStashDescriptor final : script::DescriptorOf<ControllerStash> {
    ControllerStashDescriptor() {
        addAction("place_from_stash", placeObject);
        addAction("stash", stashObject);
    }
};

const script::KindRegistration<ControllerStashDescriptor> kRegistration;

} // namespace

Result ControllerStash::setData(const Value& data) {
    _positioning = data["positioning"].orElse(nullptr);
    _category = data["category"];
    _stashedAt = data["stashed_at"].toUint32();
    _once = data["once"].truthy();

    // Not stashed, so there is nothing to register.
    if (_positioning.isNull())
        return Result::Ok;
    if (G::village->registered())
        registerInStash();
    else
        G::villageInited.addOnce(this, &ControllerStash::registerInStash);
    return Result::Ok;
}

Value ControllerStash::getStoredData() const {
    return entryWith(Value::record(
        {{"positioning", _positioning}, {"category", _category}, {"stashed_at", _stashedAt}, {"once", _once}}));
}

void ControllerStash::destroy() {
    unregisterFromStash();
    BaseObjectController::destroy();
}

void ControllerStash::stash(const Value& positioning) {
    // Already stashed: a second call would overwrite the saved positioning and count the object
    // twice.
    if (!_positioning.isNull())
        return;
    _stashedAt = toUint32(G::timeMgr->getCurrentTime());
    _positioning = positioning;
    // An object on the map saves its own positioning, which replaces the one passed in. It must be
    // read before the behaviour is removed and destroyed.
    if (const Ref<world::IPositioning> onMap = _owner->positioning) {
        _positioning = onMap->getData();
        onMap->removeFromMap();
        _owner->destroyBehaviour(kPositioningSlot);
        _owner->destroyView();
    }
    registerInStash();
}

void ControllerStash::placeFromStash() {
    if (_positioning.isNull())
        return;
    // Leaves the stash before anything is built; this also lowers the storage count.
    unregisterFromStash();
    _stashedAt = 0;
    _owner->createBehaviours(Value::record({{"positioning", _positioning}}));
    _owner->initBehaviour(kPositioningSlot);
    // The view first: a new one forgets the changes so far, and this arrival is to be announced.
    _owner->setView(make<views::WorldObjectView>(*_owner));
    _owner->view()->init();
    G::categories->addObject(*_owner);
    _owner->positioning->addToMap();
    // Cleared last, so stash() returns early for as long as the object is still being placed.
    _positioning = nullptr;
}

void ControllerStash::registerInStash() {
    // The type is remembered, so that removal uses the same one as the registration and can tell
    // whether there was a registration at all.
    _stashType = G::stash->getObjectStashType(*_owner);
    countInStorage(0, 1);
    G::stash->addToStash(*_stashType, *_owner);
}

void ControllerStash::unregisterFromStash() {
    // A registration that still waits for the village must not follow.
    endSubscriptions();
    // Emptying the member makes this safe to repeat: if destroy() follows placeFromStash(), the
    // count isn't lowered twice.
    if (const auto stashType = std::exchange(_stashType, std::nullopt)) {
        countInStorage(1, 0);
        G::stash->removeFromStash(*stashType, *_owner);
    }
}

// The storage is found by the entry's category; if there is none, nothing is counted. Stashing
// changes the object's share from 0 to 1, and leaving changes it from 1 to 0.
void ControllerStash::countInStorage(std::int32_t from, std::int32_t to) const {
    if (const auto storage = G::objects->getObjectStorage(_category.toText()))
        storage->changeFrom(from, to);
}

} // namespace zanderly::behaviours
