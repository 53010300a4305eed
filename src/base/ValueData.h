#pragma once

// The heap side of `Value`, shared by its source files and its decoders and used nowhere else.

#include "base/Value.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <memory>
#include <span>
#include <utility>
#include <vector>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ZANDERLY_VALUE_ASAN 1
#endif
#elif defined(__SANITIZE_ADDRESS__)
#define ZANDERLY_VALUE_ASAN 1
#endif
#ifdef ZANDERLY_VALUE_ASAN
#include <sanitizer/asan_interface.h>
#endif

namespace zanderly {

/// Hands a container's vector the room that follows the container's header in the same block, and the heap for
/// anything larger. A decoder knows how many members each list or record has, so that most containers are one block.
template <class T>
class RoomAllocator {
public:
    using value_type = T;

    RoomAllocator() = default;
    RoomAllocator(T* room, std::uint32_t size) : _room(room), _roomSize(size) {}
    /// A copy of a vector starts without room: its room belongs to the block of the original.
    template <class U>
    RoomAllocator(const RoomAllocator<U>&) {} // NOLINT(google-explicit-constructor): the standard rebinds so
    RoomAllocator select_on_container_copy_construction() const { return {}; }

    T* allocate(std::size_t count) {
        if (_room && !_roomTaken && count <= _roomSize) {
            _roomTaken = true;
            return _room;
        }
        return std::allocator<T>().allocate(count);
    }
    void deallocate(T* at, std::size_t count) {
        if (at == _room)
            _roomTaken = false;
        else
            std::allocator<T>().deallocate(at, count);
    }

    std::uint32_t roomSize() const { return _roomSize; }

    friend bool operator==(const RoomAllocator& a, const RoomAllocator& b) { return a._room == b._room; }

private:
    T* _room = nullptr;
    std::uint32_t _roomSize = 0;
    bool _roomTaken = false;
};

// Keys of records and stacks are short texts made all the time, and every search of a record makes one of the name it
// looks for: their characters are read in at most four loads, which overlap where the text is shorter than the words,
// in line rather than by a call that copies them.
inline void Value::setInlineText(std::string_view text) {
    const auto load = [at = text.data()]<class Word>(Word, std::size_t offset) -> std::uint64_t {
        Word word;
        std::memcpy(&word, at + offset, sizeof word);
        return word;
    };
    const std::size_t size = text.size();
    std::uint64_t head = 0;
    std::uint64_t rest = 0;
    if (size >= sizeof(std::uint64_t)) {
        head = load(std::uint64_t{}, 0);
        if (size > sizeof(std::uint64_t))
            rest = load(std::uint64_t{}, size - sizeof(std::uint64_t)) >> ((2 * sizeof(std::uint64_t) - size) * 8);
    } else if (size >= sizeof(std::uint32_t)) {
        head = load(std::uint32_t{}, 0) | load(std::uint32_t{}, size - sizeof(std::uint32_t))
                                              << ((size - sizeof(std::uint32_t)) * 8);
    } else if (size > 0) {
        const auto byte = [at = text.data()](std::size_t position) {
            return std::uint64_t{static_cast<unsigned char>(at[position])} << (position * 8);
        };
        head = byte(0) | byte(size / 2) | byte(size - 1);
    }
    _head.word = head;
    _tail = rest | static_cast<std::uint64_t>(kInlineText + size) << kTagShift;
}

struct Value::Shared {
    std::uint32_t holders = 1;
    /// How far past the start of its chunk a block that a decoder carved lies; 0 for a block allocated alone.
    std::uint32_t chunkOffset = 0;

    /// Frees a block of the kind given whose last holder went.
    static void free(Kind kind, Shared* block);
    /// Parts a decoded document before one of its lists or records changes.
    static void beforeWrite(const Value& container);
};

/// The characters follow this header in the same allocation.
struct Value::TextData : Shared {
    std::uint32_t length = 0;

    static std::size_t blockSize(std::size_t length) { return sizeof(TextData) + length; }
    static TextData* makeIn(void* block, std::string_view text);
    static void free(TextData* data);

    char* characters() { return reinterpret_cast<char*>(this + 1); }
};

struct Value::BytesData : Shared {
    Bytes bytes;
};

/// Made with `make`, which puts room for the first items in the same block, and freed with `free`.
struct Value::ListData : Shared {
    static std::size_t blockSize(std::size_t room) { return sizeof(ListData) + room * sizeof(Value); }
    static ListData* make(std::size_t room);
    static ListData* makeIn(void* block, std::uint32_t room);
    static void free(ListData* data);

    ListItems items;

private:
    explicit ListData(std::uint32_t room);
    ~ListData() = default;
};

/// Fields in insertion order. Small records are searched in line; large ones get a hash index when first searched.
/// Made and freed like a list.
struct Value::RecordData : Shared {
    using Fields = std::vector<Field, RoomAllocator<Field>>;

