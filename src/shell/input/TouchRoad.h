#pragma once

#include "base/Object.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace zanderly::platform {
struct TouchEvent;
}

namespace zanderly::shell {

/// The places that a touch passes, in the order in which it passes them: from what lies in front of everything down to
/// the ground.
enum class TouchStop : std::uint8_t {
    /// What keeps the touches that it is not waiting for: a tutorial step, or the rewards while a questline waits to
    /// show.
    Lock,
    /// The layers that stay in place on the screen: tooltips, popups, the HUD and the books, by their hit test. What is
    /// modal, a popup or a hero's tip, lies there too, on a backdrop that covers the screen and takes every touch.
    Fixed,
    /// What is flying home from the village.
    Flying,
    /// The village's objects, by their hit test and by the tiles that they stand on.
    Objects,
    /// The ground: where the hero walks.
    Map,
};

/// The one ordered list of handlers down which the input manager sends each touch that it has told apart. Each
/// handler alone decides whether it takes the touch, and one that takes it ends its way; one that answers false may
/// still have acted on it. Within a stop, handlers are asked in the order in which they were added.
class TouchRoad {
public:
    /// Answers true to take the touch.
    using Handler = std::function<bool(const platform::TouchEvent&)>;

    /// Replaces what the owner had at that stop. It lapses if the owner is freed.
    void add(TouchStop stop, Object& owner, Handler handler);
    void remove(TouchStop stop, const Object& owner);

    /// Sends the touch down the stops from `first` to `last`, and answers where it was taken.
    std::optional<TouchStop> send(const platform::TouchEvent& touch, TouchStop first = TouchStop::Lock,
                                  TouchStop last = TouchStop::Map) const;

private:
    struct Entry {
        TouchStop stop;
        Weak<Object> owner;
        Handler handler;
    };

    std::vector<Entry> _entries;
};

} // namespace zanderly::shell
