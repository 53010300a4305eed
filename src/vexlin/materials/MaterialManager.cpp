#include "vexlin/materials/MaterialManager.h"

namespace zanderly::vexlin {

// TODO(vexlin/particles): make _materialLinearParticlesDefault here
MaterialManager::MaterialManager()
    : _materialBasicDefault(make<MaterialBasic>()), _materialBasicAlphaDefault(make<MaterialBasicAlpha>()),
      _materialExpansion(make<MaterialExpansion>()) {}

// TODO(vexlin/text): define newMaterialDistanceFieldOutline here

} // namespace zanderly::vexlin
