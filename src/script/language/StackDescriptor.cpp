/*
 * Gives scripts their computations on the data stack of the running context: a handler takes its
 * arguments off by key and pushes what it worked out under a key. The descriptor's constructor
 * enters the actions written here, then those brought by StackAction constants, and leaves other
 * names to evaluateOperator. It reads the brought entries once, so they must all be registered
 * before it runs.
 */
#include "base/Text.h"
#include "script/Kind.h"
#include "script/ScriptError.h"
#include "script/language/Operators.h"
#include "script/language/ScriptHost.h"
#include "script/language/StackAction.h"
#include "script/schedules/Schedule.h"
#include "script/targets/TargetStack.h"

namespace zanderly::script {

namespace {

// The bonus is written into a clone of the popped list. Only rewards that already have an
// "additional_chance" gain: 10 with a bonus of 5 becomes 15, while a reward without one stays
// without.
Result increaseRewardsChance(Action&, ExecutionContext& context) {
    Stack& stack = context.getDataStack();
    const Value rewards = stack.popList("rewards_drop").clone();
    const double bonus = stack.popNumber("bonus_chance");
    for (const Value reward : rewards.items()) {
        if (const Value chance = reward["additional_chance"]; !chance.isNullish())
            reward.set("additional_chance", chance.toNumber() + bonus);
    }
    stack.push("rewards_drop", rewards);
    return Result::Ok;
}

// Both arguments leave the stack in either case; the value under the key goes only when the
// condition held.
Result conditionalDrop(Action&, ExecutionContext& context) {
    Stack& stack = context.getDataStack();
    const bool satisfied = stack.pop("satisfies").truthy();
    const Value key = stack.pop("key");
    if (satisfied)
        stack.pop(key);
    return Result::Ok;
}

/// The keys are the result's and then the operands'. An operand's key that is left out repeats the one before it.
std::vector<Value> popOperands(Stack& stack, const Value& keys) {
    // Pads short lists to two operands: ["sum", "a"] pops "a" twice, while a list of four keys
    // gives three operands.
    constexpr std::size_t kResultAndTwoOperands = 3;
    std::vector<Value> operands;
    Value key = keys[0];
    for (std::size_t position = 1; position < std::max(keys.size(), kResultAndTwoOperands); ++position) {
        if (keys[position].truthy())
            key = keys[position];
        operands.push_back(stack.pop(key));
    }
    return operands;
}

Result evaluateOperator(Action& action, ExecutionContext& context) {
    Stack& stack = context.getDataStack();
    const Value keys = stack.popList("key");
    const Value result = Operators::evaluate(action.getDescriptor().getName(), popOperands(stack, keys));
    // The operands are already off the stack here, so a failed operator leaves neither them nor a
    // result.
    if (result.isUndefined())
        return Result::Failed;
    stack.push(keys[0], result);
    return Result::Ok;
}

Result obtainImage(Action&, ExecutionContext& context) {
    // A what-if run has no schedule, but names the initializer it stands for, so that the hints learn the picture.
    const Value row = Schedule::initializerData(context.getInitializer(), context.getId());
    context.getDataStack().push("img", row["img"].orElse(nullptr));
    return Result::Ok;
}

Result obtainParameter(Action&, ExecutionContext& context) {
    Stack& stack = context.getDataStack();
    // Peeked rather than popped, so the id stays on the stack, and the value is pushed with that
    // id as its key.
    const Value id = stack.peek("id");
    const Value row = ScriptHost::installed().parameter(id);
    if (row.isNullish())
        reportScriptError(text::format("Unknown parameter: {}", id));
    stack.push(id, row["value"].orElse(nullptr));
    return Result::Ok;
}

/// What scripts compute with: the actions of the target "stack".
class StackDescriptor final : public BehaviourDescriptor {
public:
    static constexpr std::string_view kKind = TargetStack::TYPE;

    StackDescriptor() : BehaviourDescriptor(kKind) {
        addAction("increase_rewards_chance", increaseRewardsChance);
        addAction("conditional_drop", conditionalDrop);
        for (const StackAction::Entry& brought : StackAction::all())
            addAction(brought.name, brought.handler);
        addAction(ActionKey::kCatchAll, evaluateOperator);
        addObtain("img", obtainImage);
        addObtain("parameters", obtainParameter);
    }

private:
    Ref<IBehaviour> instantiate(ITarget&) override { throw std::logic_error("A stack target is its own behaviour"); }
};

const KindRegistration<StackDescriptor> kRegistration;

// A static inside the function is made on first use, so constants in other source files can
// register whatever the order in which the files are initialised.
std::vector<StackAction::Entry>& registered() {
    static std::vector<StackAction::Entry> entries;
    return entries;
}

} // namespace

// Only a view of the name is kept, so its text must outlive the list, as a literal does.
StackAction::StackAction(std::string_view name, ActionHandler handler) {
    registered().push_back({name, std::move(handler)});
}

const std::vector<StackAction::Entry>& StackAction::all() {
    return registered();
}

} // namespace zanderly::script
