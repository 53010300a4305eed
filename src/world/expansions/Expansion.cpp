/*
 * Drives a plot's look from its state. changeState() is the single gate: entering LOCKED builds a
 * clickable marker and the previews of the "start" records, PREVIEWED only restyles them, and
 * other states tear them down. The marker node and the previews thus exist only while the plot is
 * LOCKED or PREVIEWED, and code that may run in other states checks the node first.
 */
#include "world/expansions/Expansion.h"

#include "platform/Stage.h"
#include "script/interfaces/HUDDescriptor.h"
#include "shell/BehaviourConstants.h"
#include "shell/Config.h"
#include "shell/G.h"
#include "shell/GameState.h"
#include "vexlin/Device.h"
#include "vexlin/materials/MaterialManager.h"
#include "vexlin/scene/Node.h"
#include "world/Clips.h"
#include "world/WorldLayers.h"
#include "world/expansions/ExpansionManager.h"
#include "world/expansions/ExpansionPreview.h"
#include "world/tiles/TransformationUtil.h"

namespace zanderly::world {
namespace {

// Subtracts half a tile's height from the y of the tile's world position.
Point topCornerOf(TileCoords tile) {
    return TransformationUtil::tileCoordsToWorld(tile) - Point{0, shell::Config::TRANSFORMED_TILE_HEIGHT / 2};
}

// Tile positions are read as whole coordinates and point positions as fractional ones; any other
// type gives no place.
std::optional<Point> placeOf(const Value& positioning) {
    if (positioning["_type_"] == shell::BehaviourConstants::POSITIONING_TILE)
        return TransformationUtil::tileCoordsToWorld(
            {.column = positioning["col"].toInt32(), .row = positioning["row"].toInt32()});
    if (positioning["_type_"] == shell::BehaviourConstants::POSITIONING_POINT)
        return TransformationUtil::tileToWorld({positioning["x"].toNumber(), positioning["y"].toNumber()});
    return std::nullopt;
}

} // namespace

void Expansion::changeState(State to) {
    // PREVIEWED can be reached only from LOCKED, and an unlocked plot can go only to
    // INITIAL_STATE, which is how clean() resets it.
    const bool allowed = to == State::PREVIEWED ? _state == State::LOCKED : to == State::INITIAL_STATE || !isUnlocked();
    if (!allowed)
        return;
    const State from = std::exchange(_state, to);
    // Switching between LOCKED and PREVIEWED keeps the nodes and swaps only material and marker
    // visibility. Everything else goes through removal first, so locking a plot that is already
    // LOCKED rebuilds its visuals instead of doubling them.
    if (to == State::PREVIEWED || (from == State::PREVIEWED && to == State::LOCKED))
        return setPreviewed(to == State::PREVIEWED);
    removeLockedVisuals();
    if (to == State::LOCKED)
        buildLockedVisuals();
}

void Expansion::buildLockedVisuals() {
    _node = addNode(WorldLayers::installed().worldLayer(WorldLayers::Layer::FxBackground), *loopingClip("expansion"),
                    getPosition());
    _node->addListener(vexlin::events::kTouchTap, this, &Expansion::showExpansionHud);
    vexlin::Node& layer = WorldLayers::installed().worldLayer(WorldLayers::Layer::Object);
    for (const Value record : _expData["start"].items()) {
        const std::optional<Point> place = placeOf(record["positioning"]);
        // A record without a usable place, or for which no preview comes back, is left out, so the
        // list holds no nulls.
        if (Ref<ExpansionPreview> preview = place ? ExpansionPreview::show(layer, record["assets"], *place) : nullptr)
            _previews.push_back(std::move(preview));
    }
    // Comes last because it applies the dimmed material to the previews collected above and needs
    // the marker node.
    setPreviewed(false);
}

void Expansion::removeLockedVisuals() {
    for (const Ref<ExpansionPreview>& preview : std::exchange(_previews, {}))
        preview->destroy();
    if (_node)
        std::exchange(_node, nullptr)->detachFromParent();
}

// Requires the locked visuals to be built, as it uses the marker without a check. Previewing gives
// the objects their normal material and hides the marker; ending it reverses both.
void Expansion::setPreviewed(bool previewed) {
    vexlin::Material& material =
        previewed ? G::device->materialMgr().materialBasicDefault() : G::expansions->previewMaterial();
    for (const Ref<ExpansionPreview>& preview : _previews)
        preview->setMaterial(material);
    _node->setVisible(!previewed);
}

void Expansion::showExpansionHud() {
    if (!G::stateMgr->isInNormalMode())
        return;
    getInterfaceDescriptor()->show();
}

Ref<script::IInterfaceDescriptor> Expansion::getInterfaceDescriptor() {
    // The group holds every plot not yet unlocked, in the order of the numbers in their ids.
    const std::vector<Ref<Expansion>> locked = G::expansions->getLockedExpansions();
    return make<script::HUDDescriptor>(nullptr, script::Initializers())
        ->setInteractable(this)
        .setHideOnClick()
        .setGroup({locked.begin(), locked.end()});
}

bool Expansion::hasBeenPointed() const {
    const Point pointer = platform::stage().pointer();
    return _node && _node->getHitNode(pointer.x, pointer.y);
}

// Only the marker's clips are played; the force flag and the parameters have no effect here.
void Expansion::playAnimation(std::string_view name, bool, const Value&) {
    if (!_node)
        return;
    for (const Ref<vexlin::Renderable>& renderable : _node->renderables())
        if (const Ref<vexlin::Clip> clip = renderable.as<vexlin::Clip>())
            clip->playAnimation(name);
}

Point Expansion::getPosition() const {
    return topCornerOf({.column = column(), .row = row()});
}

Point Expansion::getIngameHudCameraPosition() const {
    // Integer halves pick the middle tile: a width of 5 shifts by 2 columns, and so does a width
    // of 4.
    return topCornerOf(TileCoords{.column = column(), .row = row()}.shifted(width() / 2, height() / 2));
}

} // namespace zanderly::world
