/*
 * Builds lists and records, finds their members and changes them. A container starts as one block,
 * a header with room for its members behind it, and copies of a value share that block. A key is
 * first turned into a position; records with many fields do this through a hash index that is
 * built on the first search and dropped when it no longer fits. The writing methods call
 * `Shared::beforeWrite` before they touch a member, so that a document in chunks learns of the
 * change.
 */
#include "base/Errors.h"
#include "base/Numbers.h"
#include "base/ValueData.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <limits>
#include <stdexcept>

namespace zanderly {
namespace {

// Cast to an unsigned size this becomes the largest one, so a single comparison with the size
// rejects both an absent key and a position past the end.
constexpr std::ptrdiff_t kAbsent = -1;

/// How far past its end a list may be written; a position from bad data must not cost gigabytes.
constexpr std::size_t kLargestGap = 1 << 20;

std::size_t hashOf(std::string_view name) {
    return std::hash<std::string_view>{}(name);
}

/// The list position that a name spells in its plain form, as "12" does and "012" does not.
std::ptrdiff_t parsePosition(std::string_view name) {
    std::uint32_t position = 0;
    const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), position);
    // The error is tested first, which keeps `name[0]` from being read in an empty name. "12a"
    // fails on its end, "-1" on its sign and "4294967296" on overflow.
    const bool plain = error == std::errc{} && end == name.data() + name.size() && (name[0] != '0' || name.size() == 1);
    return plain ? static_cast<std::ptrdiff_t>(position) : kAbsent;
}

/// A block's room is counted in 32 bits; nothing in memory holds more members than that.
std::uint32_t checkedRoom(std::size_t room) {
    if (room > std::numeric_limits<std::uint32_t>::max())
        throw std::length_error("A list or record is too long to be a value");
    return static_cast<std::uint32_t>(room);
}

/// Kept out of line, so that the accessors that check the kind stay small enough to be inlined.
[[noreturn]] [[gnu::noinline]] void throwNotA(const char* kind) {
    throw TypeError(std::string("A value that is no ") + kind + " was used as one");
}

} // namespace

Key::Key(const Value& value) {
    switch (value.kind()) {
    // The key only views the characters, which for a short text lie in `value` itself, so `value`
    // must outlive the key.
    case Value::Kind::Text: _name = value.text(); break;
    case Value::Kind::Number: *this = Key(value.toNumber()); break;
    case Value::Kind::Undefined: _name = "undefined"; break;
    case Value::Kind::Null: _name = "null"; break;
    case Value::Kind::Boolean: _name = value.truthy() ? "true" : "false"; break;
    default: _name = "[object Object]"; break;
    }
}

Value::ListData::ListData(std::uint32_t room) : items(RoomAllocator<Value>(reinterpret_cast<Value*>(this + 1), room)) {
    // Taking the whole room at once lets up to `room` items be added without the vector moving
    // them.
    items.reserve(room);
}

Value::ListData* Value::ListData::make(std::size_t room) {
    const std::uint32_t checked = checkedRoom(room);
    return makeIn(::operator new(blockSize(checked)), checked);
}

Value::ListData* Value::ListData::makeIn(void* block, std::uint32_t room) {
    return new (block) ListData(room);
}

void Value::ListData::free(ListData* data) {
    const std::uint32_t offset = data->chunkOffset;
    // The size comes from the room the block was made with, not from the vector's capacity, which
    // may have grown since. Both it and the offset are read before the destructor ends the object.
    const std::size_t size = blockSize(data->items.get_allocator().roomSize());
    data->~ListData();
    Chunk::releaseBlock(data, offset, size);
}

Value::RecordData::RecordData(std::uint32_t room)
    : fields(RoomAllocator<Field>(reinterpret_cast<Field*>(this + 1), room)) {
    fields.reserve(room);
}

Value::RecordData* Value::RecordData::make(std::size_t room) {
    const std::uint32_t checked = checkedRoom(room);
    return makeIn(::operator new(blockSize(checked)), checked);
}

Value::RecordData* Value::RecordData::makeIn(void* block, std::uint32_t room) {
    return new (block) RecordData(room);
}

void Value::RecordData::free(RecordData* data) {
    const std::uint32_t offset = data->chunkOffset;
    // The document's `indexed` list still points to this record, and `freeWhole` would follow that
    // pointer after the block is gone.
    if (offset != 0 && data->_slots) // a document being built that listed its index can no longer go whole
        Chunk::Document::of(*data).mayGoWhole = false;
    const std::size_t size = blockSize(data->fields.get_allocator().roomSize());
    data->~RecordData();
    Chunk::releaseBlock(data, offset, size);
}

