#pragma once

#include "sandbox/pack/content/Node.h"
#include "sandbox/pack/paint/Raster.h"

namespace zanderly::pack {

/// The distance fields of the fonts that share a texture.
struct FontAtlas {
    FontAtlas(const std::vector<const Node*>& recipes, std::uint32_t textureId);

    Raster raster;
    /// For each recipe, the description that the renderer reads.
    std::vector<Value> fonts;
};

} // namespace zanderly::pack
