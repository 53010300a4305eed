/*
 * Keeps handlers sorted by stop, so that a single pass over the list follows the touch's way.
 */
#include "shell/input/TouchRoad.h"

#include <algorithm>

namespace zanderly::shell {

void TouchRoad::add(TouchStop stop, Object& owner, Handler handler) {
    remove(stop, owner);
    // The upper bound places a newcomer behind its equals: with Lock, Fixed, Map, another Fixed
    // goes in at index 2.
    const auto after = std::ranges::upper_bound(_entries, stop, {}, &Entry::stop);
    _entries.insert(after, {stop, owner, std::move(handler)});
}

void TouchRoad::remove(TouchStop stop, const Object& owner) {
    std::erase_if(_entries,
                  [&](const Entry& entry) { return !entry.owner || (entry.stop == stop && entry.owner == &owner); });
}

std::optional<TouchStop> TouchRoad::send(const platform::TouchEvent& touch, TouchStop first, TouchStop last) const {
    // Over a copy, since a handler may add or remove handlers.
    for (const Entry& entry : std::vector(_entries)) {
        // A handler removed during this pass is still asked while its owner lives.
        if (entry.stop >= first && entry.stop <= last && entry.owner && entry.handler(touch))
            return entry.stop;
    }
    return std::nullopt;
}

} // namespace zanderly::shell
