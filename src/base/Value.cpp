/*
 * Makes, counts, converts, compares and prints values of sixteen bytes whose last byte tells the
 * kind. Short texts lie in those bytes, while longer texts, bytes, lists, records and handles are
 * counted and pointed to. `retain` and `release` keep the counts, and a block that loses its last
 * holder goes to the free function of its kind. Blocks of a document lie together in chunks and
 * can go all at once as long as the document counts as whole.
 */
#include "base/Value.h"

#include "base/Numbers.h"
#include "base/ValueData.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <limits>
#include <ostream>
#include <stdexcept>

namespace zanderly {

static_assert(sizeof(Value) == 16);
static_assert(std::endian::native == std::endian::little, "The tag must be the last byte of a value");

Value::Value(std::string_view text) {
    if (text.size() <= kInlineCapacity) {
        setInlineText(text);
        return;
    }
    if (text.size() > std::numeric_limits<std::uint32_t>::max())
        throw std::length_error("A text is too long to be a value");
    _head.shared = TextData::makeIn(::operator new(TextData::blockSize(text.size())), text);
    _tail = tailOf(Kind::Text);
}

// `free` computes the size of the block from the stored length, so the two must match.
Value::TextData* Value::TextData::makeIn(void* block, std::string_view text) {
    auto* data = new (block) TextData;
    data->length = static_cast<std::uint32_t>(text.size());
    std::memcpy(data->characters(), text.data(), text.size());
    return data;
}

void Value::TextData::free(TextData* data) {
    Chunk::releaseBlock(data, data->chunkOffset, blockSize(data->length));
}

Value::Value(Bytes bytes) : Value(Kind::Bytes, new BytesData{{}, std::move(bytes)}) {}

// The new value takes its own reference on the object, which `release` gives back.
Value Value::handle(const Object& object) {
    Value value;
    value._head.object = &object;
    value._tail = tailOf(Kind::Handle);
    object.retainObject();
    return value;
}

void Value::retain() const {
    if (isHandle())
        return _head.object->retainObject();
    Shared& shared = *_head.shared;
    ++shared.holders;
    // Offset 0 marks a block outside any chunk. In a whole document the holder is counted a second
    // time, on the document, which so learns when its last outside holder goes.
    if (shared.chunkOffset != 0)
        if (Chunk::Document& document = Chunk::Document::of(shared); document.whole)
            ++document.outside;
}

void Value::release() {
    if (isHandle())
        return _head.object->releaseObject();
    Shared& shared = *_head.shared;
    if (shared.chunkOffset != 0) {
        if (Chunk::Document& document = Chunk::Document::of(shared); document.whole) {
            // With `outside` at 2, one release leaves 1 and goes on to the block's own count; the
            // next leaves 0 and frees all chunks, so that count no longer matters.
            if (--document.outside == 0)
                return document.freeWhole();
            if (--shared.holders > 0)
                return;
            // The root went while a part of the document is held elsewhere: the rest goes block by block.
            document.whole = false;
            document.mayGoWhole = false;
            // Freeing the block releases its members in turn. They must find `whole` already off,
            // so that they go by their own counts alone.
            return Shared::free(kind(), &shared);
        }
    }
    if (--shared.holders == 0)
        Shared::free(kind(), &shared);
}

void Value::Shared::free(Kind kind, Shared* block) {
    switch (kind) {
    case Kind::Bytes: delete static_cast<BytesData*>(block); break;
    case Kind::List: ListData::free(static_cast<ListData*>(block)); break;
    case Kind::Record: RecordData::free(static_cast<RecordData*>(block)); break;
    default: TextData::free(static_cast<TextData*>(block)); break;
    }
}

// Chunks are dropped without running the destructors of what lies in them. Indexes of records are
// allocated apart, so they go first, while the records can still be reached.
void Value::Chunk::Document::freeWhole() {
    for (RecordData* const record : indexed)
        record->dropIndex();
    for (Chunk* chunk = lastChunk; chunk;)
        ::operator delete(std::exchange(chunk, chunk->previous));
    delete this;
}

std::string_view Value::text() const& {
    // Tag 19 means an inline text of 19 - 16 = 3 characters. They start at the first byte of this
    // variable, so the view points into the variable itself.
    if (tag() >= kInlineText)
        return {reinterpret_cast<const char*>(this), static_cast<std::size_t>(tag() - kInlineText)};
    if (!is(Kind::Text))
        return {};
    auto* data = static_cast<TextData*>(_head.shared);
    return {data->characters(), data->length};
}

ByteView Value::bytes() const& {
    return isBytes() ? ByteView(static_cast<BytesData*>(_head.shared)->bytes) : ByteView();
}

bool Value::truthy() const {
    switch (kind()) {
    case Kind::Undefined:
    case Kind::Null: return false;
    case Kind::Boolean: return _head.word != 0;
    case Kind::Number: return _head.number != 0 && !std::isnan(_head.number);
    case Kind::Text: return !text().empty();
    default: return true;
    }
}

double Value::convertToNumber() const {
    switch (kind()) {
    case Kind::Null: return 0;
    case Kind::Boolean: return truthy() ? 1 : 0;
    case Kind::Text: return parseNumber(text());
    // A list is read through its text, so a list holding only 5 reads as "5" and gives 5.
    case Kind::List: return parseNumber(toText());
    default: return kNaN;
    }
}

std::int32_t Value::toInt32() const {
    return zanderly::toInt32(toNumber());
}

std::uint32_t Value::toUint32() const {
    return zanderly::toUint32(toNumber());
}

std::int32_t Value::wholeOrZero() const {
    return isNumber() ? zanderly::wholeOrZero(_head.number) : 0;
}

std::string Value::toText() const {
    switch (kind()) {
    case Kind::Undefined: return "undefined";
    case Kind::Null: return "null";
    case Kind::Boolean: return truthy() ? "true" : "false";
    case Kind::Number: return zanderly::toText(_head.number);
    case Kind::Text: return std::string(text());
    case Kind::Bytes: return std::string(asText(bytes()));
    case Kind::List: {
        std::string joined;
        const char* separator = "";
        // Null and undefined items leave an empty place, as in "1,,2", and nested lists run into
        // the outer one.
        for (const Value& item : listItems())
            joined.append(std::exchange(separator, ",")).append(item.textOr());
        return joined;
    }
    default: return "[object Object]";
    }
}

// Called once the tails match, so both have the same kind. Inline texts are settled by their two
// words; only texts in blocks can be equal at different addresses.
bool Value::sameCountedText(const Value& other) const {
    return is(Kind::Text) && text() == other.text();
}

bool looseEquals(const Value& a, const Value& b) {
    if (a.kind() == b.kind())
        return a == b;
    // Decided before any conversion, since null converts to 0 and would otherwise equal 0 and
    // false.
    if (a.isNullish() || b.isNullish())
        return a.isNullish() && b.isNullish();
    if (a.identity() && b.identity())
        return false;
    if ((a.identity() && b.isText()) || (b.identity() && a.isText()))
        return a.toText() == b.toText();
    return a.toNumber() == b.toNumber();
}

bool deepEquals(const Value& a, const Value& b) {
    if (a == b)
        return true;
    if (a.kind() != b.kind() || a.size() != b.size())
        return false;
    switch (a.kind()) {
    case Value::Kind::Number: return std::isnan(a.toNumber()) && std::isnan(b.toNumber());
    case Value::Kind::Bytes: return asText(a.bytes()) == asText(b.bytes());
    case Value::Kind::List:
    case Value::Kind::Record:
        // The sizes match and a record's keys are distinct, so finding each member in the other
        // container is enough. `has` tells a missing field from one that holds undefined, which
        // `b[key]` alone would not.
        for (const auto [key, value] : a.fields())
            if (!b.has(key) || !deepEquals(value, b[key]))
                return false;
        return true;
    default: return false;
    }
}

std::ostream& operator<<(std::ostream& out, const Value& value) {
    const char* separator = "";
    switch (value.kind()) {
    case Value::Kind::Text: return out << '"' << value.text() << '"';
    case Value::Kind::Bytes: return out << '<' << value.bytes().size() << " bytes>";
    case Value::Kind::Handle: return out << "<object " << value.identity() << '>';
    // Members go through this operator again, so texts inside stand in quotes, unlike in `toText`.
    case Value::Kind::List:
        out << '[';
        for (const Value item : value.items())
            out << std::exchange(separator, ", ") << item;
        return out << ']';
    case Value::Kind::Record:
        out << '{';
        for (const auto [key, member] : value.fields())
            out << std::exchange(separator, ", ") << key << ": " << member;
        return out << '}';
    default: return out << value.toText();
    }
}

} // namespace zanderly
