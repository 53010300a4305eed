/*
 * Keeps the list of macro ids for one object and lets scripts test it. Ids enter at the front or
 * the back and are dropped later; these changes mark the owner dirty, while filling the list from
 * the owner's record does not. The conditions at the end read the list and leave their answer on
 * the data stack under "satisfies".
 */
#include "script/behaviours/Macros.h"

#include "script/Kind.h"
#include "script/language/Operators.h"
#include "world/objects/WorldObject.h"

namespace zanderly::script {

void Macros::init() {
    for (const Value uid : _owner->getData()["macros"].items())
        _uids.emplace_back(uid);
}

void Macros::push(const UId& uid) {
    // The new id becomes the one that top returns, whereas queue changes top only when the list
    // was empty.
    _uids.insert(_uids.begin(), uid);
    markOwnerDirty();
}

void Macros::queue(const UId& uid) {
    _uids.push_back(uid);
    markOwnerDirty();
}

void Macros::drop(const UId& uid) {
    // An id that was added twice stays in once. The owner is marked dirty even when nothing was
    // found.
    if (const auto found = std::ranges::find(_uids, uid); found != _uids.end())
        _uids.erase(found);
    markOwnerDirty();
}

std::optional<UId> Macros::top() const {
    return busy() ? std::optional(_uids.front()) : std::nullopt;
}

void Macros::markOwnerDirty() {
    // Those who follow an object's controllers also want to know when it becomes busy or free.
    if (_owner)
        _owner->markDirty(world::DirtySource::Controllers);
}

namespace {

Result isBusy(Action& action, ExecutionContext& context) {
    const auto macros = action.behaviour<Macros>();
    context.getDataStack().push("satisfies", !macros || macros->busy());
    return Result::Ok;
}

Result isFree(Action& action, ExecutionContext& context) {
    const auto macros = action.behaviour<Macros>();
    context.getDataStack().push("satisfies", !macros || !macros->busy());
    return Result::Ok;
}

/// The test is [key, operator, key of the compared value if that is another].
Result compareCount(Action& action, ExecutionContext& context) {
    Stack& stack = context.getDataStack();
    const Value test = stack.peek("operator");
    const auto macros = action.behaviour<Macros>();
    // With [a, op, b] the value under b is compared, with [a, op] the value under a. The count is
    // the first operand, and is 0 for an object without this behaviour.
    const Value compared = stack.peek(test[2].truthy() ? test[2] : test[0]);
    stack.push("satisfies",
               test.isList() && Operators::evaluate(test[1].toText(), macros ? macros->count() : 0, compared).truthy());
    return Result::Ok;
}

struct MacrosDescriptor final : DescriptorOf<Macros> {
    MacrosDescriptor() {
        addSatisfies("busy", isBusy);
        addSatisfies("free", isFree);
        addSatisfies("macros", compareCount);
    }
};

const KindRegistration<MacrosDescriptor> kRegistration;

} // namespace

} // namespace zanderly::script
