#pragma once

#include "vexlin/scene/Node.h"

namespace zanderly::vexlin {
class Clip;
}
namespace zanderly::world {
class ObjectMask;
}

namespace zanderly::interaction {

/// Shows a footprint on the grid layer, with one clip on each of its tiles.
class TilesVisual : public virtual Object {
public:
    void setupGrid(const world::ObjectMask& mask, std::string_view clipName, std::string_view animation);
    /// Puts the anchor's tile where the node is. The clip, if any, is the one whose footprint this is.
    void attachAtNode(const vexlin::Node& parent, Ref<vexlin::Clip> clip);
    void updatePosition(Point position) { _tileNode->setPosition(position); }
    /// Also gives the clip its plain material back.
    virtual void clear();

protected:
    const Ref<vexlin::Node> _tileNode = make<vexlin::Node>();
    Ref<vexlin::Clip> _mainClip;
    std::vector<Ref<vexlin::Clip>> _tileClips;
};

} // namespace zanderly::interaction
