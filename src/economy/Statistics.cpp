/*
 * Holds the player's counters in a map of groups, filled from the player state at construction and
 * changed by named methods. setValue reads the current number through getValue, computes the new
 * one and stores it, so a counter comes into being with its first change. getRaw turns the map
 * back into the form that the constructor reads.
 */
#include "economy/Statistics.h"

#include "base/Text.h"
#include "script/ScriptError.h"
#include "shell/G.h"

namespace zanderly::economy {

namespace {

// Computes without storing. "increment" and "decrement" ignore the value and step by 1. An unknown
// method gives nothing, which the caller reports.
std::optional<double> updated(std::string_view method, double current, double value) {
    if (method == "max")
        return std::max(current, value);
    if (method == "min")
        return std::min(current, value);
    if (method == "add")
        return current + value;
    if (method == "subtract")
        return current - value;
    if (method == "increment")
        return current + 1;
    if (method == "decrement")
        return current - 1;
    return std::nullopt;
}

} // namespace

Statistics::Statistics() {
    for (const auto [group, pairs] : G::playerState["statistics"].fields()) {
        // If a field is listed twice, the later pair wins. A group without pairs makes no entry
        // and is therefore absent from getRaw.
        for (const Value pair : pairs.items())
            _statistics[group.toText()][pair[0].toText()] = pair[1].toNumber();
    }
}

double Statistics::getValue(std::string_view group, std::string_view field) const {
    const auto fields = _statistics.find(group);
    if (fields == _statistics.end())
        return 0;
    const auto found = fields->second.find(field);
    // A stored number that is not a number reads as 0, so the next change starts afresh instead of
    // spreading it.
    return found == fields->second.end() || std::isnan(found->second) ? 0 : found->second;
}

void Statistics::setValue(std::string_view group, std::string_view field, std::string_view method, double value) {
    // An absent counter enters as 0: "add" with 3 stores 3. With an unknown method nothing is
    // written and no empty group is created.
    if (const auto result = updated(method, getValue(group, field), value))
        _statistics[std::string(group)][std::string(field)] = *result;
    else
        script::reportScriptError(text::format("Unknown statistics method: {}", method));
}

Value Statistics::getRaw() const {
    Value groups = Value::record();
    for (const auto& [group, fields] : _statistics) {
        const Value pairs = Value::list();
        for (const auto& [field, number] : fields)
            pairs.push(Value::list({field, number}));
        groups.set(group, pairs);
    }
    return groups;
}

} // namespace zanderly::economy