// Settles repeated keys and keys that are not texts after the fields were put in. Fields a=1, b=2,
// a=3 become a=3, b=2. Keys of other kinds go through `set`, which spells them out: the number 7
// becomes "7".
void Value::Builder::finish(const Value& record) {
    RecordData& data = record.recordData();
    if (RecordData::arePlainlyDistinct(data.fields))
        return;
    if (std::all_of(data.fields.begin(), data.fields.end(), [](const Field& field) { return field.key.isText(); }))
        return finishOpen(&data);
    std::vector<Field> gathered(std::make_move_iterator(data.fields.begin()),
                                std::make_move_iterator(data.fields.end()));
    data.clear();
    for (Field& field : gathered)
        record.set(field.key, std::move(field.value));
}

// Works on the bare block and expects all keys to be texts, since `text()` is empty for any other
// kind. Clearing keeps the vector's capacity, so putting the fields back needs no new memory.
void Value::Builder::finishOpen(Open record) {
    RecordData& data = *static_cast<RecordData*>(record);
    if (RecordData::arePlainlyDistinct(data.fields))
        return;
    std::vector<Field> gathered(std::make_move_iterator(data.fields.begin()),
                                std::make_move_iterator(data.fields.end()));
    data.clear();
    for (Field& field : gathered) {
        if (const std::ptrdiff_t position = data.positionOf(field.key.text()); position != kAbsent)
            data.fields[static_cast<std::size_t>(position)].value = std::move(field.value);
        else
            data.append(std::move(field.key), std::move(field.value));
    }
}

std::ptrdiff_t Value::RecordData::positionOfLongOrIndexed(std::string_view name) {
    if (fields.size() >= kIndexedFrom) {
        if (!_slots)
            buildIndex();
        // The search starts at the hash and steps on until it meets the name or an empty slot.
        // Entries are positions plus one, so an empty slot, 0, gives -1, which is `kAbsent`. At
        // least half of the slots stay empty, so the loop ends.
        for (std::size_t slot = hashOf(name);; ++slot) {
            const std::uint32_t entry = _slots[slot & (_slotCount - 1)];
            if (entry == 0 || fields[entry - 1].key.text() == name)
                return static_cast<std::ptrdiff_t>(entry) - 1;
        }
    }
    const auto count = std::ssize(fields);
    const Field* const first = fields.data();
    // Only texts in blocks are compared. With fewer than `kIndexedFrom` fields the name must
    // therefore be too long to be held inline.
    for (std::ptrdiff_t i = 0; i < count; ++i)
        if (first[i].key.is(Kind::Text) && first[i].key.text() == name)
            return i;
    return kAbsent;
}

// True proves that all keys are texts and differ. False proves nothing, as large records are
// turned down unseen, so callers then take the slower way that merges repeats.
bool Value::RecordData::arePlainlyDistinct(std::span<const Field> fields) {
    if (fields.size() >= kIndexedFrom)
        return false;
    // One bit for each key seen, so that only a key whose bit is taken needs comparing with those before it.
    constexpr std::uint64_t kMixer = 0x9E3779B97F4A7C15;
    std::uint64_t seen = 0;
    for (auto field = fields.begin(); field != fields.end(); ++field) {
        const Value& key = field->key;
        if (!key.isText())
            return false;
        // Equal keys must give equal digests, or a repeat would slip through. A text in a block
        // gives just its length; an inline one mixes in all its bytes.
        const std::uint64_t digest = key.isCounted() ? key.text().size() : key._head.word ^ key._tail;
        // The top six bits of the product choose one of 64 bits. Different keys may share one,
        // which is why a taken bit leads to a real comparison.
        const std::uint64_t bit = std::uint64_t{1} << (digest * kMixer >> 58);
        if ((seen & bit) && std::any_of(fields.begin(), field, [&](const Field& other) { return other.key == key; }))
            return false;
        seen |= bit;
    }
    return true;
}

// The caller must have made sure that the key is absent; nothing is checked here.
void Value::RecordData::append(Value key, Value value) {
    fields.push_back({std::move(key), std::move(value)});
    // The index stays while at most half of its slots are used: 512 slots serve up to 256 fields,
    // and the next one drops it. It holds positions, so it survives the vector moving its fields.
    if (_slots && fields.size() * 2 <= _slotCount)
        addToIndex(fields.size() - 1);
    else
        _slots.reset();
}

void Value::RecordData::eraseAt(std::ptrdiff_t position) {
    fields.erase(fields.begin() + position);
    // The later fields have moved up, so their positions in the index are stale.
    _slots.reset();
}

void Value::RecordData::clear() {
    fields.clear();
    _slots.reset();
}

void Value::RecordData::buildIndex() {
    // The power of two lets a mask replace the division. With 100 fields and a capacity of 100
    // this asks for 300 slots and gets 512.
    _slotCount = std::bit_ceil(std::max(fields.size() * 3, fields.capacity() * 2));
    _slots = std::make_unique<std::uint32_t[]>(_slotCount);
    // The slots lie outside the chunks, so the document must know of this record to free them when
    // it goes whole.
    if (chunkOffset != 0)
        if (Chunk::Document& document = Chunk::Document::of(*this); document.mayGoWhole)
            document.indexed.push_back(this);
    for (std::size_t position = 0; position < fields.size(); ++position)
        addToIndex(position);
}