    static std::size_t blockSize(std::size_t room) { return sizeof(RecordData) + room * sizeof(Field); }
    static RecordData* make(std::size_t room);
    static RecordData* makeIn(void* block, std::uint32_t room);
    static void free(RecordData* data);

    /// Whether a quick look shows that all keys are texts and none is repeated.
    static bool arePlainlyDistinct(std::span<const Field> fields);

    /// From this many fields, a record is searched through its hash index.
    static constexpr std::size_t kIndexedFrom = 24;

    /// The position of the field of that name, or -1. A short name in a small record, by far the most common search,
    /// is compared in line with each key as two words.
    std::ptrdiff_t positionOf(std::string_view name) {
        if (name.size() > kInlineCapacity || fields.size() >= kIndexedFrom)
            return positionOfLongOrIndexed(name);
        Value wanted;
        wanted.setInlineText(name);
        const Field* const first = fields.data();
        const auto count = static_cast<std::ptrdiff_t>(fields.size());
        for (std::ptrdiff_t i = 0; i < count; ++i)
            if (first[i].key._head.word == wanted._head.word && first[i].key._tail == wanted._tail)
                return i;
        return -1;
    }
    /// The value of the field of that name, valid until the record changes; null if there is none.
    Value* valueOf(std::string_view name) {
        const std::ptrdiff_t position = positionOf(name);
        return position < 0 ? nullptr : &fields[static_cast<std::size_t>(position)].value;
    }
    void append(Value key, Value value);
    void eraseAt(std::ptrdiff_t position);
    void clear();
    void dropIndex() { _slots.reset(); }

    Fields fields;
    Value className;

private:
    explicit RecordData(std::uint32_t room);
    ~RecordData() = default;

    std::ptrdiff_t positionOfLongOrIndexed(std::string_view name);
    void buildIndex();
    void addToIndex(std::size_t position);

    /// Open addressing; a slot holds a field's position plus one. The size is a power of two.
    std::unique_ptr<std::uint32_t[]> _slots;
    std::size_t _slotCount = 0;
};

/// A run of memory that blocks of one document are carved from in turn.
struct Value::Chunk {
    struct Document;

    /// The blocks alive in it, and one more while a builder carves from it. It frees the chunk in a parted document.
    std::uint32_t live = 1;
    Document* document;
    Chunk* previous;

    /// Hands back a block of `size` bytes, `offset` bytes into its chunk or allocated alone.
    static void releaseBlock(void* block, std::uint32_t offset, std::size_t size) {
        if (offset == 0)
            return ::operator delete(block);
#ifdef ZANDERLY_VALUE_ASAN
        ASAN_POISON_MEMORY_REGION(block, size);
#else
        static_cast<void>(size);
#endif
        reinterpret_cast<Chunk*>(static_cast<char*>(block) - offset)->releaseOne();
    }

    void releaseOne();
};

/// One decoded document: the chunks its texts, lists and records are carved from, and who may still reach them.
///
/// While nothing has written to the document since it was built, `outside` counts the values outside its blocks that
/// refer into it, and when the last of them goes every chunk goes at once, with no walk over the values. Writing to
/// any of its lists or records, or its root going while a part of it is still held, parts it for good: from then on
/// each block goes with its last holder, as a block allocated alone does, and each chunk with its last block, so that
/// a value kept from a large document holds the chunks its own blocks lie in and not the whole document. Like the
/// holders of a block, the counts belong to one thread: the values of one document stay on the thread that holds them.
struct Value::Chunk::Document {
    /// Whether it goes whole; false while it is being built, and after it was parted.
    bool whole = false;
    /// False once something wrote to it or one of its chunks went while it was being built.
    bool mayGoWhole = true;
    std::size_t outside = 0;
    std::size_t chunks = 0;
    Chunk* lastChunk = nullptr;
    /// Records that made themselves a hash index, which lies outside the chunks.
    std::vector<RecordData*> indexed;

