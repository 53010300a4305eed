/*
 * Evaluates an operator by its name over two or more values. The name is looked up among the
 * comparisons first and then among the folds. A comparison is tested on neighbouring operands and
 * gives one boolean, while a fold feeds each result back in as the next left operand.
 */
#include "script/language/Operators.h"

#include "base/Numbers.h"
#include "base/Text.h"
#include "script/ScriptError.h"

#include <compare>

namespace zanderly::script::Operators {

namespace {

/// A script that keeps doubling a list would exhaust the memory long before its steps.
constexpr std::size_t kMaxListSize = 10'000;

using Operand = const Value&;

// Two texts compare by their UTF-16 units, so "10" comes before "9"; any other pair compares as
// numbers. A NaN makes the pair unordered, and then "greater", "smaller", "not_smaller" and
// "not_greater" are all false.
std::partial_ordering order(Operand a, Operand b) {
    if (a.isText() && b.isText())
        return text::toUtf16(a.text()) <=> text::toUtf16(b.text());
    return a.toNumber() <=> b.toNumber();
}

// std::max alone would depend on the order of its arguments: max(NaN, 1) is NaN, but max(1, NaN)
// is 1. The test makes NaN win from either side.
Value larger(double a, double b) {
    return std::isnan(a) || std::isnan(b) ? kNaN : std::max(a, b);
}

Value smaller(double a, double b) {
    return std::isnan(a) || std::isnan(b) ? kNaN : std::min(a, b);
}

/// A new list of both, where whatever is not a list counts as one item.
Value joined(Operand front, Operand back) {
    // Two lists of 6,000 and 4,000 items still pass; one item more is reported and gives
    // undefined, which ends the fold.
    if (front.size() + back.size() > kMaxListSize) {
        reportScriptError("A list grows without end");
        return {};
    }
    // The items go into a fresh list because the operands may be shared with others, who must not
    // see them grow.
    Value list = Value::list();
    for (const Value& part : {front, back}) {
        for (const Value item : (part.isList() ? part : Value::list({part})).items())
            list.push(item);
    }
    return list;
}

/// The list that an operator adds to, which may not have been pushed yet.
Value receiver(Operand list) {
    return list.orElse(Value::list());
}

struct Comparison {
    std::string_view name;
    bool (*holds)(Operand, Operand);
};

struct Fold {
    std::string_view name;
    Value (*apply)(Operand, Operand);
};

// Only neighbours are compared, so "differs" holds for 1, 2, 1 although the first and last are
// equal.
constexpr Comparison kComparisons[] = {
    {"equals", [](Operand a, Operand b) { return looseEquals(a, b); }},
    {"differs", [](Operand a, Operand b) { return !looseEquals(a, b); }},
    {"greater", [](Operand a, Operand b) { return std::is_gt(order(a, b)); }},
    {"smaller", [](Operand a, Operand b) { return std::is_lt(order(a, b)); }},
    {"not_smaller", [](Operand a, Operand b) { return std::is_gteq(order(a, b)); }},
    {"not_greater", [](Operand a, Operand b) { return std::is_lteq(order(a, b)); }},
};

// The logic operators give booleans, not one of their operands. "%" takes the sign of the left
// side, so -7 % 3 is -1. "append_left" of 1 and [2, 3] gives [1, 2, 3], and "append_right" of [1,
// 2] and 3 gives [3, 1, 2].
constexpr Fold kFolds[] = {
    {"and", [](Operand a, Operand b) { return Value(a.truthy() && b.truthy()); }},
    {"or", [](Operand a, Operand b) { return Value(a.truthy() || b.truthy()); }},
    {"xor", [](Operand a, Operand b) { return Value(a.truthy() != b.truthy()); }},
    {"imp", [](Operand a, Operand b) { return Value(!a.truthy() || b.truthy()); }},
    {"+", [](Operand a, Operand b) { return Value(a.toNumber() + b.toNumber()); }},
    {"-", [](Operand a, Operand b) { return Value(a.toNumber() - b.toNumber()); }},
    {"*", [](Operand a, Operand b) { return Value(a.toNumber() * b.toNumber()); }},
    {"/", [](Operand a, Operand b) { return Value(a.toNumber() / b.toNumber()); }},
    {"%", [](Operand a, Operand b) { return Value(std::fmod(a.toNumber(), b.toNumber())); }},
    {"max", [](Operand a, Operand b) { return larger(a.toNumber(), b.toNumber()); }},
    {"min", [](Operand a, Operand b) { return smaller(a.toNumber(), b.toNumber()); }},
    {"append_left", [](Operand a, Operand b) { return joined(a, receiver(b)); }},
    // Whatever its name suggests, content relies on this one putting b in front.
    {"append_right", [](Operand a, Operand b) { return joined(b, receiver(a)); }},
    {"concat", [](Operand a, Operand b) { return joined(receiver(a), b); }},
};

// Searches for the first adjacent pair that breaks the comparison: "greater" holds for 5, 3, 1 but
// fails for 5, 3, 4 at the pair 3, 4.
bool holdsThroughout(const Comparison& comparison, std::span<const Value> operands) {
    return std::ranges::adjacent_find(operands, std::not_fn(comparison.holds)) == operands.end();
}

// Needs at least one operand, which evaluate ensures. "-" over 10, 3, 2 gives 7 and then 5.
// Undefined stops the fold, as "concat" would otherwise take it for an empty list and start over.
Value foldLeft(const Fold& fold, std::span<const Value> operands) {
    Value result = operands.front();
    for (const Value& operand : operands.subspan(1)) {
        result = fold.apply(result, operand);
        if (result.isUndefined())
            break;
    }
    return result;
}

} // namespace

Value evaluate(std::string_view name, std::span<const Value> operands) {
    // The count is checked before the name, so an unknown operator with one operand throws instead
    // of being reported.
    if (operands.size() < 2)
        throw std::invalid_argument("Need at least 2 arguments");
    if (const auto* found = std::ranges::find(kComparisons, name, &Comparison::name); found != std::end(kComparisons))
        return holdsThroughout(*found, operands);
    if (const auto* found = std::ranges::find(kFolds, name, &Fold::name); found != std::end(kFolds))
        return foldLeft(*found, operands);
    reportScriptError(text::format("Unknown operator: {}", name));
    return {};
}

Value evaluate(std::string_view name, const Value& left, const Value& right) {
    return evaluate(name, std::array{left, right});
}

} // namespace zanderly::script::Operators
