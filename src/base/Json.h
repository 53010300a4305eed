#pragma once

#include "base/Errors.h"
#include "base/Value.h"

namespace zanderly::json {

/// Reads one JSON document. Throws `DecodeError` if it is malformed, too deep or too long. The values of one document
/// share its memory, and stay on one thread as a value and all that it holds do.
Value decode(std::string_view text);
/// The same, read where it lies when the string has a little room beyond its end, instead of from a copy.
Value decode(const std::string& text);
Value decode(const char* text);

/// Lets go of the buffers that a large document left to the parser kept for the next one. A parser that another
/// thread is using keeps them.
void releaseKeptBuffers();

/// Writes compact JSON with fields in insertion order. An undefined field is left out; an undefined item, NaN and the
/// infinities become null. Throws `TypeError` for bytes and handles.
std::string encode(const Value& value);

} // namespace zanderly::json
