#pragma once

#include "base/EventDispatcher.h"
#include "base/Geometry.h"

#include <optional>
#include <vector>

namespace zanderly::interaction {

class Pavement;
class Placeable;

/// The thing that is being placed has got its first position, or another.
class PlaceableMovedEvent : public Event {
public:
    static constexpr std::string_view PLACEABLE_MOVED = "PME.moved";

    PlaceableMovedEvent(Placeable& placeable, Point oldPosition)
        : Event(PLACEABLE_MOVED), _placeable(placeable), _oldPosition(oldPosition) {}

    Placeable& getPlaceable() const { return _placeable; }
    Point getOldPosition() const { return _oldPosition; }

private:
    Placeable& _placeable;
    Point _oldPosition;
};

/// A placement has ended. The positions are in world space.
class PlaceableDestroyedEvent : public Event {
public:
    static constexpr std::string_view PLACEABLE_DESTROYED = "PDE.destroyed";

    PlaceableDestroyedEvent(std::optional<Point> startPosition, Point finalPosition)
        : Event(PLACEABLE_DESTROYED), _startPosition(startPosition), _finalPosition(finalPosition) {}

    /// Only an object that was on the map has one.
    const std::optional<Point>& getStartPosition() const { return _startPosition; }
    Point getFinalPosition() const { return _finalPosition; }

private:
    std::optional<Point> _startPosition;
    Point _finalPosition;
};

using Pavements = std::vector<Ref<Pavement>>;

/// Something has been laid on these pavements, or taken off them.
class PavementsModifiedEvent : public Event {
public:
    static constexpr std::string_view PAVEMENT_MODIFIED = "PME.modified";

    explicit PavementsModifiedEvent(Pavements pavements) : Event(PAVEMENT_MODIFIED), _pavements(std::move(pavements)) {}

    const Pavements& getPavements() const { return _pavements; }

private:
    Pavements _pavements;
};

} // namespace zanderly::interaction