    static Document& of(const Shared& block);
    /// Called before a list or record of the document changes.
    void written() {
        whole = false;
        mayGoWhole = false;
    }
    /// Frees every chunk; nothing may refer into the document any more.
    void freeWhole();
};

inline Value::Chunk::Document& Value::Chunk::Document::of(const Shared& block) {
    return *reinterpret_cast<const Chunk*>(reinterpret_cast<const char*>(&block) - block.chunkOffset)->document;
}

inline void Value::Chunk::releaseOne() {
    if (--live > 0)
        return;
    Document* const owner = document;
    owner->mayGoWhole = false;
    ::operator delete(this);
    if (--owner->chunks == 0)
        delete owner;
}

/// Makes the values of one decoded document, whose texts, lists and records come from chunks of a few kilobytes in
/// place of a block each from the allocator, which a large document would ask hundreds of thousands of times, and free
/// as often. Lists and records are made with room for their known number of members, which the decoder then adds in
/// place. Until `complete`, the document's blocks go one by one like any others, so that a decoder that fails part of
/// the way leaves nothing behind.
class Value::Builder {
public:
    /// The first chunk is sized from the document's length, so that a short message takes little.
    explicit Builder(std::size_t documentLength)
        : _nextChunkSize(std::clamp(std::bit_ceil(documentLength * 2), kSmallestChunk, kLargestChunk)) {}
    Builder(const Builder&) = delete;
    Builder& operator=(const Builder&) = delete;
    ~Builder() { letGo(); }

    Value text(std::string_view text) {
        if (text.size() <= kInlineCapacity) {
            Value value;
            value.setInlineText(text);
            return value;
        }
        const Carved block = carve(TextData::blockSize(text.size()));
        TextData* const data = TextData::makeIn(block.at, text);
        data->chunkOffset = block.offset;
        return Value(Kind::Text, data);
    }

    /// An empty list with room for `room` items.
    Value list(std::uint32_t room) {
        const Carved block = carve(ListData::blockSize(room));
        ListData* const data = ListData::makeIn(block.at, room);
        data->chunkOffset = block.offset;
        return Value(Kind::List, data);
    }

    /// An empty record with room for `room` fields, to be filled and then given to `finish`.
    Value record(std::uint32_t room) {
        const Carved block = carve(RecordData::blockSize(room));
        RecordData* const data = RecordData::makeIn(block.at, room);
        data->chunkOffset = block.offset;
        return Value(Kind::Record, data);
    }

    /// The container made last may get more members than its room, in a block outside the chunks.
    void growsPastItsRoom() { _document->mayGoWhole = false; }

    static void setClassName(const Value& record, Value name) {
        static_cast<RecordData*>(record._head.shared)->className = std::move(name);
    }

    /// Where a key is repeated, its last value stands at its first place, as in `recordOf`.
    static void finish(const Value& record);

    // A decoder that knows each container's members in advance fills them in place, without a value moved each time.

    /// A list or record being filled in place.
    using Open = Shared*;

    /// Makes a list or record with room for `room` members in `slot`, which is undefined.
    Open openList(Value& slot, std::uint32_t room) {
        put(slot, list(room));
        return slot._head.shared;
    }
    Open openRecord(Value& slot, std::uint32_t room) {
        put(slot, record(room));
        return slot._head.shared;
    }
    /// The place of the next item of a list opened here, undefined until filled.
    static Value& nextItem(Open list) { return static_cast<ListData*>(list)->items.emplace_back(); }
    /// The next field of a record opened here, its key and value undefined until filled.
    static Field& nextField(Open record) { return static_cast<RecordData*>(record)->fields.emplace_back(); }
    /// Fills an undefined slot.
    static void put(Value& slot, Value value) {
        slot._head = value._head;
        slot._tail = value._tail;
        value._head.word = 0;
        value._tail = 0;
    }
    /// Fills an undefined slot with a text that this builder made: its document is not yet whole, so another holder
    /// is only counted, with no look at the document.
    static void putTextOfThis(Value& slot, const Value& text) {
        slot._head = text._head;
        slot._tail = text._tail;
        if (text.isCounted())
            ++text._head.shared->holders;
    }
    void putText(Value& slot, std::string_view characters) {
        if (characters.size() <= kInlineCapacity)
            slot.setInlineText(characters);
        else
            put(slot, text(characters));
    }
    /// Whether a record opened here has no room left.
    static bool isFull(Open record) {
        const auto& fields = static_cast<RecordData*>(record)->fields;
        return fields.size() == fields.capacity();
    }
    static std::span<Field> fieldsOf(Open record) { return static_cast<RecordData*>(record)->fields; }
    /// Fills an undefined slot of this document with a member from anywhere.
    void fill(Value& slot, Value member) {
        noteForeign(member);
        put(slot, std::move(member));
    }
    /// A record of the fields moved out of `fields`, to be finished with `finish`.
    Value recordMovedFrom(std::span<Field> fields) {
        Value made = record(static_cast<std::uint32_t>(fields.size()));
        auto& room = static_cast<RecordData*>(made._head.shared)->fields;
        for (Field& field : fields) {
            noteForeign(field.value);
            room.push_back({std::move(field.key), std::move(field.value)});
        }
        return made;
    }
    /// `finish` for a record of a decoder that keeps the keys of the last record of its kind that `finish` found
    /// distinct: the same keys need no second look.
    static void finishLike(const Value& record, std::vector<Value>& lastKeys) {
        const auto& fields = static_cast<RecordData*>(record._head.shared)->fields;
        if (fields.size() == lastKeys.size() &&
            std::equal(fields.begin(), fields.end(), lastKeys.begin(), [](const Field& field, const Value& key) {
                return field.key._head.word == key._head.word && field.key._tail == key._tail;
            }))
            return;
        lastKeys.clear();
        if (!RecordData::arePlainlyDistinct(fields))
            return finish(record);
        for (const Field& field : fields)
            lastKeys.push_back(field.key);
    }
    /// `finish` for a record opened here whose keys are all texts.
    static void finishOpen(Open record);

