#pragma once

// The heap side of `Value`, shared by its source files and used nowhere else.

#include "base/Value.h"

#include <memory>

namespace zanderly {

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

struct Value::ListData : Shared {
    std::vector<Value> items;
};

/// Fields in insertion order. Small records are searched in line; large ones get a hash index when first searched.
struct Value::RecordData : Shared {
    /// Whether a quick look shows that all keys are texts and none is repeated.
    static bool arePlainlyDistinct(const std::vector<Field>& fields);

    std::ptrdiff_t positionOf(std::string_view name);
    void append(Value key, Value value);
    void eraseAt(std::ptrdiff_t position);
    void clear();

    std::vector<Field> fields;
    Value className;

private:
    void buildIndex();
    void addToIndex(std::size_t position);

    /// Open addressing; a slot holds a field's position plus one. The size is a power of two.
    std::unique_ptr<std::uint32_t[]> _slots;
    std::size_t _slotCount = 0;
};

} // namespace zanderly
