#pragma once

#include "vexlin/clips/Clip.h"

namespace zanderly::world {

/// A clip of the library that loops an animation, in the basic material unless another is given.
Ref<vexlin::Clip> loopingClip(std::string_view name, std::string_view animation = "1",
                              const Ref<vexlin::Material>& material = {});

/// A new node at that place under the parent, showing the renderable.
Ref<vexlin::Node> addNode(vexlin::Node& parent, vexlin::Renderable& renderable, Point at = {});

} // namespace zanderly::world
