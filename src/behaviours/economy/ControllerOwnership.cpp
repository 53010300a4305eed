/*
 * Records which identifier holds an object and passes changes of holder to the ownerships manager.
 * An entry goes through setData() to setHolder(), which resolves the target to an identifier and
 * reports the new and the previous holder together. When the controller is destroyed, the manager
 * is told that there is no new holder. Scripts read the holder through "owner".
 */
#include "behaviours/economy/ControllerOwnership.h"

#include "script/Kind.h"
#include "script/ScriptError.h"
#include "script/targets/TargetUId.h"
#include "shell/G.h"
#include "shell/TimeManager.h"
#include "world/objects/WorldObject.h"
#include "world/ownerships/OwnershipsManager.h"

namespace zanderly::behaviours {

using script::Action;
using script::ExecutionContext;
using script::Result;

namespace {

// An explicit identifier comes first, so a holder can be named without its world object being at
// hand. Otherwise the target's world object supplies it.
std::optional<script::UId> uidOf(const Ref<script::ITarget>& target) {
    if (const auto named = target.as<script::TargetUId>())
        return named->uid();
    if (target && target->worldObject())
        return target->worldObject()->getUId();
    return std::nullopt;
}

Result owner(Action& action, ExecutionContext& context) {
    const auto ownership = action.behaviour<ControllerOwnership>();
    const bool isHeld = ownership && ownership->getHolder();
    // Without a controller or a holder, a null is pushed, so "identity" is there to be popped in
    // each case.
    context.getDataStack().push("identity", isHeld ? ownership->getHolder()->asTarget() : nullptr);
    return Result::Ok;
}

struct ControllerOwnershipDescriptor final : script::DescriptorOf<ControllerOwnership> {
    ControllerOwnershipDescriptor() { addObtain("owner", owner); }

    // Builds an entry with the same keys that setData() reads and getStoredData() writes. The time
    // is taken here, so an entry that is loaded again keeps its first timestamp.
    Value prepareData(Action&, ExecutionContext& context) override {
        script::Stack& stack = context.getDataStack();
        return Value::record({
            {"properties", stack.pop("properties")},
            {"owner", stack.popTarget("identity")},
            {"add_timestamp", G::timeMgr->getCurrentTime()},
        });
    }
};

const script::KindRegistration<ControllerOwnershipDescriptor> kRegistration;

} // namespace

Result ControllerOwnership::setData(const Value& data) {
    // The properties must be set before the holder, because setHolder() passes on their
    // "intercept".
    _properties = data["properties"].orElse(Value::record());
    _addTimestamp = data["add_timestamp"];
    setHolder(script::Converter::toTarget(data["owner"]));
    return Result::Ok;
}

Value ControllerOwnership::getStoredData() const {
    return entryWith(Value::record({
        {"owner", _holder ? _holder->getRaw() : nullptr},
        {"properties", _properties},
        {"add_timestamp", _addTimestamp},
    }));
}

void ControllerOwnership::destroy() {
    // Taken before the base class is destroyed, as the manager is told about this object
    // afterwards.
    const Ref<world::WorldObject> held = getOwner();
    BaseObjectController::destroy();
    if (held && _holder)
        G::ownerships->updateOwnership(*held, std::nullopt, _holder);
}

void ControllerOwnership::setHolder(const Ref<script::ITarget>& holder) {
    const std::optional<script::UId> uid = uidOf(holder);
    if (!uid) {
        script::reportScriptError(text::format("The holder of {} is no object", _owner->toString()));
        return;
    }
    const std::optional<script::UId> previous = std::exchange(_holder, uid);
    G::ownerships->updateOwnership(*_owner, uid, previous, _properties["intercept"]);
}

} // namespace zanderly::behaviours
