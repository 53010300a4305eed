/*
 * Declares the tile-bound positioning, whose anchor and mask together decide the ground it covers.
 * The map hooks and setPlace are private overrides, reached through the base class or from the
 * class's own methods.
 */
#pragma once

#include "world/objects/IPositioning.h"
#include "world/tiles/ObjectMask.h"

namespace zanderly::world {
// A forward declaration is enough to declare footing(); code that calls it needs the full type.
struct Footing;
}

namespace zanderly::behaviours {

/// The positioning of an object that occupies whole tiles.
class PositioningTile final : public world::IPositioning {
public:
    static constexpr std::string_view kKind = kOnTiles;

    using IPositioning::IPositioning;

    void init() override;
    void move(std::int32_t columns, std::int32_t rows) override;
    Point getPosition() const override;
    world::TileCoords getTileCoords() const override { return _anchor; }
    std::vector<world::PathfinderNode> getEndNodesOffset() const override;
    Value getData() const override;

    const world::ObjectMask& getMask() const { return _mask; }
    /// The view is not refreshed.
    void changeMask(const Value& mask);

private:
    world::Footing footing() const;
    void enterMap() override;
    void leaveMap() override;
    // Only stores the anchor, so an object on the map must have left it before.
    void setPlace(std::int32_t column, std::int32_t row) override { _anchor = {.column = column, .row = row}; }

    // Parsed from the "mask" of the record and replaced together with it.
    world::ObjectMask _mask;
    world::TileCoords _anchor;
};

} // namespace zanderly::behaviours
