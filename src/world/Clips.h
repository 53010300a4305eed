#pragma once

#include "vexlin/clips/Clip.h"

namespace zanderly::world {

/// A clip of the library that loops an animation, in the basic material unless another is given.
Ref<vexlin::Clip> loopingClip(std::string_view name, std::string_view animation = "1",
                              const Ref<vexlin::Material>& material = {});

/// A new node at that place under the parent, showing the renderable.
Ref<vexlin::Node> addNode(vexlin::Node& parent, vexlin::Renderable& renderable, Point at = {});

/// Starts the effects (smoke, sparkles and the like) that a clip's data places on the node that holds it, for as long
/// as the result is held. Throws if the views registered nothing, so that a build without them cannot lose the
/// effects unnoticed.
Ref<Object> startClipEffects(vexlin::Node& node, vexlin::Clip& clip);

/// How the views start a clip's effects. A constant of this type in their source file registers it for the whole run.
struct ClipEffects {
    using Start = Ref<Object> (*)(vexlin::Node& node, vexlin::Clip& clip);
    explicit ClipEffects(Start start);
};

} // namespace zanderly::world
