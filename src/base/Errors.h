#pragma once

#include <stdexcept>

namespace zanderly {

/// An empty `Ref` or an expired `Weak` was used.
class EmptyReferenceError : public std::logic_error {
public:
    EmptyReferenceError() : std::logic_error("An empty reference was used") {}
};

/// A `Value` was written to, or encoded, as something it is not.
class TypeError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

/// Bytes from a file or a server are not what they claim to be.
class DecodeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace zanderly
