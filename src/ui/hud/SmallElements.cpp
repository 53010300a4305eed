/*
 * Fills the small HUD elements with their controls and connects the taps. The vignette also refits
 * itself whenever the screen is resized, and the hero button is passed the reload calls by the
 * element that holds it.
 */
#include "ui/hud/SmallElements.h"

#include "gui/ControlIds.h"
#include "gui/Elements.h"
#include "gui/MobileUIScale.h"
#include "shell/G.h"
#include "shell/StageUtil.h"
#include "ui/hud/ShowHeroElement.h"
#include "world/village/VisitManager.h"

namespace zanderly::ui {

using namespace gui;

namespace {

constexpr double kVignetteScale = 10.1;
constexpr Point kHomeSignAt{-420, -130};
constexpr Point kGiftAt{-65, 493};
constexpr Point kGiftIconAt{-54, -11};
constexpr Point kHeroButtonAt{-112, 140};
constexpr Point kHeroLabelAt{-292, -22};

} // namespace

void HudBlend::setupGraphics() {
    // The picture spans the screen, so it must let touches through to what lies beneath.
    setMouseEnabled(false);
    _vignette = add(asset("hud_blende_10percent"));
    fitToScreen();
    shell::StageUtil::screenResized().add(this, &HudBlend::fitToScreen);
}

void HudBlend::fitToScreen() {
    // Only the width follows the screen: at twice `kGuiWidth` the horizontal scale is 20.2, while
    // the vertical one stays 10.1.
    _vignette->setScaleX(kVignetteScale * G::uiScale->effectiveWidth() / MobileUIScale::kGuiWidth);
    _vignette->setScaleY(kVignetteScale);
}

void HudGoHome::setupGraphics() {
    const auto sign = add(make<GUITrigger>()->setStyle("sign_home").create(), kHomeSignAt);
    sign->tapped.add(this, [] { G::visitMgr->goHome(); });
}

void HudGift::setupGraphics() {
    const auto gift = make<HudElementItem>();
    gift->containerId = ControlIds::GIFT;
    add(gift->setStyle("trigger_add_mini").setIcon("resources/icon_animal_gift", kGiftIconAt).create(), kGiftAt);
    gift->tapped.add(this, &HudGift::openPopup);
}

void HudActions::setupGraphics() {
    // The text field has to be added before `create`, which counts the heroes at once and writes
    // the result into the label.
    _showHero = make<ShowHeroElement>();
    _showHero->setTextOffset(kHeroLabelAt)
        .setStyle("show_heroes")
        .addTextField(ShowHeroElement::kSomeFreeStyle, HAlign::Right, VAlign::Middle)
        .create();
    add(_showHero, kHeroButtonAt);
}

void HudActions::cleanBeforeReload() {
    // The button is empty until `setupGraphics` has run.
    if (_showHero)
        _showHero->cleanBeforeReload();
}

void HudActions::reinitAfterReload() {
    _showHero->reinitAfterReload();
}

} // namespace zanderly::ui
