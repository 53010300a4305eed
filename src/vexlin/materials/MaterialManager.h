#pragma once

#include "vexlin/materials/Materials.h"

namespace zanderly::vexlin {

class MaterialDistanceFieldOutline;
class MaterialLinearParticles;

/// Holds the materials that everyone shares, so that batches stay long, and makes those with parameters.
class MaterialManager {
public:
    MaterialManager();

    Material& materialBasicDefault() const { return *_materialBasicDefault; }
    Material& materialBasicAlphaDefault() const { return *_materialBasicAlphaDefault; }
    Material& materialExpansion() const { return *_materialExpansion; }
    MaterialLinearParticles& materialLinearParticlesDefault() const { return *_materialLinearParticlesDefault; }

    /// Every bitmap-font text needs one of its own.
    Ref<MaterialDistanceFieldOutline> newMaterialDistanceFieldOutline() const;
    static Ref<MaterialDistanceFieldTest> newMaterialDistanceFieldTest() { return make<MaterialDistanceFieldTest>(); }

    // A new material at every call; the arguments are its constructor's.
    static auto getMaterialTexSubConst(auto... arguments) { return make<MaterialTexSubConst>(arguments...); }
    static auto getMaterialTexAddConst(auto... arguments) { return make<MaterialTexAddConst>(arguments...); }
    static auto getMaterialSetColorAlpha(auto... arguments) { return make<MaterialSetColorAlpha>(arguments...); }
    static auto getMaterialBlend(auto... arguments) { return make<MaterialBlend>(arguments...); }
    static auto getMaterialGrayified(auto... arguments) { return make<MaterialGrayified>(arguments...); }
    static auto getMaterialGrayifiedAlpha(auto... arguments) { return make<MaterialGrayifiedAlpha>(arguments...); }
    static auto getMaterialColor(auto... arguments) { return make<MaterialColor>(arguments...); }
    static auto getMaterialColorAlpha(auto... arguments) { return make<MaterialColorAlpha>(arguments...); }

private:
    Ref<Material> _materialBasicDefault;
    Ref<Material> _materialBasicAlphaDefault;
    Ref<Material> _materialExpansion;
    Ref<MaterialLinearParticles> _materialLinearParticlesDefault;
};

} // namespace zanderly::vexlin
