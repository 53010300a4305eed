#pragma once

// The heap side of `Value`, shared by its source files and its decoders and used nowhere else.

#include "base/Value.h"

#include <algorithm>
#include <bit>
#include <memory>
#include <span>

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

struct Value::Shared {
    std::uint32_t holders = 1;
    /// How far past the start of its chunk a block that a decoder carved lies; 0 for a block allocated alone.
    std::uint32_t chunkOffset = 0;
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

    std::ptrdiff_t positionOf(std::string_view name);
    void append(Value key, Value value);
    void eraseAt(std::ptrdiff_t position);
    void clear();

    Fields fields;
    Value className;

private:
    explicit RecordData(std::uint32_t room);
    ~RecordData() = default;

    void buildIndex();
    void addToIndex(std::size_t position);

    /// Open addressing; a slot holds a field's position plus one. The size is a power of two.
    std::unique_ptr<std::uint32_t[]> _slots;
    std::size_t _slotCount = 0;
};

/// The memory that one decoded document's blocks are carved from in turn. It counts the blocks alive in it and goes
/// with the last of them, so that a value kept from a large document holds the chunks its own blocks lie in and not the
/// whole document. Like the holders of a block, the count belongs to one thread: the values of one document stay on the
/// thread that holds them.
struct Value::Chunk {
    /// The blocks alive in it, and one more while a builder carves from it.
    std::uint32_t live = 1;

    /// Hands back a block of `size` bytes, `offset` bytes into its chunk or allocated alone.
    static void releaseBlock(void* block, std::uint32_t offset, std::size_t size) {
        if (offset == 0)
            return ::operator delete(block);
#ifdef ZANDERLY_VALUE_ASAN
        ASAN_POISON_MEMORY_REGION(block, size);
#else
        static_cast<void>(size);
#endif
        auto* chunk = reinterpret_cast<Chunk*>(static_cast<char*>(block) - offset);
        if (--chunk->live == 0)
            ::operator delete(chunk);
    }
};

/// Makes the values of one decoded document, whose texts, lists and records come from chunks of a few kilobytes in
/// place of a block each from the allocator, which a large document would ask hundreds of thousands of times, and free
/// as often. Lists and records are made with room for their known number of members, which the decoder then adds in
/// place.
class Value::Builder {
public:
    /// The first chunk is sized from the document's length, so that a short message takes little.
    explicit Builder(std::size_t documentLength)
        : _nextChunkSize(std::clamp(std::bit_ceil(documentLength * 2), kSmallestChunk, kLargestChunk)) {}
    Builder(const Builder&) = delete;
    Builder& operator=(const Builder&) = delete;
    ~Builder() { dropChunk(); }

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

    static void push(const Value& list, Value item) {
        static_cast<ListData*>(list._head.shared)->items.push_back(std::move(item));
    }

    /// An empty record with room for `room` fields, to be filled with `add` and then `finish`.
    Value record(std::uint32_t room) {
        const Carved block = carve(RecordData::blockSize(room));
        RecordData* const data = RecordData::makeIn(block.at, room);
        data->chunkOffset = block.offset;
        return Value(Kind::Record, data);
    }

    static void add(const Value& record, Value key, Value value) {
        static_cast<RecordData*>(record._head.shared)->fields.push_back({std::move(key), std::move(value)});
    }

    /// Where a key is repeated, its last value stands at its first place, as in `recordOf`.
    static void finish(const Value& record);

private:
    struct Carved {
        void* at;
        std::uint32_t offset;
    };

    /// Blocks keep the alignment of the allocator's, so that a value never straddles two cache lines.
    static constexpr std::size_t kAlignment = 16;
    static constexpr std::size_t kHeader = (sizeof(Chunk) + kAlignment - 1) & ~(kAlignment - 1);
    static constexpr std::size_t kSmallestChunk = 256;
    /// What a value kept from a document holds beyond its own blocks is at most about two chunks of this size.
    static constexpr std::size_t kLargestChunk = std::size_t{8} << 10;
    /// A block larger than this is allocated alone, so that it never leaves most of a chunk unused.
    static constexpr std::size_t kLargestCarved = kLargestChunk / 4;
#ifdef ZANDERLY_VALUE_ASAN
    /// Poisoned bytes after each block, so that the sanitizer still sees an overflow into the next.
    static constexpr std::size_t kRedZone = kAlignment;
#else
    static constexpr std::size_t kRedZone = 0;
#endif

    Carved carve(std::size_t size) {
        const std::size_t taken = ((size + kAlignment - 1) & ~(kAlignment - 1)) + kRedZone;
        if (taken > static_cast<std::size_t>(_end - _next) && !startChunk(taken))
            return {::operator new(size), 0};
        char* const at = _next;
        _next += taken;
        ++_chunk->live;
#ifdef ZANDERLY_VALUE_ASAN
        ASAN_UNPOISON_MEMORY_REGION(at, size);
#endif
        return {at, static_cast<std::uint32_t>(at - reinterpret_cast<char*>(_chunk))};
    }

    bool startChunk(std::size_t taken) {
        if (taken > kLargestCarved)
            return false;
        dropChunk();
        const std::size_t size = std::max(_nextChunkSize, kHeader + taken);
        _nextChunkSize = std::min(_nextChunkSize * 2, kLargestChunk);
        _chunk = new (::operator new(size)) Chunk;
        _next = reinterpret_cast<char*>(_chunk) + kHeader;
        _end = reinterpret_cast<char*>(_chunk) + size;
#ifdef ZANDERLY_VALUE_ASAN
        ASAN_POISON_MEMORY_REGION(_next, _end - _next);
#endif
        return true;
    }

    void dropChunk() {
        if (!_chunk)
            return;
        if (--_chunk->live == 0)
            ::operator delete(_chunk);
        _chunk = nullptr;
        _next = _end = nullptr;
    }

    Chunk* _chunk = nullptr;
    char* _next = nullptr;
    char* _end = nullptr;
    std::size_t _nextChunkSize;
};

} // namespace zanderly
