#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace zanderly::script {

/// An address in the URI tree, as it is kept. The empty one is the root.
using Uri = std::vector<std::string>;

/// An address for the length of one call, copying nothing: `{"properties", "add", key}` or a `Uri`. It is two words,
/// so that it travels in registers: every action and every change of a property passes one.
class UriPath {
public:
    UriPath(std::initializer_list<std::string_view> segments)
        : _segments{.written = segments.begin()}, _size(static_cast<std::uint32_t>(segments.size())) {}
    UriPath(const Uri& segments)
        : _segments{.kept = segments.data()}, _size(static_cast<std::uint32_t>(segments.size())), _isKept(true) {}

    std::size_t size() const { return _size; }
    std::string_view operator[](std::size_t index) const {
        return _isKept ? std::string_view(_segments.kept[index]) : _segments.written[index];
    }

private:
    union Segments {
        const std::string_view* written;
        const std::string* kept;
    };

    Segments _segments;
    std::uint32_t _size;
    bool _isKept = false;
};

} // namespace zanderly::script
