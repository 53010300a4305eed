#pragma once

#include <cstddef>

namespace zanderly {

namespace pool {

/// A block of at least `size` bytes, aligned for any object: a freed block of its size if there is one, else carved
/// from a chunk that is kept until the process ends.
void* take(std::size_t size);
/// Keeps the block for the next `take` of its size.
void give(void* block, std::size_t size) noexcept;

} // namespace pool

/// A base that has a class's objects come from the pool, for the kinds that a village makes and frees by the thousand
/// at every load: its objects' views, listeners and weak links. Each thread keeps lists of its own. Sanitizer builds
/// leave it to the allocator, which then still sees every use of a freed object. Blocks are aligned as `new`'s are.
class Pooled {
public:
    static void* operator new(std::size_t size) { return pool::take(size); }
    static void operator delete(void* block, std::size_t size) noexcept { pool::give(block, size); }
};

} // namespace zanderly
