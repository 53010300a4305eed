/*
 * Runs small scripts written as JSON and checks what they leave on the data stack, on the
 * properties of objects or in the list of content errors. The stack, the converter and the
 * operators are tried on their own first; later tests push macros on a context, execute it and
 * read the stack. Some contexts run twice, so that leftovers of the first run show up in the
 * second.
 */
#include "base/Numbers.h"
#include "script/language/Operators.h"
#include "script/language/ReusableContext.h"
#include "script/targets/TargetObject.h"
#include "support/ScriptTest.h"

namespace zanderly::script {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Macros must be loaded before a test can push one by its id. Running a or b leaves a "ran" entry,
// so the stack shows the order of the runs. Neither deep nor long can end by itself: one pushes
// itself again, the other queues itself again.
class Language : public ScriptTest {
protected:
    Language() {
        startScripts(R"({"parameters": [{"id": "speed", "value": 7}], "macros": [
            {"id": "a", "actions": [["ran", "a"]]},
            {"id": "b", "actions": [["ran", "b"]]},
            {"id": "mark", "actions": [{"type": "action", "name": "property",
                                        "args": [["marks", 1], ["operator", ["marks", "add"]]]}]},
            {"id": "deep", "actions": [{"type": "action", "name": "push_macro", "args": [["macro_id", "deep"]]}]},
            {"id": "long", "actions": [{"type": "action", "name": "queue_macro", "args": [["macro_id", "long"]]}]}
        ]})");
    }
};

/// Stops where a schedule would.
class PausingContext : public ExecutionContext {
    // Answering true makes execute() return at a wait and keep the macro, so the next execute()
    // goes on behind it.
    bool onPause(Macro&) override { return true; }
};

TEST_F(Language, StackFindsTheNewestEntryOfAKey) {
    // The list runs from the newest entry to the oldest: popping a yields 3 and uncovers the 1
    // further back.
    const Value pairs = parse(R"([["a", 3], ["b", 2], ["a", 1], ["1", "one"], ["none", null]])");
    const auto stack = make<Stack>(pairs);
    EXPECT_THAT(stack->contentsRaw(), IsJson(json::encode(pairs)));

    const auto copy = stack->clone();
    EXPECT_EQ(stack->pop("a"), 3);
    EXPECT_EQ(stack->peek("a"), 1);
    EXPECT_EQ(stack->peek(1), "one");
    EXPECT_TRUE(stack->pop("absent").isNull());
    // Both entries leave the stack, but the null of none is left out of the answer.
    EXPECT_THAT(stack->popMultiple(parse(R"(["b", "none"])")), IsJson(R"({"b": 2})"));
    EXPECT_THAT(stack->contentsRaw(), IsJson(R"([["a", 1], ["1", "one"]])"));
    EXPECT_EQ(copy->peek("a"), 3);
}

TEST_F(Language, ConverterTakesOnlyTheKnownShapes) {
    EXPECT_EQ(Converter::toPoint(parse("[3, 4]")), (Point{3, 4}));
    EXPECT_EQ(Converter::toPoint(Converter::fromPoint({3, 4})), (Point{3, 4}));
    EXPECT_FALSE(Converter::toPoint(parse("[1, 2, 3]")));
    EXPECT_FALSE(Converter::toPoint(parse(R"({"x": 1})")));
    // The two records differ in the origin key alone: it must be present, although its value may
    // be null.
    EXPECT_EQ(Converter::toTarget(parse(R"({"id": 4, "origin": null, "type": "macro"})"))->type(), "macro");
    EXPECT_FALSE(Converter::toTarget(parse(R"({"id": 4, "type": "macro"})")));
}

