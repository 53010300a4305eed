/*
 * Moves a hero along a found path and reports the arrival. toTile() and toPoint() choose the ends
 * and what to face, animate() builds a timeline with a tween per leg, and onWalkCompleted()
 * settles the hero and dispatches arrived. During a walk just the scene node moves; the hero's
 * positioning is updated at the end, so _timeline decides which of the two tells where the hero
 * is. A new walk replaces the one before.
 */
#include "behaviours/heroes/HeroWalk.h"

#include "platform/tween/Tweens.h"
#include "shell/Config.h"
#include "shell/G.h"
#include "vexlin/scene/Node.h"
#include "world/objects/IPositioning.h"
#include "world/objects/WorldObject.h"
#include "world/tiles/ObjectMask.h"
#include "world/tiles/Tile.h"

namespace zanderly::behaviours {
namespace {

using namespace world::TransformationUtil;
using world::Rounding;

/// The seconds that a stride takes.
constexpr double WALK_SPEED = 0.3;
constexpr double kStride = 52.5;

/// The clips look to the left, so the scale that turns one to the right is negative.
double facing(Point from, Point towards) {
    // Equal x counts as left, so a hero with nothing to face ends with scale 1.
    return towards.x > from.x ? -1 : 1;
}

} // namespace

HeroWalk::HeroWalk(world::WorldObject& hero) : _hero(hero) {}

// If something stands on the tile, the hero turns to it on arrival; otherwise there is no point to
// face.
void HeroWalk::toTile(const world::Tile& target) {
    const auto occupant = target.collider();
    animate(G::pathFinder->findPath(getTileUnderPoint(getStartPosition(), Rounding::Nearest), target),
            occupant ? std::optional(occupant->getPosition()) : std::nullopt);
}

void HeroWalk::toPoint(Point target) {
    constexpr Point kAside{shell::Config::TRANSFORMED_TILE_WIDTH, 0};
    const Point facePoint = tileToWorld(target);
    // Either side of the point will do as an end, one tile's width away, and the hero then turns
    // towards the point itself.
    const Point ends[] = {facePoint - kAside, facePoint + kAside};
    animate(G::pathFinder->findPathPoint(getStartPosition(), ends), facePoint);
}

// Also takes back the completion that animate() puts on enterFrame when there is no way to go, so
// that it can't report an arrival for a walk since replaced.
void HeroWalk::stop() {
    platform::cancel(_timeline);
    G::enterFrame.remove(this, &HeroWalk::onWalkCompleted);
}

Point HeroWalk::currentPosition() const {
    return _timeline ? _hero->getNode()->position() : _hero->positioning->getPosition();
}

// A hero over an occupied tile starts from the corner of the occupant's bounds on its own side of
// the centre. With bounds from 4 to 8 on both axes and the hero at (5, 7), that is (4, 8). A hero
// exactly on the centre line gets the right or bottom edge.
Point HeroWalk::getStartPosition() const {
    const Point position = _hero->getNode()->position();
    const auto occupant = getTileUnderPoint(position, Rounding::Nearest).collider();
    if (!occupant)
        return position;
    world::ObjectMask mask(occupant->getData()["positioning"]["mask"]);
    mask.setPosition(occupant->positioning->getTileCoords());
    const Rect bounds = mask.getBounds();
    const Point onMap = worldToTile(position);
    return tileToWorld({onMap.x < bounds.center().x ? bounds.left() : bounds.right(),
                        onMap.y < bounds.center().y ? bounds.top() : bounds.bottom()});
}

void HeroWalk::animate(const std::optional<world::PathFinder::Path>& path, std::optional<Point> facePoint) {
    const bool staysHere = !path || path->empty();
    // Worked out before stop(), because currentPosition() depends on _timeline: a hero halted on
    // the way ends where the node is, not where the last walk began.
    _end = staysHere ? currentPosition() : path->back();
    _facing = facing(_end, facePoint.value_or(_end));
    stop();
    if (staysHere) {
        // Even without a path the walk completes, but on enterFrame and not within this call, so a
        // script that is just starting to wait still gets its arrival.
        G::enterFrame.addOnce(this, &HeroWalk::onWalkCompleted);
        return;
    }

    vexlin::Node& node = *_hero->getNode();
    platform::tweens().killTweensOf(node);
    node.setScaleY(1); // That may have stopped the squash of a selection halfway.
    _timeline = platform::timeline(*this);
    _timeline->completed.add(this, &HeroWalk::onWalkCompleted);
    Point from = node.position();
    // The first point is skipped, as the first leg starts from where the node really is. The path
    // can't be empty here, which subspan(1) requires.
    for (const Point to : std::span(*path).subspan(1)) {
        // The time follows the length of the leg, so the pace is the same on long and short ones:
        // 105 units are two strides and take 0.6 seconds. The turn is made when a leg starts, not
        // when the timeline is built.
        _timeline->append(platform::tween(node, distance(from, to) / kStride * WALK_SPEED)
                              .position(to)
                              .ease(platform::Ease::linear())
                              .onStart(&node, [&node, turn = facing(from, to)] { node.setScaleX(turn); }));
        from = to;
    }
    _hero->playAnimation("walking", true);
}

// _timeline is cleared first, so that currentPosition() reads the positioning again. arrived comes
// last: its listeners read the final position and scale, as ControllerHero::storeCoords() does,
// and may start another walk.
void HeroWalk::onWalkCompleted() {
    _timeline = nullptr;
    _hero->playAnimation("protagonist_idle", true);
    const Point onMap = worldToTile(_end);
    _hero->positioning->moveTo(toInt32(onMap.x), toInt32(onMap.y));
    _hero->getNode()->setScaleX(_facing);
    arrived.dispatch();
}

} // namespace zanderly::behaviours
