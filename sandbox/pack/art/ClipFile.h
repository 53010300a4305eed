#pragma once

#include "sandbox/pack/art/ClipRecipe.h"

namespace zanderly::pack {

/// Where a clip's sprites lie: on which texture, and each one's texture coordinates.
struct ClipTexture {
    std::uint32_t id = 0;
    std::vector<Rect> regions;
};

/// A clip in the form that the renderer reads.
Value makeClipFile(const ClipRecipe& clip, const std::vector<Sprite>& sprites, const ClipTexture& texture);

} // namespace zanderly::pack