// Comparisons look at neighbours, so differs accepts 1, 2, 1 although the ends are equal. Two
// texts compare as text, which puts "10" before "9", while "10" against the number 9 compares as
// numbers. Arithmetic and xor fold from the left: 10 - 3 - 2 is 5, and three trues give true. The
// remainder takes the sign of the dividend.
TEST_F(Language, OperatorsChainOrFold) {
    const struct {
        const char *name, *operands, *expected;
    } cases[] = {
        {"greater", "[3, 2, 1]", "true"},
        {"greater", "[3, 2, 2]", "false"},
        {"smaller", R"(["10", "9"])", "true"},
        {"smaller", R"(["10", 9])", "false"},
        {"not_smaller", R"(["x", 1])", "false"},
        {"not_greater", "[2, 2]", "true"},
        {"equals", R"(["1", 1])", "true"},
        {"differs", "[1, 2, 1]", "true"},
        {"and", R"([1, "x"])", "true"},
        {"or", R"([0, ""])", "false"},
        {"xor", "[true, true, true]", "true"},
        {"imp", "[true, false]", "false"},
        {"+", R"(["2", 3, null])", "5"},
        {"-", "[10, 3, 2]", "5"},
        {"*", "[2, 3]", "6"},
        {"/", "[1, 4]", "0.25"},
        {"%", "[-7, 3]", "-1"},
        {"max", "[1, 3, 2]", "3"},
        {"min", "[2, 1, 3]", "1"},
        {"concat", "[[1], [2, 3], 4]", "[1, 2, 3, 4]"},
        {"append_left", "[1, [2, 3]]", "[1, 2, 3]"},
        {"append_right", "[[1], [2, 3]]", "[2, 3, 1]"},
    };
    for (const auto& [name, written, expected] : cases) {
        const Value operands = parse(written);
        EXPECT_THAT(Operators::evaluate(name, operands.items().toVector()), IsJson(expected)) << name << written;
        EXPECT_THAT(operands, IsJson(written));
    }
    // A plain std::max(1, NaN) would answer 1, since comparisons with NaN are false; here NaN must
    // come through.
    EXPECT_TRUE(std::isnan(Operators::evaluate("max", 1, kNaN).toNumber()));
    EXPECT_THROW(Operators::evaluate("+", std::array{Value(1)}), std::invalid_argument);
}

// Arguments land on the stack in the order written, so the last is the newest. The first name in
// key receives the result and the names after it are popped as operands: 10 - 4 goes to r. With a
// single name the two newest entries of that key are used, 9 - 2 = 7, and the oldest stays. A
// multiplier of 1.5 makes 7.5 of 5 gold, stored as 7.
TEST_F(Language, StackActionsConsumeTheirArguments) {
    const struct {
        const char *call, *args, *expected;
    } cases[] = {
        {R"("action", "name": "-")", R"(["a", 10], ["b", 4], ["key", ["r", "a", "b"]])", R"([["r", 6]])"},
        {R"("action", "name": "-")", R"(["t", 1], ["t", 2], ["t", 9], ["key", ["t"]])", R"([["t", 7], ["t", 1]])"},
        {R"("action", "name": "+")", R"(["a", 1], ["a", 2], ["c", 4], ["key", ["r", "a", "", "c"]])", R"([["r", 7]])"},
        {R"("action", "name": "multiply_resources")", R"(["resources", [["gold", 5]]], ["multiplier", 1.5])",
         R"([["resources", [["gold", 7]]]])"},
        {R"("action", "name": "multiply_resources")", "", R"([["resources", []]])"},
        {R"("action", "name": "conditional_drop")", R"(["x", 1], ["key", "x"], ["satisfies", true])", "[]"},
        {R"("action", "name": "conditional_drop")", R"(["x", 1], ["key", "x"])", R"([["x", 1]])"},
        {R"("action", "name": "increase_rewards_chance")",
         R"(["rewards_drop", [{"additional_chance": 0.25}, {}]], ["bonus_chance", 0.5])",
         R"([["rewards_drop", [{"additional_chance": 0.75}, {}]]])"},
        {R"("obtain", "name": "parameters")", R"(["id", "speed"])", R"([["speed", 7], ["id", "speed"]])"},
        {R"("obtain", "name": "img")", "", R"([["img", null]])"},
        {R"("obtain", "name": "+")", "", "[]"},
    };
    for (const auto& [call, args, expected] : cases) {
        const std::string script = text::format(R"([{{"target": "stack", "type": {}, "args": [{}]}}])", call, args);
        const auto context = ReusableContext::of(parse(script));
        // Twice, to show that the script's own values were left alone.
        for (int pass = 0; pass < 2; ++pass)
            EXPECT_THAT(context->executeTargets().contentsRaw(), IsJson(expected)) << script;
    }
}

TEST_F(Language, PushedMacrosRunAtOnceAndQueuedOnesLast) {
    const auto context = ReusableContext::of(parse(R"([
        {"type": "action", "name": "queue_macro", "args": [["macro_id", "b"], ["macro_id", "a"]]},
        {"type": "obtain", "name": "push_macro", "args": [["macro_id", "b"]]},
        {"type": "wait", "name": "push_macro", "args": [["interval", 5]]},
        ["ran", "own"]])"));
    for (int pass = 0; pass < 2; ++pass) {
        // The newest entry is listed first, so read from the right: b ran, then came the interval
        // and the script's own entry, and a, queued by the very first record, ran last.
        EXPECT_THAT(context->executeTargets().contentsRaw(),
                    IsJson(R"([["ran", "a"], ["ran", "own"], ["interval", 5], ["ran", "b"]])"));
    }
}

