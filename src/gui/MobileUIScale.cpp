/*
 * Height alone sets the scale: a 1920 by 1080 stage gives 1080 / 1536, about 0.703, and an
 * effective width of about 2731 units.
 */
#include "gui/MobileUIScale.h"

#include "platform/Stage.h"

namespace zanderly::gui {

void MobileUIScale::constructed() {
    Object::constructed();
    calculateScales();
    platform::stage().resized.add(this, &MobileUIScale::calculateScales, kScalePriority);
}

void MobileUIScale::calculateScales() {
    _scale = platform::stage().height() / kGuiHeight;
    _effectiveWidth = platform::stage().width() / _scale;
}

} // namespace zanderly::gui
