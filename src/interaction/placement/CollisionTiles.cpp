/*
 * Draws the tile grid of a mask with blinking corner marks and moving arrows, and recolours the
 * tiles as the fit changes. setup works in tile coordinates, which tileToWorld turns into
 * positions under _tileNode. setCollision can then be called repeatedly, since it just swaps the
 * tile animation and the material of the main clip. clear lets the base class take down its part
 * and then disposes of the corners.
 */
#include "interaction/placement/CollisionTiles.h"

#include "gui/images/GUIAssets.h"
#include "platform/tween/Tweens.h"
#include "shell/G.h"
#include "vexlin/Device.h"
#include "vexlin/materials/MaterialManager.h"
#include "world/Clips.h"
#include "world/tiles/ObjectMask.h"
#include "world/tiles/TransformationUtil.h"

namespace zanderly::interaction {
namespace {

using world::TransformationUtil::tileToWorld;

constexpr std::string_view kFreeAnimation = "1";
constexpr std::string_view kCollidingAnimation = "2";
/// What a tint takes from the two other channels.
constexpr double kTint = 0.6;

constexpr std::string_view kVerticalCorner = "gui_placing_corner_vertical";
constexpr std::string_view kHorizontalCorner = "gui_placing_corner_horizontal";
constexpr double kCornerScale = 0.5;
constexpr double kBlinkAlpha = 0.3;
constexpr double kBlinkSeconds = 1;
constexpr double kArrowScale = 0.3;

} // namespace

// Red takes 0.6 from green and blue, so white (1, 1, 1) turns into (1, 0.4, 0.4); green turns it
// into (0.4, 1, 0.4).
CollisionTiles::CollisionTiles()
    : _red(make<vexlin::MaterialTexSubConst>(0, kTint, kTint, 0)),
      _green(make<vexlin::MaterialTexSubConst>(kTint, 0, kTint, 0)) {}

void CollisionTiles::setup(const world::ObjectMask& mask) {
    setupGrid(mask, "tile_collision", kFreeAnimation);
    const Rect area = mask.getBounds(true);
    // Two pictures serve four corners: a mirror of {1, -1} gives the scales 0.5 and -0.5, which
    // turns the picture upside down.
    addCorner(kVerticalCorner, area.bottomRight(), {1, 1});
    addCorner(kHorizontalCorner, {area.right(), area.top()}, {1, 1});
    addCorner(kVerticalCorner, area.topLeft(), {1, -1});
    addCorner(kHorizontalCorner, {area.left(), area.bottom()}, {-1, 1});
    // The arrows sit at the middle of the sides: bounds from (0, 0) to (2, 4) put them at (2, 2),
    // (1, 4), (0, 2) and (1, 0).
    addArrow({area.right(), area.center().y}, {1, 1});
    addArrow({area.center().x, area.bottom()}, {-1, 1});
    addArrow({area.left(), area.center().y}, {-1, -1});
    addArrow({area.center().x, area.top()}, {1, -1});
}

void CollisionTiles::addCorner(std::string_view picture, Point tilePoint, Point mirror) {
    gui::GUIImage& corner = *_corners.emplace_back(gui::GUIAssets::getAsset(picture, gui::kWithAlpha));
    corner.setPosition(tileToWorld(tilePoint));
    corner.setScaleX(mirror.x * kCornerScale);
    corner.setScaleY(mirror.y * kCornerScale);
    platform::tween(corner, kBlinkSeconds).alpha(kBlinkAlpha).yoyo();
    _tileNode->addChild(corner.node());
}

void CollisionTiles::addArrow(Point tilePoint, Point mirror) {
    const auto clip = world::loopingClip("fx_move_arrow", "east", G::device->materialMgr().materialBasicAlphaDefault());
    const Ref<vexlin::Node> arrow = world::addNode(*_tileNode, *clip, tileToWorld(tilePoint));
    arrow->setScaleX(mirror.x * kArrowScale);
    arrow->setScaleY(mirror.y * kArrowScale);
}

void CollisionTiles::setCollision(bool colliding) {
    for (const Ref<vexlin::Clip>& tile : _tileClips)
        tile->playAnimation(colliding ? kCollidingAnimation : kFreeAnimation);
    // Without a main clip the tiles alone show the result.
    if (_mainClip)
        _mainClip->setMaterial(colliding ? *_red : *_green);
}

void CollisionTiles::clear() {
    TilesVisual::clear();
    for (const Ref<gui::GUIImage>& corner : std::exchange(_corners, {}))
        corner->dispose();
}

} // namespace zanderly::interaction
