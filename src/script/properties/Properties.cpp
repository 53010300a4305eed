#include "script/properties/Properties.h"

#include "base/Numbers.h"
#include "script/targets/ITarget.h"
#include "script/uris/Uris.h"
#include "shell/G.h"

#include <charconv>

namespace zanderly::script {

Properties::Properties(ITarget& target) : _target(target) {}

void Properties::constructed() {
    Object::constructed();
    changed.add(this, &Properties::onChanged);
}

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
    replace(key, _properties[key], value);
}

void Properties::replace(std::string_view key, const Value& oldValue, const Value& value) {
    if (value.isNullish() || (value.isNumber() && value.toNumber() == 0))
        _properties.erase(key);
    else
        _properties.set(key, value);
    changed.dispatch(key, oldValue, value);
}

void Properties::add(std::string_view key, double amount) {
    const Value oldValue = _properties[key];
    const double held = oldValue.toNumber();
    replace(key, oldValue, (std::isnan(held) ? 0 : held) + amount);
}

void Properties::multiAdd(const Value& resources) {
    for (const Value pair : resources.items())
        add(pair[0].toText(), pair[1].toNumber());
}

void Properties::multiSubtract(const Value& resources) {
    for (const Value pair : resources.items())
        subtract(pair[0].toText(), pair[1].toNumber());
}

void Properties::onChanged(std::string_view key, const Value& oldValue, const Value& newValue) {
    update(key, oldValue.wholeOrZero(), newValue.wholeOrZero());
}

void Properties::update(std::string_view key, std::int32_t oldValue, std::int32_t newValue) {
    if (oldValue == newValue)
        return;
    const std::int32_t amount = toInt32(std::abs(static_cast<double>(newValue) - oldValue));
    std::array<char, sizeof "-2147483648"> digits;
    const std::string_view written(digits.data(), std::to_chars(digits.begin(), digits.end(), newValue).ptr);
    G::uris->notification({"properties", "set", key, written}, *_target).dispatch();
    G::uris->notification({"properties", newValue > oldValue ? "add" : "subtract", key}, *_target, amount).dispatch();
}

} // namespace zanderly::script
