/*
 * Creates the shared materials once, at construction, and a fresh outline material at every
 * request; both are done here because the header only forward-declares two of the types.
 */
#include "vexlin/materials/MaterialManager.h"

#include "vexlin/particles/MaterialParticles.h"
#include "vexlin/text/MaterialDistanceFieldOutline.h"

namespace zanderly::vexlin {

MaterialManager::MaterialManager()
    : _materialBasicDefault(make<MaterialBasic>()), _materialBasicAlphaDefault(make<MaterialBasicAlpha>()),
      _materialExpansion(make<MaterialExpansion>()), _materialLinearParticlesDefault(make<MaterialLinearParticles>()) {}

Ref<MaterialDistanceFieldOutline> MaterialManager::newMaterialDistanceFieldOutline() const {
    return make<MaterialDistanceFieldOutline>();
}

} // namespace zanderly::vexlin
