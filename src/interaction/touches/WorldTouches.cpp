#include "interaction/touches/WorldTouches.h"

#include "interaction/placement/EditModeTimeSwitcher.h"
#include "interaction/placement/Placement.h"
#include "platform/InputEvents.h"
#include "shell/G.h"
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

double WorldTouches::zoom() const {
    return G::camera->currentZoom();
}

void WorldTouches::setZoom(double zoom) {
    G::camera->setZoom(zoom);
}

void WorldTouches::pan(Point step) {
    G::camera->moveCenter(step);
}

bool WorldTouches::panLocked() const {
    return G::camera->isLocked();
}

bool WorldTouches::inFullscreen() const {
    return G::camera->inFullscreen();
}

bool WorldTouches::carriesObject() {
    return G::placement->swipeObject();
}

void WorldTouches::stopEditWait() {
    G::editModeSwitcher->stopWait();
}

void WorldTouches::tapMap(const TouchEvent& tap) {
    using namespace world::TransformationUtil;
    const Point point = stageToWorld({std::trunc(tap.position.x), std::trunc(tap.position.y)});
    world::Tile& tile = getTileUnderPoint(point);
    const bool isOnMap = tile.coords == getTileCoordsUnderPoint(point);
    // The empty part of an occupied tile belongs to its object, whether or not there is a hero to walk.
    if (isOnMap && tile.collider()) {
        if (const Ref<vexlin::Node> node = tile.collider()->getNode())
            node->dispatch(TouchEvent::kTap, tap);
    } else if (G::player->hero &&
               &tile != &getTileUnderPoint(G::player->hero->getPosition(), world::Rounding::Nearest)) {
        if (isOnMap)
            tile.playTapAnimation();
        G::player->moveHero(tile);
    }
}

void WorldTouches::showGrid(bool visible) {
    G::gameMgr->setGridVisibility(visible);
}

} // namespace zanderly::interaction
