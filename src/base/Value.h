#pragma once

#include "base/Bytes.h"
#include "base/Object.h"

#include <initializer_list>
#include <iosfwd>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace zanderly {

class Value;
struct Field;
template <class T>
class RoomAllocator;

/// Any integer or real type; truth values and characters are not numbers.
template <class T>
concept Numeric = std::is_arithmetic_v<T> && !std::is_same_v<T, bool> && !std::is_same_v<T, char>;

/// A field name or a list position, for the length of one call. A number finds the field of the same spelling.
class Key {
public:
    Key(const char* name) : _name(name) {}
    Key(std::string_view name) : _name(name) {}
    Key(const std::string& name) : _name(name) {}
    Key(Numeric auto position) : _number(static_cast<double>(position)), _isNumber(true) {}
    Key(const Value& value);

private:
    friend class Value;

    std::string_view _name;
    double _number = 0;
    bool _isNumber = false;
};

/// The untyped datum of content rows, the player state, messages and script stacks. It is cheap to copy: lists,
/// records and bytes are shared by reference, so `const` protects the variable and not what it refers to. Reading what
/// is not there gives undefined. A value, and all that it holds, belongs to one thread.
class Value {
public:
    enum class Kind : std::uint8_t { Undefined, Null, Boolean, Number, Text, Bytes, List, Record, Handle };

    template <class Element>
    class Range;
    /// What the decoders make a document's values with.
    class Builder;

    constexpr Value() = default;
    Value(std::nullptr_t) : _tail(tailOf(Kind::Null)) {}
    Value(std::same_as<bool> auto truth) : _head{.word = truth}, _tail(tailOf(Kind::Boolean)) {}
    Value(Numeric auto number) : _head{.number = static_cast<double>(number)}, _tail(tailOf(Kind::Number)) {}
    Value(std::string_view text);
    Value(const char* text) : Value(std::string_view(text)) {}
    Value(const std::string& text) : Value(std::string_view(text)) {}
    explicit Value(Bytes bytes);

    /// A strong handle on the object, or null for an empty reference.
    template <class T>
    Value(const Ref<T>& object) : Value(object ? handle(*object.object()) : Value(nullptr)) {}

    static Value null() { return nullptr; }
    static Value handle(const Object& object);
    static Value list(std::initializer_list<Value> items = {});
    static Value record(std::initializer_list<Field> fields = {});
    static Value listOf(std::vector<Value> items);
    /// Where a key is repeated, its last value stands at its first place.
    static Value recordOf(std::vector<Field> fields);
    /// The same as `listOf` and `recordOf`, from members moved out of the span into one block with the container.
    static Value listMovedFrom(std::span<Value> items);
    static Value recordMovedFrom(std::span<Field> fields);

    /// A list of anything that converts to values, such as a vector of texts.
    template <class Items>
    static Value listOf(const Items& items) {
        return listOf(std::vector<Value>(std::begin(items), std::end(items)));
    }

    Value(const Value& other) : _head(other._head), _tail(other._tail) {
        if (isCounted())
            retain();
    }
    Value(Value&& other) noexcept : _head(other._head), _tail(other._tail) {
        other._head.word = 0;
        other._tail = 0;
    }
    Value& operator=(Value other) & noexcept {
        std::swap(_head, other._head);
        std::swap(_tail, other._tail);
        return *this;
    }
    ~Value() {
        if (isCounted())
            release();
    }

    Kind kind() const { return tag() >= kInlineText ? Kind::Text : static_cast<Kind>(tag()); }
    bool isUndefined() const { return is(Kind::Undefined); }
    bool isNull() const { return is(Kind::Null); }
    /// Undefined or null: what "absent" means in content and messages.
    bool isNullish() const { return tag() <= static_cast<std::uint8_t>(Kind::Null); }
    bool isNumber() const { return is(Kind::Number); }
    bool isText() const { return kind() == Kind::Text; }
    bool isBytes() const { return is(Kind::Bytes); }
    bool isList() const { return is(Kind::List); }
    bool isRecord() const { return is(Kind::Record); }
    bool isHandle() const { return is(Kind::Handle); }

