#pragma once

#include "base/Bytes.h"
#include "base/Errors.h"

namespace zanderly::compression {

/// A bare deflate stream, or one inside zlib's header and checksum.
enum class Format { Raw, Zlib };

inline constexpr std::size_t kDefaultLimit = std::size_t{256} << 20;

Bytes deflate(ByteView bytes, Format format);

/// Throws `DecodeError` if the stream is damaged, cut short, or unpacks to more than `limit` bytes.
Bytes inflate(ByteView bytes, Format format, std::size_t limit = kDefaultLimit);

} // namespace zanderly::compression
