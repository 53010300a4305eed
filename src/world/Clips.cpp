/*
 * Creates looping clips and the nodes that hold them, and passes requests for clip effects to a
 * registered function. That function lives in one variable for the whole program, so a later
 * registration replaces an earlier one.
 */
#include "world/Clips.h"

#include "shell/G.h"
#include "vexlin/Device.h"
#include "vexlin/clips/ClipDataManager.h"
#include "vexlin/materials/MaterialManager.h"
#include "vexlin/scene/Node.h"

#include <stdexcept>

namespace zanderly::world {

Ref<vexlin::Clip> loopingClip(std::string_view name, std::string_view animation,
                              const Ref<vexlin::Material>& material) {
    Ref<vexlin::Clip> clip = make<vexlin::Clip>(*G::device->clipDataMgr().getClipData(name),
                                                material ? *material : G::device->materialMgr().materialBasicDefault());
    clip->playAnimation(animation);
    return clip;
}

Ref<vexlin::Node> addNode(vexlin::Node& parent, vexlin::Renderable& renderable, Point at) {
    Ref<vexlin::Node> node = make<vexlin::Node>();
    node->setPosition(at);
    node->addRenderable(renderable);
    parent.addChild(*node);
    return node;
}

namespace {

// A null pointer constant is set before any constructor of a global runs, so a `ClipEffects`
// constant in another source file can register in any order without being overwritten.
ClipEffects::Start startEffects = nullptr;

} // namespace

ClipEffects::ClipEffects(Start start) {
    startEffects = start;
}

Ref<Object> startClipEffects(vexlin::Node& node, vexlin::Clip& clip) {
    if (!startEffects)
        throw std::logic_error("No effects of clips are registered: the views are missing from this program");
    return startEffects(node, clip);
}

} // namespace zanderly::world