TEST_F(Language, RecordsAddressMembersAndIdentities) {
    const auto first = makeObject(), second = makeObject();
    const auto context = make<ExecutionContext>();
    // The last record finds its target under this key; the null that its own arguments hold under
    // the same name does not displace it.
    context->push("identity", make<TargetObject>(*second));
    context->pushMacro()
        .setMembers({make<TargetObject>(*first), make<TargetObject>(*second)})
        .parseExpressions(parse(R"([
        {"type": "action", "name": "push_macro", "args": [["macro_id", "mark"]]},
        {"type": "action", "name": "push_macro", "target": "1", "args": [["macro_id", "mark"]]},
        {"type": "action", "name": "push_macro", "target": 1, "args": [["macro_id", "mark"]]},
        {"type": "action", "name": "push_macro", "target": 2, "args": [["macro_id", "mark"]]},
        {"type": "action", "name": "property", "target": "identity",
         "args": [["identity", null], ["seen", 1], ["operator", ["seen", "set"]]]}])"));
    context->execute();

    EXPECT_THAT(first->properties->getRaw(), IsJson(R"({"marks": 2})"));
    EXPECT_THAT(second->properties->getRaw(), IsJson(R"({"marks": 1, "seen": 1})"));
    EXPECT_FALSE(first->dirtySources().empty());
    // The mark macro changed second as well, so this list is empty only because the record on the
    // identity runs after the marks.
    EXPECT_TRUE(second->dirtySources().empty()) << "an action on an identity syncs it";
    EXPECT_TRUE(context->getDataStack().contents().empty());
}

TEST_F(Language, APausedRunResumesAfterTheWaitWithoutItsDestroyedMember) {
    const auto object = makeObject();
    const auto context = make<PausingContext>();
    Macro& macro = context->pushMacro().setMembers({make<TargetObject>(*object)}).initMembers();
    macro.parseExpressions(parse(R"([["before", 1], {"type": "wait"}])")).parseExpressions(parse(R"([
        {"type": "action", "name": "property", "target": "game", "args": [["gold", 3], ["operator", ["gold", "add"]]]}
    ])"));
    context->execute();
    // The position has already moved past the wait; otherwise the next run would stop at it again.
    EXPECT_EQ(macro.recordsFrom(macro.position() - 1)[0]["type"], "wait");
    EXPECT_EQ(G::property->getValue("gold"), 0);

    object->destroy();
    EXPECT_FALSE(context->getMember(0));
    context->execute();
    EXPECT_EQ(G::property->getValue("gold"), 3);
}

// Of the five faulty records two reach the content errors. The bare number, the unknown type and
// the unknown action on the game are passed over without a report.
TEST_F(Language, FaultyRecordsAreReportedAndTheRunGoesOn) {
    const Ref<Stack> stack = run(R"([
        7, {"type": "dance"}, {"type": "action", "name": "unheard_of", "target": "game"},
        {"type": "action", "name": "sqrt", "target": "stack", "args": [["key", ["x"]]]},
        {"type": "action", "name": "push_macro", "args": [["macro_id", "lost"]]},
        ["end", true]])");
    EXPECT_THAT(stack->contentsRaw(), IsJson(R"([["end", true]])"));
    EXPECT_THAT(takeContentErrors(), ElementsAre(HasSubstr("sqrt"), HasSubstr("lost")));
}

TEST_F(Language, AMacroThatChainsItselfIsCutOff) {
    for (const char* id : {"deep", "long"}) {
        const auto context = make<ExecutionContext>();
        context->pushMacro().setupActions(id);
        EXPECT_TRUE(context->execute().getMacroStack().empty());
        EXPECT_THAT(takeContentErrors(), ElementsAre(HasSubstr("without end")));
    }
}

TEST_F(Language, AReusableRunMaySetItselfOff) {
    const auto context = ReusableContext::of(parse(R"([["before", 1],
        {"type": "action", "name": "push_macro", "args": [["macro_id", "mark"]]},
        {"type": "obtain", "name": "property", "args": [["key", "name"]]}])"));
    const auto outer = makeObject(R"({"properties": {"name": "outer"}})");
    const auto inner = makeObject(R"({"properties": {"name": "inner"}})");
    Value nestedAnswer;
    // Runs the same context again while its outer run is still inside mark. The nested run changes
    // inner, which has no listener, so it ends after one level. If both runs shared a stack, its
    // entries would turn up in the outer result.
    outer->properties->changed.add(
        owner.get(), [&] { nestedAnswer = context->executeTargets({make<TargetObject>(*inner)}).peek("name"); });

    EXPECT_THAT(context->executeTargets({make<TargetObject>(*outer)}).contentsRaw(),
                IsJson(R"([["name", "outer"], ["before", 1]])"));
    EXPECT_EQ(nestedAnswer, "inner");
}

} // namespace
} // namespace zanderly::script
