/*
 * Places the label of a HUD button from a top left corner and a fixed box size, and passes text on
 * once the label exists.
 */
#include "ui/hud/HudElementItem.h"

#include "gui/text/GUITextField.h"

namespace zanderly::ui {
namespace {

constexpr Size kLabelSize{215, 45};

} // namespace

HudElementItem& HudElementItem::setTextOffset(Point offset) {
    _labelAt = offset;
    return *this;
}

void HudElementItem::setText(std::string_view text, const gui::TextParameters& parameters) {
    if (_label)
        _label->setText(text, parameters);
}

Rect HudElementItem::labelBox() const {
    return {_labelAt.x, _labelAt.y, kLabelSize.width, kLabelSize.height};
}

void HudElementItem::setupLabel() {
    // A trigger places its label by the middle of its area.
    const Rect box = labelBox();
    // The first two fields hold the middle here, not the corner: an offset of (-326, -25) gives
    // (-218.5, -2.5).
    _textArea = Rect{box.center().x, box.center().y, box.width, box.height};
    GUITrigger::setupLabel();
}

} // namespace zanderly::ui
