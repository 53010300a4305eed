/*
 * Keeps a world object's controllers in one list and lets scripts create, drop and query them.
 * Searches by action key, kind, tap or interface walk from the front, so a controller added later
 * can hide those behind it. Controllers come from the record's entries in init or from prepareData
 * in addPrepared; both ways attach them with addController and then call setData. Adding and
 * removing mark the owner dirty, while destroy just empties the list.
 */
#include "script/behaviours/Controllers.h"

#include "base/Text.h"
#include "script/BehaviourManager.h"
#include "script/Kind.h"
#include "script/ScriptError.h"
#include "script/language/Operators.h"
#include "script/targets/TargetObject.h"
#include "shell/G.h"
#include "world/objects/WorldObject.h"

namespace zanderly::script {

namespace {

Ref<ControllerDescriptor> descriptorOf(const Value& kind) {
    auto descriptor = G::behaviours->controller(kind.text());
    if (!descriptor)
        reportScriptError(text::format("Unknown controller kind: {}", kind));
    return descriptor;
}

Result addPrepared(const Value& kind, Action& action, ExecutionContext& context) {
    const auto descriptor = descriptorOf(kind);
    if (!descriptor)
        return Result::Failed;
    // Runs before the check for a behaviour, so that a simulation works on the data stack as a
    // real run does.
    const Value data = descriptor->prepareData(action, context);
    const auto controllers = action.behaviour<Controllers>();
    if (!controllers)
        return Result::Ok;
    const auto controller = descriptor->createController(*make<TargetObject>(*controllers->getOwner()));
    // Added before setData, so that the controller has been initialised and is in the list when
    // its data arrives.
    controllers->addController(*controller);
    return controller->setData(data);
}

Result createController(Action& action, ExecutionContext& context) {
    return addPrepared(context.getDataStack().pop("controller_type"), action, context);
}

Result addResources(Action& action, ExecutionContext& context) {
    // The kind is fixed here, so unlike createController this pops no "controller_type".
    return addPrepared("controller_collect", action, context);
}

Result dropController(Action& action, ExecutionContext& context) {
    // Popped even when there is no behaviour to change, so that a simulation leaves the stack as a
    // real run would.
    const Value kind = context.getDataStack().pop("controller_type");
    if (const auto controllers = action.behaviour<Controllers>()) {
        controllers->removeController(kind.text());
        controllers->getOwner()->updateView();
    }
    return Result::Ok;
}

/// The test is [key, operator, key of the compared value if that is another]. Undefined for an unknown operator.
Value compareFrontKind(const Controllers& controllers, const Value& test, const Stack& stack) {
    const auto& present = controllers.getControllers();
    // The two existence tests ask only whether the list is empty and read no value from the stack.
    if (test[1] == "exists")
        return !present.empty();
    if (test[1] == "not_exists")
        return present.empty();
    // With no controllers the comparison still takes place, with null as the front kind.
    const Value frontKind = present.empty() ? Value::null() : Value(present.front()->kind());
    // For the test ["a", op, null] the front kind is compared with the stack's value under "a";
    // for ["a", op, "b"] with the one under "b".
    return Operators::evaluate(test[1].toText(), frontKind, stack.peek(test[2].truthy() ? test[2] : test[0]));
}

Result controllerType(Action& action, ExecutionContext& context) {
    Stack& stack = context.getDataStack();
    const auto controllers = action.behaviour<Controllers>();
    // A simulation has no controllers to ask, so the condition counts as met.
    const Value answer = controllers ? compareFrontKind(*controllers, stack.peek("operator"), stack) : Value(true);
    // Checked before the push, so that a failed test leaves no answer under "satisfies".
    if (answer.isUndefined())
        return Result::Failed;
    stack.push("satisfies", answer);
    return Result::Ok;
}

Result hasController(Action& action, ExecutionContext& context) {
    Stack& stack = context.getDataStack();
    // Peeked, so the kind stays on the stack, whereas dropController takes it off.
    const Value kind = stack.peek("controller_type");
    const auto controllers = action.behaviour<Controllers>();
    stack.push("satisfies", !controllers || controllers->getController(kind.text()));
    return Result::Ok;
}

struct ControllersDescriptor final : DescriptorOf<Controllers> {
    ControllersDescriptor() {
        addAction("create_controller", createController);
        addAction("drop_controller", dropController);
        addSatisfies("controller_type", controllerType);
        addSatisfies("has_controller", hasController);
        addAction("add_resources", addResources);
    }
};

const KindRegistration<ControllersDescriptor> kRegistration;

} // namespace

void Controllers::init() {
    const Value entries = _owner->getData()["controllers"];
    // Backwards, since each goes to the front.
    for (std::size_t position = entries.size(); position-- > 0;) {
        // For the record [A, B] position runs 1, 0: B is inserted first, then A lands before it,
        // which restores the record's order.
        const Value entry = entries[position];
        // An entry of an unknown kind is reported by descriptorOf and skipped, and the others are
        // still built.
        if (const auto descriptor = descriptorOf(entry["_type_"])) {
            const auto controller = descriptor->createController(*getTarget());
            addController(*controller);
            controller->setData(entry);
        }
    }
}

void Controllers::destroy() {
    // The loop runs over a copy, so a controller may change the list while it is being destroyed.
    for (const auto& controller : std::vector(_controllers))
        controller->destroy();
    _controllers.clear();
    BaseObjectBehaviour::destroy();
}

Ref<Action> Controllers::getAction(const ActionKey& key) {
    // The actions registered above win over a controller's action of the same type and name.
    if (Ref<Action> own = BaseObjectBehaviour::getAction(key))
        return own;
    // A controller's action is not stored in this behaviour, so each lookup follows the list as it
    // stands.
    for (const auto& controller : _controllers) {
        if (Ref<Action> action = controller->getAction(key))
            return action;
    }
    return nullptr;
}

void Controllers::addController(BaseObjectController& controller) {
    // Runs before the insertion, so during its own init a new controller is not yet found in the
    // list.
    controller.init();
    _controllers.insert(_controllers.begin(), controller);
    markOwnerDirty();
}

void Controllers::removeController(std::string_view kind) {
    if (const auto controller = getController(kind)) {
        controller->destroy();
        // Erased by reference, because destroy has dropped the descriptor and kind() is now empty.
        // The local reference keeps the controller alive until the block ends.
        std::erase(_controllers, controller);
    }
    // Reached even if no controller of that kind was found, so the owner is marked in either case.
    markOwnerDirty();
}

Ref<BaseObjectController> Controllers::getController(std::string_view kind) const {
    for (const auto& controller : _controllers) {
        if (controller->kind() == kind)
            return controller;
    }
    return nullptr;
}

bool Controllers::onClick(const platform::TouchEvent& event) {
    // A copy, since a tap may run a script that adds or removes controllers.
    for (const auto& controller : std::vector(_controllers)) {
        // A controller removed during an earlier one's onClick is still in the copy, but destroy
        // has reset its owner, so it is passed over. One added meanwhile is not in the copy and
        // does not see this tap.
        if (controller->getOwner() && controller->onClick(event))
            return true;
    }
    return false;
}

Ref<IInterfaceDescriptor> Controllers::getInterfaceDescriptor() {
    for (const auto& controller : _controllers) {
        if (auto descriptor = controller->getInterfaceDescriptor())
            return descriptor;
    }
    return nullptr;
}

void Controllers::markOwnerDirty() {
    // The owner is held weakly and may already be gone.
    if (_owner)
        _owner->markDirty(world::DirtySource::Controllers);
}

} // namespace zanderly::script
