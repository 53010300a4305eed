/*
 * Builds a footprint from looping clips under one node, shows that node on the grid layer, and
 * later empties it so that the same node can carry the next footprint.
 */
#include "interaction/placement/TilesVisual.h"

#include "shell/G.h"
#include "vexlin/Device.h"
#include "vexlin/materials/MaterialManager.h"
#include "views/Layers.h"
#include "world/Clips.h"
#include "world/tiles/ObjectMask.h"
#include "world/tiles/TransformationUtil.h"

namespace zanderly::interaction {

void TilesVisual::setupGrid(const world::ObjectMask& mask, std::string_view clipName, std::string_view animation) {
    // Working on a copy at the origin makes the clip positions relative to _tileNode, which alone
    // carries the place on the map.
    world::ObjectMask atOrigin = mask;
    atOrigin.setPosition({});
    for (const world::TileCoords offset : atOrigin.tileCoords()) {
        const Point at = world::TransformationUtil::tileToWorld(offset.bounds().topLeft());
        world::addNode(*_tileNode, *_tileClips.emplace_back(world::loopingClip(clipName, animation)), at);
    }
}

void TilesVisual::attachAtNode(const vexlin::Node& parent, Ref<vexlin::Clip> clip) {
    _tileNode->setPosition(parent.position());
    _tileNode->setTouchEnabled(false);
    G::layers->grid->addChild(*_tileNode);
    _mainClip = std::move(clip);
}

void TilesVisual::clear() {
    _tileNode->detachFromParent();
    _tileNode->removeChildren();
    _tileClips.clear();
    // The member is emptied before the material is set, so a second clear() finds null and leaves
    // the clip alone.
    if (const Ref<vexlin::Clip> clip = std::exchange(_mainClip, nullptr))
        clip->setMaterial(G::device->materialMgr().materialBasicDefault());
}

} // namespace zanderly::interaction
