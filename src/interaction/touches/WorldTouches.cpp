#include "interaction/touches/WorldTouches.h"

#include "interaction/placement/EditModeTimeSwitcher.h"
#include "interaction/placement/Placement.h"
#include "platform/InputEvents.h"
#include "platform/display/DisplayList.h"
#include "shell/G.h"
#include "vexlin/Device.h"
#include "vexlin/scene/Node.h"
#include "views/Layers.h"
#include "world/camera/Camera.h"
#include "world/objects/WorldObject.h"
#include "world/tiles/Tile.h"
#include "world/tiles/TransformationUtil.h"
#include "world/village/GameManager.h"
#include "world/village/Player.h"

#include <cmath>

namespace zanderly::interaction {

using platform::TouchEvent;

bool WorldTouches::interfaceAt(Point pointer) const {
    return static_cast<bool>(G::layers->guiLayer->getHitNode(pointer.x, pointer.y));
}

// Until a village stands, nothing but the interface takes a touch, and there is no camera to pan.
bool WorldTouches::hasVillage() {
    return G::camera && G::placement;
}

double WorldTouches::zoom() const {
    return G::camera ? G::camera->currentZoom() : 1;
}

void WorldTouches::setZoom(double zoom) {
    if (hasVillage())
        G::camera->setZoom(zoom);
}

void WorldTouches::pan(Point step) {
    G::camera->moveCenter(step);
}

bool WorldTouches::panLocked() const {
    return !hasVillage() || G::camera->isLocked();
}

bool WorldTouches::inFullscreen() const {
    return G::camera->inFullscreen();
}

bool WorldTouches::carriesObject() {
    return hasVillage() && G::placement->swipeObject();
}

void WorldTouches::stopEditWait() {
    if (G::editModeSwitcher)
        G::editModeSwitcher->stopWait();
}

bool WorldTouches::takeOnInterface(const TouchEvent& touch) {
    // A native element, such as a text field, lies above the whole scene; only a tap is kept from what is beneath it.
    if (touch.type() == TouchEvent::kTap && platform::displayList().hitTest(touch.position))
        return true;
    return G::device->routeInputEvent(touch, [](const vexlin::Node& hit) { return !G::layers->isOfWorld(hit); });
}

bool WorldTouches::takeOnObjects(const TouchEvent& touch) {
    return G::device->routeInputEvent(touch, [](const vexlin::Node& hit) { return G::layers->isOfWorld(hit); });
}

bool WorldTouches::tapTile(const TouchEvent& tap) {
    using namespace world::TransformationUtil;
    if (!hasVillage())
        return false;
    const Point point = stageToWorld({std::trunc(tap.position.x), std::trunc(tap.position.y)});
    world::Tile& tile = getTileUnderPoint(point);
    if (tile.coords != getTileCoordsUnderPoint(point) || !tile.collider())
        return false;
    // The empty part of an occupied tile belongs to its object, whether or not there is a hero to walk.
    if (const Ref<vexlin::Node> node = tile.collider()->getNode())
        node->dispatch(TouchEvent::kTap, tap);
    return true;
}

bool WorldTouches::tapMap(const TouchEvent& tap) {
    using namespace world::TransformationUtil;
    if (!hasVillage())
        return false;
    const Point point = stageToWorld({std::trunc(tap.position.x), std::trunc(tap.position.y)});
    world::Tile& tile = getTileUnderPoint(point);
    const bool isOnMap = tile.coords == getTileCoordsUnderPoint(point);
    if (G::player->hero && &tile != &getTileUnderPoint(G::player->hero->getPosition(), world::Rounding::Nearest)) {
        if (isOnMap)
            tile.playTapAnimation();
        G::player->moveHero(tile);
    }
    return true;
}

void WorldTouches::showGrid(bool visible) {
    G::gameMgr->setGridVisibility(visible);
}

} // namespace zanderly::interaction
