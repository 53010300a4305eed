/*
 * Shows the owner's own value in a single gauge and the neighbours' sum as a gain on top. The
 * gauge is made at the first update, centred near the bottom of the stage. The neighbours' share
 * that the owner's value already holds is fixed once, and later updates are measured against it.
 */
#include "views/ranges/ModifierTargetVisual.h"

#include "gui/MobileUIScale.h"
#include "shell/G.h"
#include "shell/StageUtil.h"
#include "views/Layers.h"
#include "views/ranges/ModifierProgress.h"

namespace zanderly::views {

namespace {

// In units of the interface. The gauge lies around its origin, and stands with its foot above the edge.
constexpr double kAboveBottomEdge = 106;
// Has to match the foot of the bar in `ModifierProgress`; at scale 1 the origin then lies 106 +
// 110 = 216 above the bottom edge.
constexpr double kFootBelowOrigin = 110;

} // namespace

ModifierTargetVisual::ModifierTargetVisual(Value modifier, double ownerValue, bool isOnMap)
    : _modifier(std::move(modifier)), _ownerValue(ownerValue) {
    // An owner not on the map has nothing from neighbours in its value. Otherwise this stays empty
    // until the first update supplies the sum.
    if (!isOnMap)
        _initialNeighboursValue = 0;
}

void ModifierTargetVisual::updateObjects(const AffectedObjects& affected) {
    if (!_progress)
        createGauge();

    double neighboursValue = 0;
    for (const auto& [object, rise] : affected)
        neighboursValue += rise;
    if (!_initialNeighboursValue)
        _initialNeighboursValue = neighboursValue;

    // An owner's value of 60 with 20 from its first neighbours has a base of 40; if the neighbours
    // later give 35, the preview goes to 75.
    const double baseValue = _ownerValue - *_initialNeighboursValue;
    // This sets both bars back to the base, so the preview is shown as a gain from there and not
    // from the previous preview.
    _progress->setValue(baseValue);
    _progress->setTempValue(baseValue + neighboursValue);
}

void ModifierTargetVisual::clean() {
    if (const auto progress = std::exchange(_progress, nullptr)) {
        progress->node().detachFromParent();
        progress->dispose();
    }
}

void ModifierTargetVisual::createGauge() {
    const double scale = G::uiScale->scale();
    _progress = make<ModifierProgress>(_modifier);
    _progress->setScale(scale);
    _progress->node().setPosition(shell::StageUtil::stageWidth() / 2,
                                  shell::StageUtil::stageHeight() - (kAboveBottomEdge + kFootBelowOrigin) * scale);
    G::layers->guiLayer->addChild(_progress->node());
}

} // namespace zanderly::views
