/*
 * Splits a requirement's type into a URI and details, and tests the details against the data stack
 * of a script. The same details can be exported as a record of the stack values being waited for.
 */
#include "script/requirements/RequirementTargetDescriptor.h"

#include "script/language/ExecutionContext.h"
#include "script/schedules/MacroManager.h"
#include "script/schedules/Schedule.h"
#include "shell/G.h"

namespace zanderly::script {

namespace {

bool isStackDetail(const Value& detail) {
    return detail.isList() && detail[0] == "stack";
}

/// A found list may go on beyond the expected one.
bool matches(const Value& found, const Value& expected) {
    // A found [1, 2, 3] matches an expected [1, 2]. If either is no list, or the found one is
    // shorter, the values are compared as a whole.
    if (!found.isList() || !expected.isList() || found.size() < expected.size())
        return looseEquals(found, expected);
    for (std::size_t position = 0; position < expected.size(); ++position) {
        if (!looseEquals(found[position], expected[position]))
            return false;
    }
    return true;
}

} // namespace

RequirementTargetDescriptor& RequirementTargetDescriptor::fillUriDetails() {
    // Clearing first lets the split be repeated without doubling the entries.
    _uri.clear();
    _details.clear();
    for (const Value element : _type.items()) {
        // The first list ends the URI, and even plain elements after it count as details: ["a",
        // "b", ["stack", "k", 1], "c"] gives the URI a, b and two details.
        if (element.isList() || !_details.empty())
            _details.push_back(element);
        else
            _uri.push_back(element.toText());
    }
    return *this;
}

bool RequirementTargetDescriptor::holds(ITarget& target, const Ref<ExecutionContext>& context) const {
    if (!target.verify(_target))
        return false;
    Ref<ExecutionContext> run = context;
    if (!run && G::macros)
        run = G::macros->getSchedule();
    // Without details this is true even if no script is running. With details, a missing script or
    // one that is not a stack detail makes it false.
    return std::ranges::all_of(_details, [&](const Value& detail) {
        return run && isStackDetail(detail) && matches(run->getDataStack().peek(detail[1]), detail[2]);
    });
}

Value RequirementTargetDescriptor::getStackKVs() const {
    const Value valuesByKey = Value::record();
    for (const Value& detail : _details) {
        if (!isStackDetail(detail))
            continue;
        const std::string key = detail[1].toText();
        // Details with the same key share one record: values x and y for k give {k: {x: true, y:
        // true}}.
        if (!valuesByKey.has(key))
            valuesByKey.set(key, Value::record());
        valuesByKey[key].set(detail[2].toText(), true);
    }
    return valuesByKey.empty() ? nullptr : valuesByKey;
}

} // namespace zanderly::script
