#pragma once

#include <optional>

namespace zanderly {

/// How often this thread has allocated since the first call. Empty in a build without the address sanitizer, whose
/// allocator is the only one that can be watched.
std::optional<int> allocationsSoFar();

} // namespace zanderly
