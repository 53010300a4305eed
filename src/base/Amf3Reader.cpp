#include "base/Amf3.h"

#include "base/Amf3Format.h"
#include "base/DecodeLimits.h"
#include "base/Text.h"
#include "base/ValueData.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <deque>
#include <iterator>
#include <span>

namespace zanderly::amf3 {
namespace {

/// How much a document may hold once its references are followed, in values and characters. Without a bound, a few
/// bytes of references to references would make cloning or encoding it endless.
constexpr std::size_t kHeaviest = std::size_t{128} << 20;

[[noreturn]] void fail(const char* reason) {
    throw DecodeError(std::string("Invalid AMF3: ") + reason);
}

/// Whether every byte is below 0x80, read eight at a time: most texts are, and need no further look.
bool isAscii(std::string_view text) {
    std::uint64_t bits = 0;
    std::size_t at = 0;
    for (; at + sizeof bits <= text.size(); at += sizeof bits) {
        std::uint64_t word;
        std::memcpy(&word, text.data() + at, sizeof word);
        bits |= word;
    }
    for (; at < text.size(); ++at)
        bits |= static_cast<std::uint8_t>(text[at]);
    return (bits & 0x8080808080808080) == 0;
}

/// Thrown by a reader that keeps no table of lists and records when it meets a reference to one.
struct TableNeeded {};

class Reader {
public:
    Reader(ByteView bytes, bool keepsTable, Value::Builder& builder)
        : _builder(builder), _rest(bytes), _keepsTable(keepsTable) {
        if (bytes.size() > kLongestDocument)
            fail("the document is too long");
    }

    ByteView rest() const { return _rest; }

    Value read() {
        Value value;
        readInto(value);
        return value;
    }

private:
    /// Reads a value into an undefined slot of the document. Lists and records are made in the slot itself, with no
    /// value handed back and moved in, which cost a store, a load and a test at each of them. Scalars, most of a
    /// document, are read in line; lists and records by a call.
    [[gnu::always_inline]] void readInto(Value& slot) {
        addWeight(1);
        const auto marker = static_cast<Marker>(readByte());
        switch (marker) {
        case Marker::Undefined: return;
        case Marker::Null: return Value::Builder::put(slot, nullptr);
        case Marker::False: return Value::Builder::put(slot, false);
        case Marker::True: return Value::Builder::put(slot, true);
        case Marker::Integer: return Value::Builder::put(slot, static_cast<std::int32_t>(readU29() << 3) >> 3);
        case Marker::Double: return Value::Builder::put(slot, readDouble());
        case Marker::String: return Value::Builder::putTextOfThis(slot, readText().value);
        default: return readShared(marker, slot);
        }
    }

    struct Text {
        Value value;
        std::size_t length;
    };

    struct Shape {
        /// How many dynamic fields it had: the room that the next object is given.
        std::uint32_t dynamicCount = 0;
        /// Its keys, if they were all different.
        std::vector<Value> keys;
    };

    struct Traits {
        Text className;
        std::vector<Text> names;
        bool isDynamic;
        /// What the last object of this class at each depth looked like, by depth: the rows of a table share a
        /// class and a depth, and an anonymous class is shared by objects of every shape.
        std::vector<Shape> shapes;
    };

    /// An entry of the reference table; undefined while it is still being read.
    struct Shared {
        Value value;
        std::size_t weight = 0;
        std::size_t height = 0;
    };

    void addWeight(std::size_t weight) {
        _weight += weight;
        if (_weight > kHeaviest)
            fail("the document expands too far");
    }

    void reachDepth(std::size_t depth) {
        if (depth > kDeepestNesting)
            fail("nested too deeply");
        _deepest = std::max(_deepest, depth);
    }

    [[gnu::always_inline]] ByteView take(std::size_t count) {
        if (count > _rest.size())
            fail("the document is cut short");
        return std::exchange(_rest, _rest.subspan(count)).first(count);
    }

    [[gnu::always_inline]] std::uint8_t readByte() { return take(1)[0]; }

    [[gnu::always_inline]] std::uint32_t readU29() {
        // Most numbers and headers take one byte; where four are left, none of them needs its own bounds check.
        if (_rest.size() >= 4) {
            const std::uint8_t* const at = _rest.data();
            std::uint32_t number = at[0];
            std::size_t length = 1;
            if (number >= 0x80) {
                number = (number & 0x7F) << 7 | (at[1] & 0x7F);
                length = 2;
                if (at[1] >= 0x80) {
                    number = number << 7 | (at[2] & 0x7F);
                    length = 3;
                    if (at[2] >= 0x80) {
                        number = number << 8 | at[3];
                        length = 4;
                    }
                }
            }
            _rest = _rest.subspan(length);
            return number;
        }
        std::uint32_t number = 0;
        for (int i = 0; i < 3; ++i) {
            const std::uint8_t byte = readByte();
            number = number << 7 | (byte & 0x7F);
            if (byte < 0x80)
                return number;
        }
        return number << 8 | readByte();
    }