    /// False for undefined, null, false, 0, NaN and the empty text.
    bool truthy() const;
    /// Null and false give 0, a text is parsed, and undefined or a record gives NaN.
    double toNumber() const { return isNumber() ? _head.number : convertToNumber(); }
    /// `toNumber`, truncated and wrapped; NaN gives 0.
    std::int32_t toInt32() const;
    std::uint32_t toUint32() const;
    /// A whole number in the range of 32 bits as it is; a fraction, a text or anything else gives 0.
    std::int32_t wholeOrZero() const;
    /// The written form: "20", "12.5", "true", "null", "undefined", "1,2" for a list.
    std::string toText() const;

    /// This value, or the fallback if this one is undefined or null.
    Value orElse(Value fallback) const {
        if (isNullish())
            return fallback;
        return *this;
    }
    /// `toText`, but undefined and null give the fallback.
    std::string textOr(std::string_view fallback = {}) const { return isNullish() ? std::string(fallback) : toText(); }

    /// The characters of a text, valid while this very variable is unchanged; empty for any other kind.
    std::string_view text() const&;
    std::string_view text() const&& = delete;
    /// The content of a bytes value; empty for any other kind.
    ByteView bytes() const&;
    ByteView bytes() const&& = delete;

    /// The handle's object if it is a `T`, otherwise empty.
    template <class T>
    Ref<T> as() const {
        return isHandle() ? dynamic_cast<T*>(const_cast<Object*>(_head.object)) : nullptr;
    }

    /// The number of items or fields; 0 for any other kind.
    std::size_t size() const;
    bool empty() const { return size() == 0; }
    Value operator[](Key key) const;
    bool has(Key key) const;
    /// The position of the first item that is strictly equal, or -1.
    int indexOf(const Value& item) const;
    bool contains(const Value& item) const { return indexOf(item) >= 0; }

    /// The items of a list, or the values of a record's fields; nothing for any other kind.
    Range<Value> items() const;
    /// The fields of a record in insertion order, or a list's items under their positions.
    Range<Field> fields() const;

    // Writing to anything but a list or record throws `TypeError`.

    /// Writes a field, or an item of a list, which grows with undefined items if it must.
    void set(Key key, Value value) const;
    /// Replaces a field of a record by what `change` makes of its value, undefined if there is none, with one search
    /// for both; where it makes undefined, the field goes. `change` must leave the record alone. Answers the value it
    /// held.
    template <class Change>
    Value update(Key key, Change change) const {
        Value* const held = fieldOf(key);
        Value before = held ? *held : Value();
        Value after = change(std::as_const(before));
        if (held && !after.isUndefined())
            *held = std::move(after);
        else if (held)
            erase(key);
        else if (!after.isUndefined())
            set(key, std::move(after));
        return before;
    }
    /// Removes a field, or an item with the later ones moving up. Answers whether there was one.
    bool erase(Key key) const;
    void push(Value item) const;
    void insert(std::size_t position, Value item) const;
    /// Removes and answers the last item; undefined if there is none.
    Value pop() const;
    void clear() const;
    void reserve(std::size_t count) const;

    /// The class alias that a record carries in AMF3; empty for a plain one.
    std::string className() const;
    void setClassName(Value name) const;

    /// A new list or record with the same members.
    Value shallowCopy() const;
    /// A deep copy. Handles stay shared.
    Value clone() const;
    /// The address of a list, record, bytes or handled object, for caches; null for any other kind.
    const void* identity() const { return isCounted() && !isText() ? _head.shared : nullptr; }

