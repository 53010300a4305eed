#pragma once

#include "script/uris/UriPath.h"

#include <cstring>

namespace zanderly::script {

/// What a place that announces the same things again and again keeps of a path on which nobody listened: the segments
/// that settled it, and the tree's version then. A later path that begins with those segments goes unheard as well,
/// until a listener comes or goes, so the announcement is spared its walk.
class UnheardPath {
public:
    /// The first segments of every path announced from that place never change, and so are never compared.
    explicit UnheardPath(std::size_t fixedSegments = 0) : _fixed(fixedSegments) {}

    /// Inline, since it is on the way of every action and every change of a property.
    [[gnu::always_inline]] bool holds(UriPath path, std::uint64_t version) const {
        const std::size_t count = _segments.size();
        if (version != _version || path.size() < count)
            return false;
        // Nearly always a path is settled one segment past the fixed ones, where the tree has no such child.
        if (count <= _fixed)
            return true;
        return count == _fixed + 1 ? same(path[_fixed], _segments[_fixed]) : sameSegments(path);
    }

    void remember(UriPath path, std::size_t settlingSegments, std::uint64_t version) {
        _version = version;
        _segments.resize(settlingSegments);
        for (std::size_t index = _fixed; index < settlingSegments; ++index)
            _segments[index] = path[index];
    }

private:
    bool sameSegments(UriPath path) const {
        for (std::size_t index = _fixed; index < _segments.size(); ++index) {
            if (!same(path[index], _segments[index]))
                return false;
        }
        return true;
    }

    /// Equality without a library call for the short segments that nearly all are: a hit compares them all.
    static bool same(std::string_view a, std::string_view b) {
        const std::size_t size = a.size();
        if (size != b.size())
            return false;
        if (size < 4)
            return size == 0 || (a[0] == b[0] && a[size / 2] == b[size / 2] && a[size - 1] == b[size - 1]);
        if (size > 16)
            return a == b;
        return size < 8 ? sameEnds<std::uint32_t>(a, b) : sameEnds<std::uint64_t>(a, b);
    }

    /// Two words that overlap cover the whole text.
    template <typename Word>
    static bool sameEnds(std::string_view a, std::string_view b) {
        const std::size_t last = a.size() - sizeof(Word);
        return ((load<Word>(a.data()) ^ load<Word>(b.data())) |
                (load<Word>(a.data() + last) ^ load<Word>(b.data() + last))) == 0;
    }

    template <typename Word>
    static Word load(const char* bytes) {
        Word word;
        std::memcpy(&word, bytes, sizeof(Word));
        return word;
    }

    std::size_t _fixed;
    /// No tree has version 0.
    std::uint64_t _version = 0;
    Uri _segments;
};

} // namespace zanderly::script
