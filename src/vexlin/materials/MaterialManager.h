#pragma once

#include "vexlin/materials/Materials.h"

namespace zanderly::vexlin {

class MaterialDistanceFieldOutline;
class MaterialLinearParticles;

/// Holds the materials that everyone shares, so that batches stay long. One with parameters is simply made:
/// `make<MaterialGrayifiedAlpha>()`.
class MaterialManager {
public:
    MaterialManager();

    Material& materialBasicDefault() const { return *_materialBasicDefault; }
    Material& materialBasicAlphaDefault() const { return *_materialBasicAlphaDefault; }
    Material& materialExpansion() const { return *_materialExpansion; }
    MaterialLinearParticles& materialLinearParticlesDefault() const { return *_materialLinearParticlesDefault; }

    /// Every bitmap-font text needs one of its own.
    Ref<MaterialDistanceFieldOutline> newMaterialDistanceFieldOutline() const;

private:
    Ref<Material> _materialBasicDefault;
    Ref<Material> _materialBasicAlphaDefault;
    Ref<Material> _materialExpansion;
    Ref<MaterialLinearParticles> _materialLinearParticlesDefault;
};

} // namespace zanderly::vexlin
