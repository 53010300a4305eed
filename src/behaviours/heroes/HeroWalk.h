#pragma once

#include "base/Signal.h"
#include "world/paths/PathFinder.h"

namespace zanderly::platform {
class Timeline;
}

namespace zanderly::world {
class WorldObject;
}

namespace zanderly::behaviours {

/// Walks a hero over the map. Only its node moves on the way; its positioning follows on arrival. A new walk takes over
/// from the one under way, which never arrives.
class HeroWalk final : public virtual Object {
public:
    explicit HeroWalk(world::WorldObject& hero);

    /// At the end of every walk. One without a route ends on the spot, in the next frame.
    Signal<> arrived;

    /// Ends facing what stands on the tile.
    void toTile(const world::Tile& target);
    /// Ends a tile's width to the left or right of a point in tile space, facing it.
    void toPoint(Point target);
    void stop();

private:
    Point currentPosition() const;
    Point getStartPosition() const;
    void animate(const std::optional<world::PathFinder::Path>& path, std::optional<Point> facePoint);
    void onWalkCompleted();

    Weak<world::WorldObject> _hero;
    Ref<platform::Timeline> _timeline;
    Point _end;
    double _facing = 1;
};

} // namespace zanderly::behaviours
