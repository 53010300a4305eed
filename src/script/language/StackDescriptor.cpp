#include "economy/costs/CostUtil.h"
#include "economy/draws/RandomDraw.h"
#include "economy/draws/RewardsDraw.h"
#include "link/Content.h"
#include "script/Kind.h"
#include "script/ScriptError.h"
#include "script/language/Operators.h"
#include "script/schedules/Schedule.h"
#include "script/targets/TargetStack.h"
#include "shell/G.h"
#include "shell/T.h"

namespace zanderly::script {

namespace {

double popNumber(Stack& stack, const Value& key) {
    const Value value = stack.pop(key);
    return value.isNumber() ? value.toNumber() : 0;
}

Value popList(Stack& stack, const Value& key) {
    const Value value = stack.pop(key);
    return value.isList() ? value : Value::list();
}

Result multiplyResources(Action&, ExecutionContext& context) {
    Stack& stack = context.getDataStack();
    const double multiplier = popNumber(stack, "multiplier");
    stack.push("resources", economy::CostUtil::multiplyResources(popList(stack, "resources"), multiplier));
    return Result::Ok;
}

Result increaseRewardsChance(Action&, ExecutionContext& context) {
    Stack& stack = context.getDataStack();
    const Value rewards = popList(stack, "rewards_drop").clone();
    const double bonus = popNumber(stack, "bonus_chance");
    for (const Value reward : rewards.items()) {
        if (const Value chance = reward["additional_chance"]; !chance.isNullish())
            reward.set("additional_chance", chance.toNumber() + bonus);
    }
    stack.push("rewards_drop", rewards);
    return Result::Ok;
}

Result drawRewards(Action&, ExecutionContext& context) {
    Stack& stack = context.getDataStack();
    stack.push("resources", economy::RewardsDraw::draw(context, popList(stack, "rewards_drop")));
    return Result::Ok;
}

Result conditionalDrop(Action&, ExecutionContext& context) {
    Stack& stack = context.getDataStack();
    const bool satisfied = stack.pop("satisfies").truthy();
    const Value key = stack.pop("key");
    if (satisfied)
        stack.pop(key);
    return Result::Ok;
}

Result draw(Action&, ExecutionContext& context) {
    Stack& stack = context.getDataStack();
    const Value tree = stack.pop("draws");
    if (context.isSimulation())
        return Result::Ok;
    if (const auto item = make<economy::RandomDraw>(tree, stack)->filter().draw())
        item->push(stack);
    return Result::Ok;
}

/// The keys are the result's and then the operands'. An operand's key that is left out repeats the one before it.
std::vector<Value> popOperands(Stack& stack, const Value& keys) {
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
    const Value keys = popList(stack, "key");
    const Value result = Operators::evaluate(action.getDescriptor().getName(), popOperands(stack, keys));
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
    const Value id = stack.peek("id");
    const Value row = G::cnt->getData(T::PARAMETERS, id);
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
        addAction("multiply_resources", multiplyResources);
        addAction("increase_rewards_chance", increaseRewardsChance);
        addAction("draw_rewards", drawRewards);
        addAction("conditional_drop", conditionalDrop);
        addAction("draw", draw);
        addAction(ActionKey::kCatchAll, evaluateOperator);
        addObtain("img", obtainImage);
        addObtain("parameters", obtainParameter);
    }

private:
    Ref<IBehaviour> instantiate(ITarget&) override { throw std::logic_error("A stack target is its own behaviour"); }
};

const KindRegistration<StackDescriptor> kRegistration;

} // namespace

} // namespace zanderly::script