void Value::RecordData::addToIndex(std::size_t position) {
    std::size_t slot = hashOf(fields[position].key.text());
    while (_slots[slot & (_slotCount - 1)] != 0)
        ++slot;
    _slots[slot & (_slotCount - 1)] = static_cast<std::uint32_t>(position + 1);
}

Value Value::list(std::initializer_list<Value> items) {
    Value list(Kind::List, ListData::make(items.size()));
    list.listItems().assign(items.begin(), items.end());
    return list;
}

Value Value::listOf(std::vector<Value> items) {
    return listMovedFrom(items);
}

// The values in the span are left undefined; the span's own memory stays with the caller.
Value Value::listMovedFrom(std::span<Value> items) {
    Value list(Kind::List, ListData::make(items.size()));
    list.listItems().assign(std::make_move_iterator(items.begin()), std::make_move_iterator(items.end()));
    return list;
}

Value Value::record(std::initializer_list<Field> fields) {
    // Copied straight into the record's own block, without a vector in between.
    Value record(Kind::Record, RecordData::make(fields.size()));
    if (RecordData::arePlainlyDistinct(fields)) {
        record.recordData().fields.assign(fields.begin(), fields.end());
        return record;
    }
    for (const Field& field : fields)
        record.set(field.key, field.value);
    return record;
}

Value Value::recordOf(std::vector<Field> fields) {
    return recordMovedFrom(fields);
}

Value Value::recordMovedFrom(std::span<Field> fields) {
    Value record(Kind::Record, RecordData::make(fields.size()));
    if (RecordData::arePlainlyDistinct(fields)) {
        record.recordData().fields.assign(std::make_move_iterator(fields.begin()),
                                          std::make_move_iterator(fields.end()));
        return record;
    }
    // A repeated or non-text key needs the search in `set`. Here only the values are moved, while
    // the keys are written anew.
    for (Field& field : fields)
        record.set(field.key, std::move(field.value));
    return record;
}

// The kind is checked first because other kinds may hold no block pointer at all. They pass
// quietly, and the accessors that follow deal with them.
void Value::Shared::beforeWrite(const Value& container) {
    if ((container.isList() || container.isRecord()) && container._head.shared->chunkOffset != 0)
        Chunk::Document::of(*container._head.shared).written();
}

Value::ListItems& Value::listItems() const {
    if (!isList())
        throwNotA("list");
    return static_cast<ListData*>(_head.shared)->items;
}

Value::RecordData& Value::recordData() const {
    if (!isRecord())
        throwNotA("record");
    return *static_cast<RecordData*>(_head.shared);
}

std::size_t Value::size() const {
    if (isList())
        return static_cast<ListData*>(_head.shared)->items.size();
    return isRecord() ? static_cast<RecordData*>(_head.shared)->fields.size() : 0;
}

std::ptrdiff_t Value::positionOf(const Key& key) const {
    if (isRecord())
        return key._isNumber ? recordData().positionOf(zanderly::toText(key._number))
                             : recordData().positionOf(key._name);
    if (!isList())
        return kAbsent;
    if (!key._isNumber)
        return parsePosition(key._name);
    // The conversion wraps and truncates, so comparing back finds what it changed: 1.5 became 1
    // and -1 became 4294967295. The position may still lie past the end, which callers must check.
    const std::uint32_t position = zanderly::toUint32(key._number);
    return position == key._number ? static_cast<std::ptrdiff_t>(position) : kAbsent;
}

const Value* Value::find(const Key& key) const {
    if (isRecord() && !key._isNumber) // A field by name, the common case of content and state, in one search.
        return static_cast<RecordData*>(_head.shared)->valueOf(key._name);
    // Kinds without members have size 0, so for them this ends in null and reading gives
    // undefined.
    const auto position = static_cast<std::size_t>(positionOf(key));
    if (position >= size())
        return nullptr;
    return isList() ? &listItems()[position] : &recordData().fields[position].value;
}

Value* Value::fieldOf(const Key& key) const {
    // The caller writes through the pointer it gets, so the document is told here, even if no
    // field is found.
    Shared::beforeWrite(*this);
    RecordData& record = recordData();
    const std::ptrdiff_t position = positionOf(key);
    return position == kAbsent ? nullptr : &record.fields[static_cast<std::size_t>(position)].value;
}

