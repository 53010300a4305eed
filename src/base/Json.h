#pragma once

#include "base/Errors.h"
#include "base/Value.h"

namespace zanderly::json {

/// Reads one JSON document. Throws `DecodeError` if it is malformed, too deep or too long.
Value decode(std::string_view text);

/// Writes compact JSON with fields in insertion order. An undefined field is left out; an undefined item, NaN and the
/// infinities become null. Throws `TypeError` for bytes and handles.
std::string encode(const Value& value);

} // namespace zanderly::json