    template <class Word>
    Word readBigEndian() {
        Word word;
        std::memcpy(&word, take(sizeof(Word)).data(), sizeof word);
        if constexpr (sizeof(Word) == sizeof(std::uint64_t))
            return __builtin_bswap64(word);
        else
            return __builtin_bswap32(word);
    }

    double readDouble() { return std::bit_cast<double>(readBigEndian<std::uint64_t>()); }

    Value readCharacters(std::size_t length) {
        addWeight(length);
        const std::string_view characters = asText(take(length));
        return isAscii(characters) || text::isValidUtf8(characters) ? _builder.text(characters)
                                                                    : _builder.text(text::repairUtf8(characters));
    }

    /// The result is valid until the next text is read.
    [[gnu::always_inline]] const Text& readText() {
        const std::uint32_t header = readU29();
        if (header & kInlineValue)
            return header == kInlineValue ? _emptyText : readNewText(header >> 1);
        if (header >> 1 >= _texts.size())
            fail("a reference to an unknown text");
        const Text& known = _texts[header >> 1];
        addWeight(known.length);
        return known;
    }

    const Text& readNewText(std::size_t length) { return _texts.emplace_back(Text{readCharacters(length), length}); }

    [[gnu::noinline]] void readShared(Marker marker, Value& slot) {
        if (marker > Marker::Dictionary)
            fail("an unknown kind of value");
        const std::uint32_t header = readU29();
        if (!(header & kInlineValue))
            return _builder.fill(slot, follow(header >> 1));
        return _keepsTable ? readIntoTable(marker, header, slot) : readNested(marker, header, slot);
    }

    void readNested(Marker marker, std::uint32_t header, Value& slot) {
        reachDepth(++_depth);
        readBody(marker, header, slot);
        --_depth;
    }

    void readIntoTable(Marker marker, std::uint32_t header, Value& slot) {
        Shared& entry = _shared.emplace_back();
        const std::size_t weightBefore = _weight;
        const std::size_t deepestBefore = std::exchange(_deepest, 0);
        readNested(marker, header, slot);
        entry = {slot, _weight - weightBefore, _deepest - _depth};
        reachDepth(deepestBefore);
    }

    Value follow(std::size_t slot) {
        if (!_keepsTable)
            throw TableNeeded();
        if (slot >= _shared.size())
            fail("a reference to an unknown value");
        const Shared& shared = _shared[slot];
        if (shared.value.isUndefined())
            fail("a value contains itself");
        addWeight(shared.weight);
        reachDepth(_depth + shared.height);
        return shared.value;
    }

    void readBody(Marker marker, std::uint32_t header, Value& slot) {
        const std::size_t count = header >> 1;
        switch (marker) {
        case Marker::Object: return readObject(readTraits(header), slot);
        case Marker::Array: return readArray(count, slot);
        case Marker::Date: return Value::Builder::put(slot, readDouble());
        case Marker::Xml:
        case Marker::XmlDocument: return Value::Builder::put(slot, readCharacters(count));
        case Marker::ByteArray: return _builder.fill(slot, readBytes(count));
        case Marker::Dictionary: return Value::Builder::put(slot, readDictionary(count));
        default: return readVector(marker, count, slot);
        }
    }

    Value readBytes(std::size_t count) {
        addWeight(count);
        const ByteView bytes = take(count);
        return Value(Bytes(bytes.begin(), bytes.end()));
    }

    /// `readItem` fills the undefined slot that it is given.
    template <class ReadItem>
    void readList(std::size_t count, Value& slot, ReadItem readItem) {
        // A count is only a claim, but every item takes a byte at least: a list that claims more than the bytes left is
        // cut short, and any other is made with its room at once and filled in place.
        if (count > _rest.size())
            fail("the document is cut short");
        const Value::Builder::Open open = _builder.openList(slot, static_cast<std::uint32_t>(count));
        for (std::size_t i = 0; i < count; ++i)
            readItem(Value::Builder::nextItem(open));
    }

    void readVector(Marker marker, std::size_t count, Value& slot) {
        readByte(); // Whether its length is fixed.
        if (marker == Marker::ObjectVector) {
            readText(); // The class of its items.
            return readList(count, slot, [this](Value& item) { readInto(item); });
        }
        addWeight(count);
        if (marker == Marker::DoubleVector)
            return readList(count, slot, [this](Value& item) { Value::Builder::put(item, readDouble()); });
        if (marker == Marker::UintVector)
            return readList(count, slot,
                            [this](Value& item) { Value::Builder::put(item, readBigEndian<std::uint32_t>()); });
        return readList(count, slot, [this](Value& item) {
            Value::Builder::put(item, static_cast<std::int32_t>(readBigEndian<std::uint32_t>()));
        });
    }