    /// Strict equality: texts and numbers by value (NaN equals nothing), the shared kinds by identity.
    friend bool operator==(const Value& a, const Value& b) { return a.strictlyEquals(b); }

private:
    struct Shared;
    struct TextData;
    struct BytesData;
    struct ListData;
    struct RecordData;
    struct Chunk;

    // The last byte is the tag: a `Kind`, or `kInlineText` plus the length of a text held in the other fifteen.
    static constexpr std::uint8_t kInlineText = 16;
    static constexpr std::size_t kInlineCapacity = 15;
    static constexpr int kTagShift = 56;

    union Head {
        std::uint64_t word;
        double number;
        Shared* shared;
        const Object* object;
    };

    Value(Kind kind, Shared* adopted) : _head{.shared = adopted}, _tail(tailOf(kind)) {}

    static constexpr std::uint64_t tailOf(Kind kind) { return static_cast<std::uint64_t>(kind) << kTagShift; }
    std::uint8_t tag() const { return static_cast<std::uint8_t>(_tail >> kTagShift); }
    bool is(Kind kind) const { return tag() == static_cast<std::uint8_t>(kind); }
    bool isCounted() const { return tag() >= static_cast<std::uint8_t>(Kind::Text) && tag() < kInlineText; }

    void retain() const;
    void release();
    double convertToNumber() const;
    bool strictlyEquals(const Value& other) const {
        if (_tail != other._tail)
            return false;
        if (isNumber())
            return _head.number == other._head.number;
        return _head.word == other._head.word || sameCountedText(other);
    }
    bool sameCountedText(const Value& other) const;
    /// Fills this value with a text of up to `kInlineCapacity` characters.
    inline void setInlineText(std::string_view text);
    using ListItems = std::vector<Value, RoomAllocator<Value>>;

    ListItems& listItems() const;
    RecordData& recordData() const;
    const Value* find(const Key& key) const;
    /// The value of a record's field, valid until the record changes; null if there is none.
    Value* fieldOf(const Key& key) const;
    std::ptrdiff_t positionOf(const Key& key) const;
    Value itemAt(std::size_t position) const;
    Field fieldAt(std::size_t position) const;

    Head _head{.word = 0};
    std::uint64_t _tail = 0;
};

/// One member of a record: `for (const auto [key, value] : row.fields())`. The key is a text.
struct Field {
    Value key;
    Value value;
};

/// Walks a list or record by position. It holds the container, and stays safe when that changes meanwhile.
template <class Element>
class Value::Range {
public:
    struct End {};

    class Iterator {
    public:
        explicit Iterator(const Value& container) : _container(&container) {}

        Element operator*() const {
            if constexpr (std::is_same_v<Element, Field>)
                return _container->fieldAt(_position);
            else
                return _container->itemAt(_position);
        }
        Iterator& operator++() {
            ++_position;
            return *this;
        }
        bool operator==(End) const { return _position >= _container->size(); }

    private:
        const Value* _container;
        std::size_t _position = 0;
    };

    explicit Range(Value container) : _container(std::move(container)) {}

    Iterator begin() const { return Iterator(_container); }
    End end() const { return {}; }

    std::vector<Element> toVector() const {
        std::vector<Element> elements;
        elements.reserve(_container.size());
        for (Element element : *this)
            elements.push_back(std::move(element));
        return elements;
    }

private:
    Value _container;
};

inline Value::Range<Value> Value::items() const {
    return Range<Value>(*this);
}

inline Value::Range<Field> Value::fields() const {
    return Range<Field>(*this);
}

/// Equality after conversion: "12" equals 12, true equals 1, and null equals undefined.
bool looseEquals(const Value& a, const Value& b);

/// Equality of content, whatever the order of fields. NaN equals NaN; handles compare by identity.
bool deepEquals(const Value& a, const Value& b);

/// Writes a JSON-like form for people, as in a failed test.
std::ostream& operator<<(std::ostream& out, const Value& value);

} // namespace zanderly
