// The actions of the target "stack" that compute with prices and draws, which the interpreter's own stack lacks.

#include "economy/costs/CostUtil.h"
#include "economy/draws/RandomDraw.h"
#include "economy/draws/RewardsDraw.h"
#include "script/language/ExecutionContext.h"
#include "script/language/StackAction.h"

namespace zanderly::economy {

namespace {

using script::Action;
using script::ExecutionContext;
using script::Result;
using script::Stack;

// The multiplier comes off the stack before the list, and scripts rely on that order. The product
// goes back under the name the list had.
Result multiplyResources(Action&, ExecutionContext& context) {
    Stack& stack = context.getDataStack();
    const double multiplier = stack.popNumber("multiplier");
    stack.push("resources", CostUtil::multiplyResources(stack.popList("resources"), multiplier));
    return Result::Ok;
}

// Has no check for a simulation, unlike draw below; the context is passed on to RewardsDraw
// instead.
Result drawRewards(Action&, ExecutionContext& context) {
    Stack& stack = context.getDataStack();
    stack.push("resources", RewardsDraw::draw(context, stack.popList("rewards_drop")));
    return Result::Ok;
}

Result draw(Action&, ExecutionContext& context) {
    Stack& stack = context.getDataStack();
    const Value tree = stack.pop("draws");
    // The tree is popped before this check, so a simulation also takes it off the stack, but it
    // draws nothing and pushes no result.
    if (context.isSimulation())
        return Result::Ok;
    // The filter runs before the draw, so only what it leaves can be drawn. If no item comes out,
    // nothing is pushed, and a script cannot count on a result.
    if (const auto item = make<RandomDraw>(tree, stack)->filter().draw())
        item->push(stack);
    return Result::Ok;
}

// These objects are built during static initialization and pair the name used in scripts with its
// function.
const script::StackAction kMultiplyResources("multiply_resources", multiplyResources);
const script::StackAction kDrawRewards("draw_rewards", drawRewards);
const script::StackAction kDraw("draw", draw);

} // namespace

} // namespace zanderly::economy
