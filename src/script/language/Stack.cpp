/*
 * Keeps the entries in a vector with the top at its end and searches it from there. The exchanged
 * form lists the top first, so building from it and writing it out both reverse the order.
 */
#include "script/language/Stack.h"

namespace zanderly::script {

Stack::Stack(const Value& pairs) {
    pushMultiple(pairs);
    // For [[a, 1], [b, 2]] the pushes leave b on top; reversing puts a there, as the form means
    // it.
    std::ranges::reverse(_entries);
}

Ref<Stack> Stack::clone() const {
    auto copy = make<Stack>();
    copy->_entries = _entries;
    return copy;
}

Value Stack::contentsRaw() const {
    Value pairs = Value::list();
    for (const Entry& entry : contents())
        pairs.push(Value::list({entry.key, entry.value}));
    return pairs;
}

void Stack::pushMultiple(const Value& pairs) {
    for (const Value pair : pairs.items())
        push(pair[0], pair[1]);
}

Value Stack::peek(const Value& key) const {
    const std::ptrdiff_t position = find(key);
    return position < 0 ? Value::null() : _entries[position].value;
}

Value Stack::popBelow(const Value& key) {
    const std::ptrdiff_t position = find(key);
    if (position < 0)
        return nullptr;
    Value value = std::move(_entries[position].value);
    // The entries above move down by one and keep their order.
    _entries.erase(_entries.begin() + position);
    return value;
}

double Stack::popNumber(const Value& key) {
    // The entry is removed even when its value is not a number and 0 is returned.
    const Value value = pop(key);
    return value.isNumber() ? value.toNumber() : 0;
}

Value Stack::popList(const Value& key) {
    const Value value = pop(key);
    return value.isList() ? value : Value::list();
}

Value Stack::popMultiple(const Value& keys) {
    Value values = Value::record();
    for (const Value key : keys.items()) {
        // A key listed twice pops two entries, and the older value replaces the newer one unless
        // it is null.
        if (const Value value = pop(key); !value.isNullish())
            values.set(key.toText(), value);
    }
    return values;
}

std::ptrdiff_t Stack::find(const Value& key) const {
    // Signed, so that the search can run past the bottom and end at -1, also for an empty stack.
    std::ptrdiff_t position = std::ssize(_entries) - 1;
    // Keys are nearly always texts, which are loosely equal only when they are equal.
    const auto matches = [&key](const Value& other) {
        return other == key || (other.kind() != key.kind() && looseEquals(other, key));
    };
    while (position >= 0 && !matches(_entries[position].key))
        --position;
    return position;
}

} // namespace zanderly::script
