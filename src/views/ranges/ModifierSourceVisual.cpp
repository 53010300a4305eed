#include "views/ranges/ModifierSourceVisual.h"

#include "gui/MobileUIScale.h"
#include "script/properties/Properties.h"
#include "shell/G.h"
#include "shell/ObjectUtil.h"
#include "views/ranges/ModifierProgress.h"
#include "views/Layers.h"
#include "views/modifiers/Modifiers.h"
#include "world/camera/Camera.h"
#include "world/categories/CategoryCache.h"
#include "world/objects/WorldObject.h"

namespace zanderly::views {

ModifierSourceVisual::ModifierSourceVisual(Value modifier, double rise, bool isOnMap)
    : _modifier(std::move(modifier)), _rise(rise), _isOnMap(isOnMap) {}

bool ModifierSourceVisual::affects(world::WorldObject& object) const {
    return Modifiers::isAffectable(object, _modifier);
}

void ModifierSourceVisual::updateObjects(const AffectedObjects& affected) {
    if (!std::exchange(_hasGauges, true))
        createGauges(affected);

    for (Gauge& gauge : _gauges) {
        const bool isAffected = affected.contains(gauge.object);
        if (std::exchange(gauge.isAffected, isAffected) == isAffected)
            continue;
        if (isAffected)
            gauge.progress->setTempValue(gauge.baseValue + _rise);
        else
            gauge.progress->setValue(gauge.baseValue);
    }
}

void ModifierSourceVisual::clean() {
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
        const double baseValue = modifierValueIn(object->properties->getRaw(), _modifier) - (hasRise ? _rise : 0);
        const auto progress = make<ModifierProgress>(_modifier);
        progress->setValue(baseValue);
        progress->node().setPosition(object->getPosition());
        G::layers->ingameHudLayer->addChild(progress->node());
        _gauges.push_back({object, progress, baseValue});
    }
    keepSizeOnScreen();
    G::camera->zoomChanged.add(this, &ModifierSourceVisual::keepSizeOnScreen);
}

void ModifierSourceVisual::keepSizeOnScreen() {
    for (const Gauge& gauge : _gauges)
        gauge.progress->setScale(G::uiScale->scale() / G::camera->currentZoom());
}

} // namespace zanderly::views
