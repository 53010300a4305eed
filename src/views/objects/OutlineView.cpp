/*
 * Builds a rim from copies of a clip on a node of its own, hung under the node it is given. The
 * copies don't follow the clip by themselves: update has to be called when its animation changes.
 */
#include "views/objects/OutlineView.h"

#include "shell/G.h"
#include "vexlin/Device.h"
#include "vexlin/materials/MaterialManager.h"
#include "world/Clips.h"

namespace zanderly::views {
namespace {

// The shifts add up to (0, 0), so the rim stays centred on the clip.
constexpr Point kWhiteCopiesAt[] = {{0, 2}, {1, -1}, {-1, -1}};

} // namespace

OutlineView::OutlineView(vexlin::Clip& clip, vexlin::Node& node) : _clip(clip) {
    const auto addCopy = [this](vexlin::Material& material, Point at) {
        world::addNode(*_outlineMainNode, *_outlineClips.emplace_back(make<vexlin::Clip>(_clip->clipData(), material)),
                       at);
    };
    const Ref<vexlin::Material> white = make<vexlin::MaterialTexAddConst>(1, 1, 1, 0);
    for (const Point at : kWhiteCopiesAt)
        addCopy(*white, at);
    // Added last and unshifted, so that it covers the white copies except at their edges.
    addCopy(G::device->materialMgr().materialBasicDefault(), {});
    node.addChild(*_outlineMainNode);
    update();
}

void OutlineView::update() {
    // Without a fixed animation there is no name and frame to take over, and the copies stay as
    // they were.
    if (!_clip->isAnimationFixed())
        return;
    for (const Ref<vexlin::Clip>& copy : _outlineClips)
        copy->playAnimation(_clip->animationName(), _clip->currentFrame());
}

} // namespace zanderly::views
