/*
 * Computes the offset at which the HUD attaches, from a footprint, a fixed distance or a clip's
 * meta nodes. The first two are worked out in tile space and converted with tileToWorld, while the
 * clip's coordinates are used as they are.
 */
#include "script/initializers/HudAttachment.h"

#include "vexlin/clips/Clip.h"
#include "world/tiles/ObjectMask.h"
#include "world/tiles/TransformationUtil.h"

namespace zanderly::script {

using world::kTileSize;
using world::TransformationUtil::tileToWorld;

HudAttachment HudAttachment::fromMask(const world::ObjectMask& mask) {
    const Rect bounds = mask.getBounds(true);
    return HudAttachment(tileToWorld({bounds.right() + kTileSize, bounds.center().y}));
}

HudAttachment HudAttachment::fromPoint() {
    constexpr double kTilesAway = 1.5;
    return HudAttachment(tileToWorld({kTilesAway * kTileSize, 0}));
}

HudAttachment HudAttachment::fromClip(vexlin::Clip& clip) {
    // The fallback is the top edge of the bounds, at x 0 of the clip.
    Point offset{0, clip.getBounds().y};
    // Nodes are read only while the clip has animation data. The loop does not stop at a match, so
    // a later anchor replaces an earlier one.
    for (int index = 0; clip.animationData() && index < clip.numMetaNodes(); ++index) {
        if (const vexlin::MetaNode& node = clip.getMetaNode(index); node.name == "gui_anchor")
            offset = {node.x, node.y};
    }
    return HudAttachment(offset);
}

} // namespace zanderly::script