    /// Hands the document to `root`, its one value outside it, once every other value that the decoder held is gone.
    void complete(const Value& root) {
        dropChunk();
        Chunk::Document* const document = std::exchange(_document, nullptr);
        if (!document)
            return;
        if (document->mayGoWhole && root.isCounted() && !root.isHandle() && root._head.shared->chunkOffset != 0 &&
            &Chunk::Document::of(*root._head.shared) == document) {
            document->whole = true;
            document->outside = 1;
            --document->chunks; // the builder's hold; the root's chunk holds the rest
            return;
        }
        if (--document->chunks == 0)
            delete document;
    }

private:
    struct Carved {
        void* at;
        std::uint32_t offset;
    };

    /// Blocks keep the alignment of the allocator's, so that a value never straddles two cache lines.
    static constexpr std::size_t kAlignment = 16;
    static constexpr std::size_t kHeader = (sizeof(Chunk) + kAlignment - 1) & ~(kAlignment - 1);
    static constexpr std::size_t kSmallestChunk = 256;
    /// What a value kept from a parted document holds beyond its own blocks is at most about two chunks of this size.
    static constexpr std::size_t kLargestChunk = std::size_t{8} << 10;
    /// A block larger than this gets a chunk of its own, so that it never leaves most of a chunk unused.
    static constexpr std::size_t kLargestCarved = kLargestChunk / 4;
#ifdef ZANDERLY_VALUE_ASAN
    /// Poisoned bytes after each block, so that the sanitizer still sees an overflow into the next.
    static constexpr std::size_t kRedZone = kAlignment;
#else
    static constexpr std::size_t kRedZone = 0;
#endif

    /// What lies outside the document's chunks cannot go with them. Before the first block there are none: what fills
    /// the root then is all there is.
    void noteForeign(const Value& member) {
        if ((member.isBytes() || member.isHandle()) && _document)
            _document->mayGoWhole = false;
    }

    Carved carve(std::size_t size) {
        const std::size_t taken = ((size + kAlignment - 1) & ~(kAlignment - 1)) + kRedZone;
        if (taken > static_cast<std::size_t>(_end - _next)) {
            if (taken > kLargestCarved)
                return carveAlone(size);
            startChunk(taken);
        }
        char* const at = _next;
        _next += taken;
        ++_chunk->live;
#ifdef ZANDERLY_VALUE_ASAN
        ASAN_UNPOISON_MEMORY_REGION(at, size);
#endif
        return {at, static_cast<std::uint32_t>(at - reinterpret_cast<char*>(_chunk))};
    }

    Chunk* newChunk(std::size_t size) {
        if (!_document)
            _document = new Chunk::Document{.chunks = 1}; // the builder's own hold
        auto* chunk = new (::operator new(size)) Chunk{1, _document, _document->lastChunk};
        _document->lastChunk = chunk;
        ++_document->chunks;
        return chunk;
    }

    Carved carveAlone(std::size_t size) {
        Chunk* const chunk = newChunk(kHeader + size);
        return {reinterpret_cast<char*>(chunk) + kHeader, static_cast<std::uint32_t>(kHeader)};
    }

    void startChunk(std::size_t taken) {
        dropChunk();
        const std::size_t size = std::max(_nextChunkSize, kHeader + taken);
        _nextChunkSize = std::min(_nextChunkSize * 2, kLargestChunk);
        _chunk = newChunk(size);
        _next = reinterpret_cast<char*>(_chunk) + kHeader;
        _end = reinterpret_cast<char*>(_chunk) + size;
#ifdef ZANDERLY_VALUE_ASAN
        ASAN_POISON_MEMORY_REGION(_next, _end - _next);
#endif
    }

    void dropChunk() {
        if (!_chunk)
            return;
        std::exchange(_chunk, nullptr)->releaseOne();
        _next = _end = nullptr;
    }

    void letGo() {
        dropChunk();
        if (Chunk::Document* const document = std::exchange(_document, nullptr); document && --document->chunks == 0)
            delete document;
    }

    Chunk::Document* _document = nullptr;
    Chunk* _chunk = nullptr;
    char* _next = nullptr;
    char* _end = nullptr;
    std::size_t _nextChunkSize;
};

} // namespace zanderly
