#pragma once

#include "base/Geometry.h"
#include "base/Value.h"

#include <optional>

namespace zanderly::world {
class WorldObject;
}

namespace zanderly::interaction {

class Placeable;

/// Runs the one placement there is at a time, `G::placement`. A placement starts from the normal game mode and puts the
/// game in the move mode; any further change of the mode ends it, whether it was confirmed or not.
class Placement final : public virtual Object {
public:
    /// Of a new object, up to `allowedAmount` times in a row. Without a shop row it costs nothing.
    void startPlace(const Value& objectTemplate, const Value& shopRow, std::uint32_t allowedAmount = 1,
                    std::optional<Point> start = {});
    /// The same once the running placement has ended, unless the game reloads first.
    void startPlaceInNextFrame(const Value& objectTemplate, const Value& shopRow, std::uint32_t allowedAmount,
                               std::optional<Point> start);
    /// At the place that its stash controller keeps, `positioning`.
    void startFromStash(world::WorldObject& stashed, const Value& positioning);

    /// Whether the player may move the object now.
    static bool canEdit(world::WorldObject& object);
    /// Moves an object, as a ghost of that record, which the finger that is down may hold already. Answers false, and
    /// changes nothing, if the object may not be moved.
    bool startEdit(world::WorldObject& object, const Value& record, bool isHeld = false);

    /// Has a ghost that is held follow the pointer, and answers whether one is.
    bool swipeObject();
    /// Empty while no placement runs.
    const Ref<Placeable>& getPlaceable() const { return _placeable; }

private:
    void constructed() override;
    void init(const Ref<Placeable>& placeable, const Ref<world::WorldObject>& object);
    void onPressed();
    void onTap();
    void cancel();
    void clean();
    void onReload();

    Ref<Placeable> _placeable;
    /// The object that is moved or taken from the warehouse.
    Weak<world::WorldObject> _object;
    /// Where the pointer holds the ghost, while it does.
    std::optional<Point> _touchOffset;
};

} // namespace zanderly::interaction
