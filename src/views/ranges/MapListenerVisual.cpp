/*
 * Shows which tiles and objects a listener would reach from a given spot, and which objects would
 * gain from it. Construction simulates the listener once to learn its modifier and to choose the
 * gauges. Each updatePosition that reaches a new tile moves the mask, resets the old display and
 * simulates the objects on the covered tiles. Markers and outlines are kept between updates and
 * reused, until clean drops them and ends the work of this object.
 */
#include "views/ranges/MapListenerVisual.h"

#include "link/Content.h"
#include "platform/tween/Tweens.h"
#include "script/properties/Properties.h"
#include "shell/G.h"
#include "shell/T.h"
#include "vexlin/Device.h"
#include "vexlin/materials/MaterialManager.h"
#include "views/modifiers/MapListenerSim.h"
#include "views/ranges/ModifierSourceVisual.h"
#include "views/ranges/ModifierTargetVisual.h"
#include "world/objects/WorldObject.h"
#include "world/tiles/Tile.h"
#include "world/tiles/TransformationUtil.h"

namespace zanderly::views {

namespace {

constexpr double kPulseSeconds = 1;
// The pulse swings between the starting alpha and this one.
constexpr double kFaintestAlpha = 0.3;
constexpr double kFullChannel = 255;

Ref<vexlin::Material> materialFor(const Value& color) {
    if (color.isNullish())
        return G::device->materialMgr().materialBasicAlphaDefault();
    // Content gives channels from 0 to 255 and the material takes 0 to 1, so 51 becomes 0.2.
    const auto channel = [&](std::string_view name) { return color[name].toNumber() / kFullChannel; };
    return vexlin::MaterialManager::getMaterialSetColorAlpha(channel("r"), channel("g"), channel("b"));
}

} // namespace

MapListenerVisual::MapListenerVisual(const Value& listenerId, const Value& ownerData, Ref<world::WorldObject> ignored,
                                     bool showProgresses)
    : _listenerId(listenerId), _ownerProperties(ownerData["properties"]), _ignored(std::move(ignored)),
      _showProgresses(showProgresses), _mask(G::cnt->getData(T::LISTENERS, listenerId)["mask"]) {}

void MapListenerVisual::constructed() {
    Object::constructed();
    createModifierVisual();
    platform::tween(*this, kPulseSeconds)
        .field("alpha", &MapListenerVisual::_alpha, kFaintestAlpha)
        .yoyo()
        .onUpdate(this, &MapListenerVisual::pulse);
}

void MapListenerVisual::createModifierVisual() {
    // No target's properties are passed here: this run serves to find the modifier, its target and
    // the change in value.
    const ModifierData raised = MapListenerSim(_listenerId).getModifierData(_ownerProperties);
    const Value modifier = G::cnt->getData(T::MODIFIERS, raised.modifierId);
    _material = materialFor(modifier["visuals"]["color"]);
    // A modifier without visuals gets no gauges. riseFor then gives 0 for each object, so the
    // tiles are marked but none counts as affected.
    if (modifier["visuals"].isNullish())
        return;

    // An object to ignore is taken to mean that the owner already stands on the map.
    const bool isOnMap = static_cast<bool>(_ignored);
    if (raised.target == ModifierData::Target::Subject) {
        _modifierVisual = make<ModifierSourceVisual>(modifier, raised.valueChange, isOnMap);
    } else {
        // On the map the object's current properties count, otherwise those of the data that was
        // passed in.
        const Value properties = isOnMap ? _ignored->properties->getRaw() : _ownerProperties;
        _modifierVisual = make<ModifierTargetVisual>(modifier, modifierValueIn(properties, modifier), isOnMap);
    }
}

void MapListenerVisual::updatePosition(Point position) {
    const world::TileCoords anchor = world::TransformationUtil::getTileCoordsUnderPoint(position);
    // Moves within the same tile are skipped, which saves the simulations. After clean there is no
    // material, and the call does nothing.
    if (!_material || _mask.getAnchorTileCoord() == anchor)
        return;
    _mask.setPosition(anchor);
    // Everything is reset first, so markers and outlines that this position doesn't use again stay
    // reset.
    reset();

    AffectedObjects affected;
    std::size_t used = 0;
    for (const Ref<world::Tile>& tile : _mask.tiles()) {
        const Ref<world::WorldObject> occupant = tile->collider();
        // An affected object that covers four tiles is simulated and outlined once, at the first,
        // and all four markers count as affected. An empty tile has a null occupant, which riseFor
        // turns into 0, so null never enters the map.
        if (!affected.contains(occupant)) {
            if (const double rise = riseFor(occupant); rise > 0) {
                affected.emplace(occupant, rise);
                outline(*occupant);
            }
        }
        RangeNotAffectedVisual& next = marker(used++);
        next.setPosition(tile->transformedCenter);
        next.setAffected(affected.contains(occupant));
    }
    if (_showProgresses && _modifierVisual)
        _modifierVisual->updateObjects(affected);
}

void MapListenerVisual::clean() {
    // The tween goes first, as it calls pulse on this object, which runs through the markers.
    platform::tweens().killTweensOf(*this);
    reset();
    _markers.clear();
    _outlines.clear();
    _ignored.reset();
    // Without the material, updatePosition returns early from now on, so nothing is built again.
    _material.reset();
    if (const auto gauges = std::exchange(_modifierVisual, nullptr))
        gauges->clean();
}

void MapListenerVisual::pulse() {
    for (RangeNotAffectedVisual& each : _markers)
        each.setAlpha(_alpha);
}

void MapListenerVisual::reset() {
    for (RangeNotAffectedVisual& each : _markers)
        each.reset();
    for (auto& [object, each] : _outlines)
        each.reset();
}

double MapListenerVisual::riseFor(const Ref<world::WorldObject>& occupant) const {
    // The cheap tests stand before the simulation, and the null test before the occupant is
    // dereferenced. The ignored object never counts as affected by its own range.
    if (!occupant || occupant == _ignored || !_modifierVisual || !_modifierVisual->affects(*occupant))
        return 0;
    return MapListenerSim(_listenerId).getModifierData(_ownerProperties, occupant->properties->getRaw()).valueChange;
}

void MapListenerVisual::outline(world::WorldObject& object) {
    // An outline is made the first time an object is affected and is found again later; in both
    // cases it is placed at the object's present position.
    _outlines.try_emplace(object, object, *_material).first->second.setPosition(object.getPosition());
}

RangeNotAffectedVisual& MapListenerVisual::marker(std::size_t index) {
    // Indexes must come in order from 0, since the list grows by one marker at most: with three
    // markers, index 3 adds the fourth.
    if (index == _markers.size())
        _markers.emplace_back(*_material);
    return _markers[index];
}

} // namespace zanderly::views
