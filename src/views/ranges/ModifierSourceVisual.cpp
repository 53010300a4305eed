/*
 * Puts a gauge over the objects that the modifier can apply to and previews the rise on those in
 * range. The first update creates the gauges and fixes their base values; later ones only switch
 * gauges whose object entered or left the range. Gauges live in a map layer but keep their size on
 * screen, so a change of zoom rescales them and then spreads them again. Cleaning ends that
 * subscription and removes the gauges.
 */
#include "views/ranges/ModifierSourceVisual.h"

#include "gui/MobileUIScale.h"
#include "script/properties/Properties.h"
#include "shell/G.h"
#include "shell/ObjectUtil.h"
#include "views/Layers.h"
#include "views/modifiers/Modifiers.h"
#include "views/ranges/ModifierProgress.h"
#include "world/camera/Camera.h"
#include "world/categories/CategoryCache.h"
#include "world/objects/WorldObject.h"

#include <algorithm>

namespace zanderly::views {
namespace {

/// Between two gauges that would lie on each other, in stage pixels.
constexpr double kGaugeGap = 4;

} // namespace

ModifierSourceVisual::ModifierSourceVisual(Value modifier, double rise, bool isOnMap)
    : _modifier(std::move(modifier)), _rise(rise), _isOnMap(isOnMap) {}

bool ModifierSourceVisual::affects(world::WorldObject& object) const {
    return Modifiers::isAffectable(object, _modifier);
}

void ModifierSourceVisual::updateObjects(const AffectedObjects& affected) {
    // The first set has to be the range at the source's present place, since it decides which
    // values already contain the rise.
    if (!std::exchange(_hasGauges, true))
        createGauges(affected);

    for (Gauge& gauge : _gauges) {
        const bool isAffected = affected.contains(gauge.object);
        // A gauge whose state stays the same is skipped, so its animation does not start over. New
        // gauges begin as not affected, so those in the first set rise right away.
        if (std::exchange(gauge.isAffected, isAffected) == isAffected)
            continue;
        if (isAffected)
            gauge.progress->setTempValue(gauge.baseValue + _rise);
        else
            gauge.progress->setValue(gauge.baseValue);
    }
}

void ModifierSourceVisual::clean() {
    // The zoom signal must be cut before the gauges go. `_hasGauges` stays true, so an update
    // after this creates none.
    endSubscriptions();
    for (const Gauge& gauge : std::exchange(_gauges, {})) {
        gauge.progress->node().detachFromParent();
        gauge.progress->dispose();
    }
}

void ModifierSourceVisual::createGauges(const AffectedObjects& affected) {
    const auto categories = shell::ArrayUtil::arrayToStringVector(_modifier["affects"]);
    for (const Ref<world::WorldObject>& object : G::categories->getObjectsFromCategories(categories)) {
        const bool hasRise = _isOnMap && affected.contains(object);
        // For a value of 50 and a rise of 20, a source on the map with the object in range gives a
        // base of 30 and a preview of 50. A source not yet placed gives 50 and 70.
        const double baseValue = modifierValueIn(object->properties->getRaw(), _modifier) - (hasRise ? _rise : 0);
        const auto progress = make<ModifierProgress>(_modifier);
        progress->setValue(baseValue);
        progress->node().setPosition(object->getPosition());
        G::layers->ingameHudLayer->addChild(progress->node());
        _gauges.push_back({object, progress, baseValue});
    }
    // The signal reports only later changes, so the first sizing is done by hand.
    keepSizeOnScreen();
    G::camera->zoomChanged.add(this, &ModifierSourceVisual::keepSizeOnScreen);
}

void ModifierSourceVisual::keepSizeOnScreen() {
    // Dividing by the zoom cancels the scale of the layer: at zoom 0.5 a gauge is drawn at twice
    // the interface scale.
    for (const Gauge& gauge : _gauges)
        gauge.progress->setScale(G::uiScale->scale() / G::camera->currentZoom());
    // Spreading measures bounds, so it has to follow the scaling.
    spreadGauges();
}

void ModifierSourceVisual::spreadGauges() {
    // Objects that stand close together would stack their gauges: from the left, each moves right past those that it
    // would cover. A stage pixel is a zoom's worth of map units.
    std::vector<const Gauge*> order;
    order.reserve(_gauges.size());
    for (const Gauge& gauge : _gauges)
        order.push_back(&gauge);
    std::ranges::stable_sort(order, {}, [](const Gauge* gauge) { return gauge->object->getPosition().x; });
    std::vector<Rect> placed;
    placed.reserve(order.size());
    for (const Gauge* gauge : order) {
        Point at = gauge->object->getPosition();
        // Starting again from the object's own place keeps shifts of earlier calls from adding up.
        gauge->progress->node().setPosition(at);
        // A shift past one gauge can land on the next, so the test repeats, at most once more than
        // there are placed gauges.
        for (std::size_t round = 0; round <= placed.size(); ++round) {
            const Rect bounds = gauge->progress->getBounds().value_or(Rect{});
            const auto covered =
                std::ranges::find_if(placed, [&](const Rect& other) { return other.intersects(bounds); });
            if (covered == placed.end())
                break;
            // Bounds are in stage pixels and positions in map units: a gauge with its left at 100
            // and a covered right edge at 130 needs 34 pixels, which is 68 units at zoom 0.5.
            at.x += (covered->right() - bounds.left() + kGaugeGap) / G::camera->currentZoom();
            gauge->progress->node().setPosition(at);
        }
        placed.push_back(gauge->progress->getBounds().value_or(Rect{}));
    }
}

} // namespace zanderly::views
