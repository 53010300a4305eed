#pragma once

#include "script/language/Converter.h"

namespace zanderly::script {

/// The named values of one script run. A key finds the newest entry pushed under it, wherever that lies; keys compare
/// loosely. Values are shared with whoever pushed them, often the content, so change only a copy.
class Stack final : public virtual Object {
public:
    struct Entry {
        Value key;
        Value value;
    };

    Stack() = default;
    /// From the form of `contentsRaw`.
    explicit Stack(const Value& pairs);

    Ref<Stack> clone() const;
    /// The entries, top first.
    std::vector<Entry> contents() const { return {_entries.rbegin(), _entries.rend()}; }
    /// The form that travels to and from the server: a list of [key, value], top first.
    Value contentsRaw() const;

    void push(Value key, Value value) { _entries.emplace_back(std::move(key), std::move(value)); }
    /// Pushes each pair in order; the last ends on top.
    void pushAll(std::span<const Field> pairs) {
        for (const auto& [key, value] : pairs)
            _entries.emplace_back(key, value);
    }
    /// Pushes a list of [key, value]; the last pair ends on top.
    void pushMultiple(const Value& pairs);

    /// Null when there is no such entry.
    Value peek(const Value& key) const;
    Value pop(const Value& key) {
        // The value asked for is nearly always the one pushed last.
        if (!_entries.empty() && _entries.back().key == key) {
            Value value = std::move(_entries.back().value);
            _entries.pop_back();
            return value;
        }
        return popBelow(key);
    }
    /// The value if it is a number, and otherwise 0.
    double popNumber(const Value& key);
    /// The value if it is a list, and otherwise an empty one.
    Value popList(const Value& key);
    /// Pops each key of a list into a record, leaving out those whose value is null.
    Value popMultiple(const Value& keys);
    void clear() { _entries.clear(); }

    std::optional<Point> peekPoint(const Value& key) const { return Converter::toPoint(peek(key)); }
    std::optional<Point> popPoint(const Value& key) { return Converter::toPoint(pop(key)); }
    Ref<world::Tile> peekTile(const Value& key) const { return Converter::toTile(peek(key)); }
    Ref<world::Tile> popTile(const Value& key) { return Converter::toTile(pop(key)); }
    Ref<ITarget> peekTarget(const Value& key) const { return Converter::toTarget(peek(key)); }
    Ref<ITarget> popTarget(const Value& key) { return Converter::toTarget(pop(key)); }

private:
    Value popBelow(const Value& key);
    /// The position of the newest entry with that key, or -1.
    std::ptrdiff_t find(const Value& key) const;

    /// Bottom first.
    std::vector<Entry> _entries;
};

} // namespace zanderly::script
