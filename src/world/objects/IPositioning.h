#pragma once

#include "script/behaviours/BaseObjectBehaviour.h"
#include "world/paths/Grid.h"

namespace zanderly::world {

class MapListener;

/// Where a world object stands: its positioning slot, which the behaviours implement on tiles or at a point. Moves are
/// not written back to the object's record: ask `getData`. The two numbers of a move are columns and rows for an object
/// on tiles, and units of tile space for one at a point.
class IPositioning : public script::BaseObjectBehaviour {
public:
    /// The kind of the positioning of an object that occupies whole tiles.
    static constexpr std::string_view kOnTiles = "positioning_tile";

    using BaseObjectBehaviour::BaseObjectBehaviour;

    void init() override;
    void destroy() override;

    /// Also refreshes the view.
    void addToMap();
    void removeFromMap();
    void moveTo(std::int32_t x, std::int32_t y);
    virtual void move(std::int32_t dx, std::int32_t dy) = 0;

    /// In world space.
    virtual Point getPosition() const = 0;
    virtual TileCoords getTileCoords() const = 0;
    const std::vector<Ref<MapListener>>& getListeners() const { return _listeners; }
    /// Where a walk to the object may end, from the top left corner of its tile.
    virtual std::vector<PathfinderNode> getEndNodesOffset() const = 0;
    /// A copy of the positioning record, with the present place.
    virtual Value getData() const = 0;

protected:
    /// The owner's own positioning record.
    Value record() const;

    virtual void enterMap() = 0;
    virtual void leaveMap() = 0;
    virtual void setPlace(std::int32_t x, std::int32_t y) = 0;

private:
    std::vector<Ref<MapListener>> _listeners;
};

} // namespace zanderly::world
