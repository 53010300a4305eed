#pragma once

#include <cstddef>

namespace zanderly {

/// How deep lists and records from outside may nest. Cloning, encoding and freeing recurse that far.
inline constexpr std::size_t kDeepestNesting = 128;

/// How long a document from outside may be.
inline constexpr std::size_t kLongestDocument = std::size_t{64} << 20;

} // namespace zanderly
