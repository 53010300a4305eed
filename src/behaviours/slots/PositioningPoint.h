#pragma once

#include "world/objects/IPositioning.h"

namespace zanderly::behaviours {

/// The positioning of an object that stands at a free point and blocks nobody's way.
class PositioningPoint final : public world::IPositioning {
public:
    static constexpr std::string_view kKind = "positioning_point";

    using IPositioning::IPositioning;

    void init() override;
    void move(std::int32_t dx, std::int32_t dy) override;
    Point getPosition() const override;
    world::TileCoords getTileCoords() const override;
    std::vector<world::PathfinderNode> getEndNodesOffset() const override { return {{0, 0}}; }
    Value getData() const override;

    /// In tile space.
    Point getPoint() const { return _point; }

private:
    void enterMap() override;
    void leaveMap() override;
    void setPlace(std::int32_t x, std::int32_t y) override { _point = {1.0 * x, 1.0 * y}; }

    Point _point;
};

} // namespace zanderly::behaviours