Value Value::operator[](Key key) const {
    if (key._isNumber && isList()) { // The common case of scripts and resource lists, without the general search.
        const auto& items = static_cast<ListData*>(_head.shared)->items;
        const std::int32_t position = zanderly::toInt32(key._number);
        return position == key._number && position >= 0 && position < std::ssize(items) ? items[position] : Value();
    }
    const Value* found =
        isRecord() && !key._isNumber ? static_cast<RecordData*>(_head.shared)->valueOf(key._name) : find(key);
    return found ? *found : Value();
}

bool Value::has(Key key) const {
    return find(key) != nullptr;
}

int Value::indexOf(const Value& item) const {
    if (!isList())
        return -1;
    const auto& items = listItems();
    const auto found = std::find(items.begin(), items.end(), item);
    return found == items.end() ? -1 : static_cast<int>(found - items.begin());
}

Value Value::itemAt(std::size_t position) const {
    return isList() ? listItems().at(position) : recordData().fields.at(position).value;
}

Field Value::fieldAt(std::size_t position) const {
    // Items of a list get their position as a text key, "0" for the first.
    return isList() ? Field{std::to_string(position), itemAt(position)} : recordData().fields.at(position);
}

void Value::set(Key key, Value value) const {
    Shared::beforeWrite(*this);
    const std::ptrdiff_t found = positionOf(key);
    const auto position = static_cast<std::size_t>(found);
    if (isList()) {
        auto& items = listItems();
        // A list of 3 items can be written at 3 + 1048576 = 1048579 at most.
        if (found == kAbsent || position > items.size() + kLargestGap)
            throw TypeError("A list was written at something that is not one of its positions");
        // Writing at 5 in a list of 3 makes it 6 long, with undefined at 3 and 4.
        if (position >= items.size())
            items.resize(position + 1);
        items[position] = std::move(value);
    } else if (found != kAbsent) {
        recordData().fields[position].value = std::move(value);
    } else {
        // A number is stored in its written form, since the search and the index compare texts.
        // Kinds without members also come here, and `recordData` throws for them.
        recordData().append(key._isNumber ? Value(zanderly::toText(key._number)) : Value(key._name), std::move(value));
    }
}

bool Value::erase(Key key) const {
    Shared::beforeWrite(*this);
    const std::ptrdiff_t position = positionOf(key);
    // An absent key has become the largest size here, so it fails together with positions past the
    // end.
    if (static_cast<std::size_t>(position) >= size())
        return false;
    if (isList())
        listItems().erase(listItems().begin() + position);
    else
        recordData().eraseAt(position);
    return true;
}

void Value::push(Value item) const {
    Shared::beforeWrite(*this);
    listItems().push_back(std::move(item));
}

void Value::insert(std::size_t position, Value item) const {
    Shared::beforeWrite(*this);
    auto& items = listItems();
    // A position past the end appends.
    items.insert(items.begin() + static_cast<std::ptrdiff_t>(std::min(position, items.size())), std::move(item));
}

Value Value::pop() const {
    Shared::beforeWrite(*this);
    auto& items = listItems();
    if (items.empty())
        return {};
    Value last = std::move(items.back());
    items.pop_back();
    return last;
}

void Value::clear() const {
    Shared::beforeWrite(*this);
    if (isList())
        listItems().clear();
    else
        recordData().clear();
}

void Value::reserve(std::size_t count) const {
    Shared::beforeWrite(*this);
    if (isList())
        listItems().reserve(count);
    else
        recordData().fields.reserve(count);
}

std::string Value::className() const {
    return isRecord() ? recordData().className.textOr() : std::string();
}

void Value::setClassName(Value name) const {
    Shared::beforeWrite(*this);
    recordData().className = std::move(name);
}

Value Value::shallowCopy() const {
    if (isList()) {
        const ListItems& items = listItems();
        Value copy(Kind::List, ListData::make(items.size()));
        copy.listItems().assign(items.begin(), items.end());
        return copy;
    }
    if (!isRecord())
        return *this;
    const RecordData::Fields& fields = recordData().fields;
    Value copy(Kind::Record, RecordData::make(fields.size()));
    // The source's keys are already distinct, so no check is needed. The index is not copied; the
    // new record builds its own when a search needs it.
    copy.recordData().fields.assign(fields.begin(), fields.end());
    copy.recordData().className = recordData().className;
    return copy;
}

Value Value::clone() const {
    // `shallowCopy` would share the bytes, so they are copied here.
    if (isBytes())
        return Value(Bytes(bytes().begin(), bytes().end()));
    Value copy = shallowCopy();
    // Each nested value of the copy is replaced by its own clone, which lets go of the shared one.
    // A list that appears twice becomes two separate lists. Keys of records are not cloned, as
    // nothing writes into a text.
    if (isList())
        for (Value& item : copy.listItems())
            item = item.clone();
    else if (isRecord())
        for (Field& field : copy.recordData().fields)
            field.value = field.value.clone();
    return copy;
}

} // namespace zanderly
