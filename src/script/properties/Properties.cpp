#include "script/properties/Properties.h"

#include "script/targets/ITarget.h"
#include "script/uris/Uris.h"
#include "shell/G.h"

#include <charconv>
#include <cmath>

namespace zanderly::script {

namespace {

/// What a bag keeps of a value: nothing of 0 or null.
Value storable(const Value& value) {
    return value.isNullish() || (value.isNumber() && value.toNumber() == 0) ? Value() : value;
}

} // namespace

Properties::Properties(ITarget& target) : _target(target) {}

void Properties::destroy() {
    changed.removeAll();
}

void Properties::setup(Value properties) {
    _properties = properties.isRecord() ? std::move(properties) : Value::record();
}

Value Properties::getValue(std::string_view key) const {
    const Value value = _properties[key];
    return value.isUndefined() ? Value(0) : value;
}

void Properties::setValue(std::string_view key, Value value) {
    const Value oldValue = _properties.update(key, [&value](const Value&) { return storable(value); });
    dispatchChange(key, oldValue, value);
}

void Properties::add(std::string_view key, double amount) {
    Value value;
    const Value oldValue = _properties.update(key, [&value, amount](const Value& held) {
        const double number = held.toNumber();
        value = (std::isnan(number) ? 0 : number) + amount;
        return storable(value);
    });
    dispatchChange(key, oldValue, value);
}

void Properties::multiAdd(const Value& resources) {
    for (const Value pair : resources.items())
        add(pair[0].toText(), pair[1].toNumber());
}

void Properties::multiSubtract(const Value& resources) {
    for (const Value pair : resources.items())
        subtract(pair[0].toText(), pair[1].toNumber());
}

void Properties::dispatchChange(std::string_view key, const Value& oldValue, const Value& newValue) {
    // Read before any listener runs: one that silences the bag meanwhile leaves this change as a listener would.
    const bool announcing = !changed.silenced();
    changed.dispatchAround(
        0,
        [this, announcing](std::string_view changedKey, const Value& before, const Value& after) {
            if (announcing)
                update(changedKey, before.wholeOrZero(), after.wholeOrZero());
        },
        key, oldValue, newValue);
}

void Properties::update(std::string_view key, std::int32_t oldValue, std::int32_t newValue) {
    if (oldValue == newValue)
        return;
    using namespace std::string_view_literals;
    ITarget& target = *_target;
    // The new value is written only for someone who may hear it.
    if (!G::uris->unheard(_unheardSet, {"properties"sv, "set"sv, key})) {
        std::array<char, sizeof "-2147483648"> digits;
        const std::string_view written(digits.data(), std::to_chars(digits.begin(), digits.end(), newValue).ptr);
        G::uris->notification(_unheardSet, {"properties"sv, "set"sv, key, written}, target).dispatch();
    }
    const bool added = newValue > oldValue;
    UnheardPath& unheard = added ? _unheardAdd : _unheardSubtract;
    const std::initializer_list<std::string_view> path{"properties"sv, added ? "add"sv : "subtract"sv, key};
    // Read again: whoever heard the new value may have replaced the tree.
    Uris& uris = *G::uris;
    if (uris.unheard(unheard, path))
        return;
    // The distance of two 32-bit numbers, wrapped to 32 bits as `toInt32` wraps.
    const auto amount =
        static_cast<std::int32_t>(static_cast<std::uint32_t>(std::abs(std::int64_t{newValue} - oldValue)));
    uris.notification(unheard, path, target, amount).dispatch();
}

} // namespace zanderly::script