    void readField(Value key) {
        Value value = read();
        _pending.push_back({std::move(key), std::move(value)});
    }

    void readNamedFields() {
        for (const Text* key = &readText(); key->length > 0; key = &readText())
            readField(key->value);
    }

    /// Makes a record of the fields read since `first`.
    Value takeRecord(std::size_t first) {
        Value record = _builder.recordMovedFrom(std::span(_pending).subspan(first));
        _pending.resize(first);
        Value::Builder::finish(record);
        return record;
    }

    void readArray(std::size_t count, Value& slot) {
        const std::size_t first = _pending.size();
        readNamedFields();
        if (_pending.size() == first)
            return readList(count, slot, [this](Value& item) { readInto(item); });
        for (std::size_t position = 0; position < count; ++position)
            readField(position);
        Value::Builder::put(slot, takeRecord(first));
    }

    Value readDictionary(std::size_t count) {
        readByte(); // Whether its keys are weak.
        const std::size_t first = _pending.size();
        for (std::size_t i = 0; i < count; ++i)
            readField(read());
        return takeRecord(first);
    }

    Traits& readTraits(std::uint32_t header) {
        if (!(header & kInlineTraits)) {
            if (header >> 2 >= _traits.size())
                fail("a reference to an unknown class");
            return _traits[header >> 2];
        }
        if (header & kExternalizable)
            fail("an object in a private encoding");
        Traits traits{readText(), {}, (header & kDynamic) != 0};
        while (traits.names.size() < header >> 4)
            traits.names.push_back(readText());
        return _traits.emplace_back(std::move(traits));
    }

    /// Objects of one class mostly have as many fields as the one before, so they are read in place into a record
    /// with that much room. Where one has more, its fields go on among the pending ones and make a record of their own.
    void readObject(Traits& traits, Value& record) {
        // Objects read meanwhile may add shapes of their own depth: this one's is looked up again after them.
        const std::size_t depth = _depth;
        if (traits.shapes.size() <= depth)
            traits.shapes.resize(depth + 1);
        const Value::Builder::Open open = _builder.openRecord(record, static_cast<std::uint32_t>(traits.names.size()) +
                                                                          traits.shapes[depth].dynamicCount);
        const std::size_t first = _pending.size();
        bool spilled = false;
        const auto readOne = [&](const Value& key) {
            if (!spilled && Value::Builder::isFull(open)) {
                for (Field& field : Value::Builder::fieldsOf(open))
                    _pending.push_back(std::move(field));
                spilled = true;
            }
            if (spilled)
                readField(key);
            else
                readFieldInto(open, key);
        };
        for (const Text& name : traits.names) {
            addWeight(name.length);
            readOne(name.value);
        }
        if (traits.isDynamic) {
            std::uint32_t count = 0;
            for (const Text* key = &readText(); key->length > 0; key = &readText(), ++count)
                readOne(key->value);
            traits.shapes[depth].dynamicCount = count;
        }
        if (spilled)
            record = takeRecord(first);
        else
            Value::Builder::finishLike(record, traits.shapes[depth].keys);
        if (traits.className.length > 0)
            Value::Builder::setClassName(record, traits.className.value);
    }

    void readFieldInto(Value::Builder::Open record, const Value& key) {
        Field& field = Value::Builder::nextField(record);
        Value::Builder::putTextOfThis(field.key, key);
        readInto(field.value);
    }

    const Text _emptyText{"", 0};
    Value::Builder& _builder;
    ByteView _rest;
    bool _keepsTable;
    std::vector<Text> _texts;
    std::deque<Shared> _shared;
    std::deque<Traits> _traits;
    std::vector<Field> _pending;
    std::size_t _weight = 0;
    std::size_t _depth = 0;
    std::size_t _deepest = 0;
};

} // namespace

Value decode(ByteView bytes) {
    return decodeNext(bytes);
}

Value decodeNext(ByteView& bytes) {
    const auto read = [&bytes](bool keepsTable) {
        Value::Builder builder(bytes.size());
        Value value;
        ByteView rest;
        {
            Reader reader(bytes, keepsTable, builder);
            value = reader.read();
            rest = reader.rest();
        }
        // The reader's tables held values of the document too: it goes whole only once they are gone.
        builder.complete(value);
        bytes = rest;
        return value;
    };
    // The table costs a third of the time and most documents never refer to it, so it is kept only on a second try.
    try {
        return read(false);
    } catch (const TableNeeded&) {
        return read(true);
    }
}

} // namespace zanderly::amf3
