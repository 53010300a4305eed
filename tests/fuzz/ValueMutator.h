#pragma once

#include "base/Value.h"

namespace zanderly {

/// Spoils a copy of some real data in places that the input's bytes choose, so that a fuzzer gets past the decoders
/// and into the code that uses what they give: a field goes missing, takes an odd value or another part's, a list
/// grows or shrinks.
class ValueMutator {
public:
    explicit ValueMutator(ByteView input) : _input(input) {}

    /// A deep copy of the original with the changes that the bytes spell out.
    Value mutate(const Value& original);

private:
    int next(std::size_t choices) { return _position < _input.size() ? _input[_position++] % choices : 0; }
    bool exhausted() const { return _position >= _input.size(); }

    /// Some container below the root, or the root itself.
    Value pickContainer(const Value& root);
    Value oddValue(const Value& root);
    void change(const Value& container, const Value& root);

    ByteView _input;
    std::size_t _position = 0;
};

} // namespace zanderly
