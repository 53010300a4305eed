#pragma once

#include "base/Errors.h"
#include "base/Value.h"

namespace zanderly::amf3 {

/// Reads one AMF3 value; bytes after it are ignored. A typed object becomes a record with a `className`, a vector a
/// list, a dictionary or an array with named members a record, a date its milliseconds and XML its text. Throws
/// `DecodeError` if the input is malformed, too deep or too long, or contains itself.
Value decode(ByteView bytes);

/// Reads the value at the front and moves `bytes` past it, for files that hold several.
Value decodeNext(ByteView& bytes);

/// Writes one AMF3 value; what is shared is written once. Throws `TypeError` for handles.
Bytes encode(const Value& value);

} // namespace zanderly::amf3
