#include "gui/MobileUIScale.h"

#include "shell/StageUtil.h"

namespace zanderly::gui {

void MobileUIScale::constructed() {
    Object::constructed();
    calculateScales();
    shell::StageUtil::screenResized().add(this, &MobileUIScale::calculateScales, shell::StageUtil::kScalePriority);
}

void MobileUIScale::calculateScales() {
    _scale = shell::StageUtil::stageHeight() / kGuiHeight;
    _effectiveWidth = shell::StageUtil::stageWidth() / _scale;
}

} // namespace zanderly::gui
