/*
 * Each of the three setters stores its flag and runs `update` at once, so the element's visibility
 * follows without a further call. Drawing order, popups and drop destinations go through the
 * shared objects in `G`.
 */
#include "ui/hud/HudElement.h"

#include "gui/MobileUIScale.h"
#include "shell/G.h"
#include "ui/hud/HUD.h"
#include "ui/popups/PopupManager.h"
#include "views/Layers.h"

namespace zanderly::ui {

void HudElement::moveToTop() {
    node().detachFromParent();
    G::layers->tooltipLayer->addChild(node());
}

void HudElement::moveToDefault() {
    node().detachFromParent();
    G::gui->node().addChild(node());
}

void HudElement::openPopup() {
    G::popwMgr->addPopup(popup);
}

void HudElement::setUnlock(bool unlocked) {
    _unlocked = unlocked;
    update();
}

void HudElement::setActive(bool active) {
    _active = active;
    update();
}

void HudElement::setVisibility(bool visible) {
    _visible = visible;
    update();
}

// Scale first, then shift: at scale 0.5 and position (400, 300), the local point (20, 40) lies at
// (410, 320).
Point HudElement::toStage(Point local) const {
    return local * G::uiScale->scale() + position();
}

void HudElement::addDropDestination(std::string_view dropType, Point at) {
    G::gui->addDropDestination(dropType, {this, at});
}

} // namespace zanderly::ui
