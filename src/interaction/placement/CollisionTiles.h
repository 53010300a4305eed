#pragma once

#include "interaction/placement/TilesVisual.h"

namespace zanderly::gui {
class GUIImage;
}
namespace zanderly::vexlin {
class Material;
}

namespace zanderly::interaction {

/// The footprint under a thing that is being placed, with corner marks and arrows: green where it fits, else red.
class CollisionTiles final : public TilesVisual {
public:
    CollisionTiles();

    void setup(const world::ObjectMask& mask);
    /// Colours the tiles and the main clip.
    void setCollision(bool colliding);
    void clear() override;

private:
    void addCorner(std::string_view picture, Point tilePoint, Point mirror);
    void addArrow(Point tilePoint, Point mirror);

    const Ref<vexlin::Material> _red;
    const Ref<vexlin::Material> _green;
    std::vector<Ref<gui::GUIImage>> _corners;
};

} // namespace zanderly::interaction
