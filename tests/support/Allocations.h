#pragma once

#include <cstddef>
#include <optional>

namespace zanderly {

/// How often this thread has allocated since the first call. Empty in a build without the address sanitizer, whose
/// allocator is the only one that can be watched.
std::optional<int> allocationsSoFar();

/// How much of this process sits in memory, in bytes. Only meaningful without the address sanitizer, which keeps freed
/// memory aside for a while.
std::size_t residentBytes();

/// How many bytes the heap holds for this process now: what was allocated and not yet freed, in any build.
std::size_t heapBytes();

} // namespace zanderly
