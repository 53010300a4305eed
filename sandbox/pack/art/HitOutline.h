#pragma once

#include "sandbox/pack/art/ClipRecipe.h"

namespace zanderly::pack {

/// The polygon within which an animation can be tapped: the one that its `hit` gives, or else a convex one around
/// what is solid at its first frame.
std::vector<Point> hitOutline(const ClipAnimation& animation, const std::vector<Sprite>& sprites);

} // namespace zanderly::pack
