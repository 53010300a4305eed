#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zanderly::script {

/// An address in the URI tree, as it is kept. The empty one is the root.
using Uri = std::vector<std::string>;

/// An address for the length of one call, copying nothing: `{"properties", "add", key}` or a `Uri`.
class UriPath {
public:
    UriPath(std::initializer_list<std::string_view> segments) : _written(segments.begin(), segments.size()) {}
    UriPath(const Uri& segments) : _kept(segments) {}

    std::size_t size() const { return _written.size() + _kept.size(); }
    std::string_view operator[](std::size_t index) const {
        return _kept.empty() ? _written[index] : std::string_view(_kept[index]);
    }

private:
    std::span<const std::string_view> _written;
    std::span<const std::string> _kept;
};

} // namespace zanderly::script
