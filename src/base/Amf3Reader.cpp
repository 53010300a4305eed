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

    /// Scalars, most of a document, are read in line; lists and records by a call.
    [[gnu::always_inline]] Value read() {
        addWeight(1);
        const auto marker = static_cast<Marker>(readByte());
        switch (marker) {
        case Marker::Undefined: return {};
        case Marker::Null: return nullptr;
        case Marker::False: return false;
        case Marker::True: return true;
        case Marker::Integer: return static_cast<std::int32_t>(readU29() << 3) >> 3;
        case Marker::Double: return readDouble();
        case Marker::String: return readText().value;
        default: return readShared(marker);
        }
    }

private:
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

    [[gnu::noinline]] Value readShared(Marker marker) {
        if (marker > Marker::Dictionary)
            fail("an unknown kind of value");
        const std::uint32_t header = readU29();
        if (!(header & kInlineValue))
            return follow(header >> 1);
        return _keepsTable ? readIntoTable(marker, header) : readNested(marker, header);
    }

    Value readNested(Marker marker, std::uint32_t header) {
        reachDepth(++_depth);
        Value value = readBody(marker, header);
        --_depth;
        return value;
    }

    Value readIntoTable(Marker marker, std::uint32_t header) {
        Shared& entry = _shared.emplace_back();
        const std::size_t weightBefore = _weight;
        const std::size_t deepestBefore = std::exchange(_deepest, 0);
        Value value = readNested(marker, header);
        entry = {value, _weight - weightBefore, _deepest - _depth};
        reachDepth(deepestBefore);
        return value;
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

    Value readBody(Marker marker, std::uint32_t header) {
        const std::size_t count = header >> 1;
        switch (marker) {
        case Marker::Object: return readObject(readTraits(header));
        case Marker::Array: return readArray(count);
        case Marker::Date: return readDouble();
        case Marker::Xml:
        case Marker::XmlDocument: return readCharacters(count);
        case Marker::ByteArray: return readBytes(count);
        case Marker::Dictionary: return readDictionary(count);
        default: return readVector(marker, count);
        }
    }

    Value readBytes(std::size_t count) {
        addWeight(count);
        const ByteView bytes = take(count);
        return Value(Bytes(bytes.begin(), bytes.end()));
    }

    template <class ReadItem>
    Value readList(std::size_t count, ReadItem readItem) {
        // A count is only a claim, but every item takes a byte at least: a list that claims more than the bytes left is
        // cut short, and any other is made with its room at once and filled in place.
        if (count > _rest.size())
            fail("the document is cut short");
        Value list;
        const Value::Builder::Open open = _builder.openList(list, static_cast<std::uint32_t>(count));
        for (std::size_t i = 0; i < count; ++i)
            _builder.fill(Value::Builder::nextItem(open), readItem());
        return list;
    }

    Value readVector(Marker marker, std::size_t count) {
        readByte(); // Whether its length is fixed.
        if (marker == Marker::ObjectVector) {
            readText(); // The class of its items.
            return readList(count, [this] { return read(); });
        }
        addWeight(count);
        if (marker == Marker::DoubleVector)
            return readList(count, [this] { return readDouble(); });
        if (marker == Marker::UintVector)
            return readList(count, [this] { return readBigEndian<std::uint32_t>(); });
        return readList(count, [this] { return static_cast<std::int32_t>(readBigEndian<std::uint32_t>()); });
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

    Value readArray(std::size_t count) {
        const std::size_t first = _pending.size();
        readNamedFields();
        if (_pending.size() == first)
            return readList(count, [this] { return read(); });
        for (std::size_t position = 0; position < count; ++position)
            readField(position);
        return takeRecord(first);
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
    Value readObject(Traits& traits) {
        // Objects read meanwhile may add shapes of their own depth: this one's is looked up again after them.
        const std::size_t depth = _depth;
        if (traits.shapes.size() <= depth)
            traits.shapes.resize(depth + 1);
        Value record;
        const Value::Builder::Open open = _builder.openRecord(record, static_cast<std::uint32_t>(traits.names.size()) +
                                                                          traits.shapes[depth].dynamicCount);
        const std::size_t first = _pending.size();
        bool spilled = false;
        const auto readOne = [&](Value key) {
            if (!spilled && Value::Builder::isFull(open)) {
                for (Field& field : Value::Builder::fieldsOf(open))
                    _pending.push_back(std::move(field));
                spilled = true;
            }
            if (spilled)
                readField(std::move(key));
            else
                readFieldInto(open, std::move(key));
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
        return record;
    }

    void readFieldInto(Value::Builder::Open record, Value key) {
        Field& field = Value::Builder::nextField(record);
        Value::Builder::put(field.key, std::move(key));
        _builder.fill(field.value, read());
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
