#pragma once

// The heap side of `Value`, shared by its source files and used nowhere else.

#include "base/Value.h"

#include <memory>
#include <span>

namespace zanderly {

/// Hands a container's vector the room that follows the container's header in the same block, and the heap for
/// anything larger. A decoder knows how many members each list or record has, so that most containers are one block.
template <class T>
class RoomAllocator {
public:
    using value_type = T;

    RoomAllocator() = default;
    RoomAllocator(T* room, std::size_t size) : _room(room), _roomSize(size) {}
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

    friend bool operator==(const RoomAllocator& a, const RoomAllocator& b) { return a._room == b._room; }

private:
    T* _room = nullptr;
    std::size_t _roomSize = 0;
    bool _roomTaken = false;
};

struct Value::Shared {
    std::uint32_t holders = 1;
};

/// The characters follow this header in the same allocation.
struct Value::TextData : Shared {
    std::uint32_t length = 0;

    char* characters() { return reinterpret_cast<char*>(this + 1); }
};

struct Value::BytesData : Shared {
    Bytes bytes;
};

/// Made with `make`, which puts room for the first items in the same block, and freed with `free`.
struct Value::ListData : Shared {
    static ListData* make(std::size_t room);
    static void free(ListData* data);

    ListItems items;

private:
    explicit ListData(std::size_t room);
    ~ListData() = default;
};

/// Fields in insertion order. Small records are searched in line; large ones get a hash index when first searched.
/// Made and freed like a list.
struct Value::RecordData : Shared {
    using Fields = std::vector<Field, RoomAllocator<Field>>;

    static RecordData* make(std::size_t room);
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
    explicit RecordData(std::size_t room);
    ~RecordData() = default;

    void buildIndex();
    void addToIndex(std::size_t position);

    /// Open addressing; a slot holds a field's position plus one. The size is a power of two.
    std::unique_ptr<std::uint32_t[]> _slots;
    std::size_t _slotCount = 0;
};

} // namespace zanderly
