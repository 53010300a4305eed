#pragma once

#include "base/Value.h"

#include <algorithm>
#include <string>
#include <vector>

namespace zanderly::economy {

/// The name of a node of the alert tree, outermost segment first: `{AlertEnum::PROFILE, AlertEnum::BADGES, id}`.
struct AlertPath {
    AlertPath() = default;
    AlertPath(std::initializer_list<std::string_view> texts) : segments(texts.begin(), texts.end()) {}
    explicit AlertPath(std::vector<std::string> texts) : segments(std::move(texts)) {}

    AlertPath& append(const AlertPath& tail) {
        segments.insert(segments.end(), tail.segments.begin(), tail.segments.end());
        return *this;
    }
    /// Whether this names the other's node or one below it.
    bool startsWith(const AlertPath& head) const {
        return std::ranges::mismatch(head.segments, segments).in1 == head.segments.end();
    }
    Value toValue() const { return Value::listOf(segments); }

    bool operator==(const AlertPath&) const = default;

    std::vector<std::string> segments;
};

} // namespace zanderly::economy
