/*
 * Turns a value tree into AMF3 bytes in one depth-first pass, with lists and records calling back
 * into the same entry point for their members. Texts, shared values and class layouts each have a
 * table numbered from zero in the order written, and a repeat goes out as its index. The numbering
 * must therefore match the one that a reader builds from the same bytes.
 */
#include "base/Amf3.h"

#include "base/Amf3Format.h"
#include "base/Text.h"

#include <bit>
#include <cmath>
#include <map>

namespace zanderly::amf3 {
namespace {

class Writer {
public:
    // Empties the buffer but not the tables, so call it last: a later write could refer to entries
    // that are no longer in the output.
    Bytes take() { return std::move(_out); }

    void write(const Value& value) {
        switch (value.kind()) {
        case Value::Kind::Undefined: return put(Marker::Undefined);
        case Value::Kind::Null: return put(Marker::Null);
        case Value::Kind::Boolean: return put(value.truthy() ? Marker::True : Marker::False);
        case Value::Kind::Number: return writeNumber(value);
        case Value::Kind::Text: put(Marker::String); return writeText(value.text());
        case Value::Kind::Bytes: return writeBytes(value);
        case Value::Kind::List: return writeList(value);
        case Value::Kind::Record: return writeRecord(value);
        case Value::Kind::Handle: throw TypeError("A handle has no AMF3 form");
        }
    }

private:
    void put(Marker marker) { _out.push_back(static_cast<std::uint8_t>(marker)); }
    void putByte(std::uint64_t bits) { _out.push_back(static_cast<std::uint8_t>(bits)); }

    void writeU29(std::size_t number) {
        if (number >> 29)
            throw TypeError("A value is too long for AMF3");
        // From 2097152 on, a number takes four bytes and the last holds eight bits, hence the
        // shifts of 22, 15 and 8. 2097152 itself becomes 80 C0 80 00. Shorter numbers drop their
        // leading zero groups: 300 becomes 82 2C.
        if (number >> 21) {
            for (const int shift : {22, 15, 8})
                putByte(number >> shift | 0x80);
            return putByte(number);
        }
        for (const int shift : {14, 7})
            if (number >> shift)
                putByte(number >> shift | 0x80);
        putByte(number & 0x7F);
    }

    void writeRun(ByteView bytes) {
        writeU29(bytes.size() << 1 | kInlineValue);
        _out.insert(_out.end(), bytes.begin(), bytes.end());
    }

    void writeNumber(const Value& value) {
        const double number = value.toNumber();
        const std::int32_t whole = value.toInt32();
        // Negative zero equals 0 but differs in its sign bit, so it goes out as a double, as do
        // NaN and fractions.
        if (whole == number && whole >= kSmallestInteger && whole <= kLargestInteger &&
            std::signbit(number) == (whole < 0)) {
            put(Marker::Integer);
            // Clears the top three bits: -1 becomes 0x1FFFFFFF, which writeU29 accepts and the
            // reader sign-extends again.
            return writeU29(static_cast<std::uint32_t>(whole) << 3 >> 3);
        }
        put(Marker::Double);
        for (int shift = 56; shift >= 0; shift -= 8)
            putByte(std::bit_cast<std::uint64_t>(number) >> shift);
    }

    void writeText(std::string_view text) {
        // A clear lowest bit marks a reference: index 3 is written as 6. The empty text stays out
        // of the table, as it does in the reader, or later indices would be off by one.
        if (const auto known = _texts.find(text); known != _texts.end())
            return writeU29(known->second << 1);
        if (!text.empty())
            _texts.emplace(text, _texts.size());
        writeRun(asBytes(text));
    }

    /// Writes the marker, and a reference if the value was written before. Answers whether its body must follow.
    bool begin(Marker marker, const Value& value) {
        put(marker);
        // The entry is made before the body is written, so a container is numbered ahead of those
        // inside it, as in the reader's table.
        const auto [entry, isNew] = _shared.try_emplace(value.identity(), _shared.size());
        if (!isNew)
            writeU29(entry->second << 1);
        return isNew;
    }

    void writeBytes(const Value& value) {
        if (begin(Marker::ByteArray, value))
            writeRun(value.bytes());
    }

    void writeList(const Value& list) {
        if (!begin(Marker::Array, list))
            return;
        writeU29(list.size() << 1 | kInlineValue);
        writeText("");
        for (const Value item : list.items())
            write(item);
    }

    /// A typed record's fields are sealed members. So are those of a record with an empty key, which would end the
    /// list of dynamic ones.
    void writeRecord(const Value& record) {
        if (!begin(Marker::Object, record))
            return;
        const std::string className = record.className();
        const bool sealed = !className.empty() || record.has("");
        std::vector<std::string> names{className};
        if (sealed)
            for (const auto [key, member] : record.fields())
                names.push_back(key.toText());
        writeTraits(names, sealed);

        // Sealed members are matched to their names by position alone, so this loop must keep the
        // order in which the names were gathered.
        for (const auto [key, member] : record.fields()) {
            if (!sealed)
                writeText(key.text());
            write(member);
        }
        if (!sealed)
            writeText("");
    }

    /// `names` is the class name followed by the sealed members.
    void writeTraits(const std::vector<std::string>& names, bool sealed) {
        // The names suffice as a key: a dynamic record gives just one empty name, while a sealed
        // one has a class name or a member.
        const auto [entry, isNew] = _traits.try_emplace(names, _traits.size());
        if (!isNew)
            return writeU29(entry->second << 2 | kInlineValue);
        writeU29((names.size() - 1) << 4 | (sealed ? 0 : kDynamic) | kInlineTraits | kInlineValue);
        for (const std::string& name : names)
            writeText(name);
    }

    Bytes _out;
    text::Map<std::size_t> _texts;
    std::unordered_map<const void*, std::size_t> _shared;
    std::map<std::vector<std::string>, std::size_t> _traits;
};

} // namespace

Bytes encode(const Value& value) {
    Writer writer;
    writer.write(value);
    return writer.take();
}

} // namespace zanderly::amf3
