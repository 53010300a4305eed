/*
 * Keeps one state value on an object and runs content scripts around each change of it. The
 * "update" action takes the new state from the data stack and hands it to the controller, which
 * leaves the old state, stores the new one and enters it.
 */
#include "behaviours/economy/ControllerState.h"

#include "link/Content.h"
#include "script/BehaviourManager.h"
#include "script/Kind.h"
#include "shell/G.h"
#include "shell/T.h"

namespace zanderly::behaviours {

using script::Action;
using script::ExecutionContext;
using script::Result;

namespace {

Result update(Action& action, ExecutionContext& context) {
    // Popped before the controller is looked up, so the value is off the stack even if the object
    // has none.
    const Value state = context.getDataStack().pop("state");
    if (const auto controller = action.behaviour<ControllerState>())
        controller->updateState(state);
    return Result::Ok;
}

struct ControllerStateDescriptor final : script::DescriptorOf<ControllerState> {
    ControllerStateDescriptor() { addAction("update", update); }
};

const script::KindRegistration<ControllerStateDescriptor> kRegistration;

} // namespace

Result ControllerState::setData(const Value& data) {
    // Loading a state does not run its "enter" script.
    _state = data["state"];
    return Result::Ok;
}

Value ControllerState::getStoredData() const {
    return entryWith(Value::record({{"state", _state}}));
}

void ControllerState::updateState(const Value& state) {
    // runScript looks the script up under _state, so "leave" has to run before the assignment and
    // "enter" after it.
    runScript("leave");
    _state = state;
    runScript("enter");
}

void ControllerState::runScript(std::string_view name) const {
    const Value records = G::cnt->getData(T::OBJECT_STATE, _state, {"enter", "leave"})[name];
    if (records.empty())
        return;
    const auto context = make<ExecutionContext>();
    context->pushMacro().setMembers({getTarget()}).addExpressions(G::behaviours->contentScript(records));
    context->execute();
}

} // namespace zanderly::behaviours
