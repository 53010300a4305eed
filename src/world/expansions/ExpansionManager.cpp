/*
 * Creates one plot per row of the content's expansion table and opens those the village lists as
 * unlocked, locking the rest. Opening a plot sets its state, activates its tiles for path finding
 * and lifts their fog; walkability is then marked and the border drawn or updated. Later unlocks
 * take the same path through open(), and additionally create the plot's "start" objects, tell
 * listeners and report the purchase to the server. In visit mode the initial persisting and
 * announcing are skipped.
 */
#include "world/expansions/ExpansionManager.h"

#include "base/Numbers.h"
#include "link/Content.h"
#include "link/session/ClientToServer.h"
#include "script/targets/IdTargets.h"
#include "script/uris/Uris.h"
#include "shell/EventBus.h"
#include "shell/G.h"
#include "shell/GameState.h"
#include "shell/Screens.h"
#include "shell/T.h"
#include "shell/events/ShowMeEvent.h"
#include "vexlin/materials/Materials.h"
#include "world/expansions/Expansion.h"
#include "world/objects/WorldObject.h"
#include "world/paths/PathFinder.h"
#include "world/tiles/TileMap.h"
#include "world/village/VillageManager.h"

#include <algorithm>
#include <cmath>

namespace zanderly::world {
namespace {

constexpr std::size_t kIdPrefixLength = 4;

// Drops the first four characters and parses the rest, so "abcd12" gives 12. The minimum keeps
// substr() from throwing on a shorter id.
std::int32_t numberOf(const Ref<Expansion>& expansion) {
    const std::string id = expansion->id();
    return toInt32(parseNumber(id.substr(std::min(id.size(), kIdPrefixLength))));
}

// Plots are neighbours when they share a row or column and their origins lie exactly a's size
// apart: with a width of 5, columns 10 and 15 in one row match, while diagonal plots do not.
// Multiplying by 1.0 subtracts in floating point, where extreme coordinates cannot overflow an
// int.
bool areNeighbours(const Expansion& a, const Expansion& b) {
    return (a.row() == b.row() && std::abs(1.0 * a.column() - b.column()) == a.width()) ||
           (a.column() == b.column() && std::abs(1.0 * a.row() - b.row()) == a.height());
}

} // namespace

ExpansionManager::ExpansionManager()
    : ManagerBase(shell::ManagerEnum::EXPANSIONS),
      _previewMaterial(make<vexlin::MaterialTexSubConst>(0.36, 0.18, 0, 0)) {
    addInitializationRequirement(shell::ManagerEnum::VILLAGE, INIT_STATE);
    addRegisterRequirement(shell::ManagerEnum::EXPANSIONS, INIT_STATE);
}

void ExpansionManager::abstractInitialize() {
    const Value unlocked = G::village->getRawExpansions();
    if (!G::stateMgr->isInVisitMode())
        for (const Value id : unlocked.items())
            persist(id.toText());

    for (const Value row : G::cnt->getTable(T::EXPANSION).items()) {
        Expansion& expansion = *_expansions.emplace_back(make<Expansion>(row));
        if (unlocked.contains(row["id"])) {
            open(expansion);
            createVisuals(expansion);
        } else {
            expansion.changeState(Expansion::State::LOCKED);
        }
    }
    // Runs once after the loop, when the tiles of all unlocked plots are active.
    G::pathFinder->markWalkable();
    _border.create();
}

void ExpansionManager::abstractUninitialize() {
    // The list is emptied before the plots are cleaned, so a lookup made meanwhile finds none of
    // them.
    for (const Ref<Expansion>& expansion : std::exchange(_expansions, {}))
        expansion->clean();
    _visuals.clear();
    _border.destroy();
}

void ExpansionManager::abstractRegister() {
    G::eventBus->addEventListener(shell::ShowMeEvent::TYPE, this, &ExpansionManager::handleShowMe);
    if (G::stateMgr->isInVisitMode())
        return;
    // Announces the plots that were open from the start, as unlockExpansion() does for later ones.
    // The ids are a separate list, so a listener that unlocks another plot does not disturb this
    // loop.
    for (const std::string& id : getUnlockedIds())
        opened.dispatch(id);
}

void ExpansionManager::open(Expansion& expansion) {
    expansion.changeState(Expansion::State::UNLOCKED);
    const TileCoords first{.column = expansion.column(), .row = expansion.row()};
    // The map's size caps the loops, however large a plot the content gives, and coordinates
    // without a tile are skipped.
    for (int column = 0; column < std::min(expansion.width(), kMapColumns); ++column) {
        for (int row = 0; row < std::min(expansion.height(), kMapRows); ++row) {
            if (const Ref<Tile> tile = G::getTileByCoords(first.shifted(column, row))) {
                G::pathFinder->addActiveTiles(tile->coords);
                tile->setUnfogged();
            }
        }
    }
}

void ExpansionManager::createVisuals(const Expansion& expansion) {
    // The object is made from a copy of the record, not from the content's own. Its id is
    // remembered so that isVisual() can recognise it later.
    for (const Value record : expansion.getData()["visual"].items())
        _visuals.insert(WorldObject::createWorldObject(record.clone())->getUId());
}

void ExpansionManager::persist(const std::string& id) {
    // One target per id is made at first use and reused afterwards; the reference fills the map's
    // slot directly.
    Ref<script::ITarget>& target = _targets[id];
    if (!target)
        target = make<script::TargetExpansion>(id);
    G::uris->persist({"expansions", "unlocked"}, *target);
}

void ExpansionManager::unlockExpansion(const std::string& id, bool editorUnlock) {
    const Ref<Expansion> expansion = getExpansion(id);
    // Because open() sets the state right away, a repeated or nested call for the same plot ends
    // here and the purchase is not sent twice.
    if (!expansion || expansion->isUnlocked())
        return;
    open(*expansion);
    G::pathFinder->markWalkable();
    // These objects are created only on unlocking, not when an already open plot is loaded, and
    // they are not counted among the visuals.
    for (const Value record : expansion->getData()["start"].items())
        WorldObject::createWorldObject(record.clone());
    createVisuals(*expansion);
    _border.update();
    opened.dispatch(id);
    persist(id);
    G::c2s->buy_expansion(id, editorUnlock);
    expansionUnlocked.dispatch();
}

Ref<Expansion> ExpansionManager::getExpansion(std::string_view id) const {
    const auto found = std::ranges::find_if(_expansions, [id](const Ref<Expansion>& each) { return each->id() == id; });
    return found == _expansions.end() ? nullptr : *found;
}

bool ExpansionManager::isUnlocked(std::string_view id) const {
    const Ref<Expansion> expansion = getExpansion(id);
    return expansion && expansion->isUnlocked();
}

// An unknown id has no neighbours. The plot itself does not match, since its distance of 0 differs
// from any positive size.
bool ExpansionManager::hasAdjacentUnlocked(std::string_view id) const {
    const Ref<Expansion> expansion = getExpansion(id);
    return expansion && std::ranges::any_of(_expansions, [&expansion](const Ref<Expansion>& other) {
               return other->isUnlocked() && areNeighbours(*expansion, *other);
           });
}

std::vector<Ref<Expansion>> ExpansionManager::getLockedExpansions() const {
    std::vector<Ref<Expansion>> locked = _expansions;
    // Plots being previewed count as locked too, as only the unlocked ones are dropped.
    std::erase_if(locked, [](const Ref<Expansion>& expansion) { return expansion->isUnlocked(); });
    // Sorting by number puts 2 before 10, which sorting the ids as text would not; equal numbers
    // keep the content's order.
    std::ranges::stable_sort(locked, {}, numberOf);
    return locked;
}

std::vector<std::string> ExpansionManager::getUnlockedIds() const {
    std::vector<std::string> ids;
    for (const Ref<Expansion>& expansion : _expansions)
        if (expansion->isUnlocked())
            ids.push_back(expansion->id());
    return ids;
}

void ExpansionManager::showExpansionPreview(std::string_view id) {
    // changeState() ignores this for a plot that is not LOCKED, so an unlocked one keeps its
    // state.
    if (const Ref<Expansion> expansion = getExpansion(id))
        expansion->changeState(Expansion::State::PREVIEWED);
}

void ExpansionManager::hideExpansionPreview(std::string_view id) {
    if (const Ref<Expansion> expansion = getExpansion(id))
        expansion->changeState(Expansion::State::LOCKED);
}

bool ExpansionManager::isVisual(const WorldObject& object) const {
    return _visuals.contains(object.getUId());
}

void ExpansionManager::handleShowMe(const shell::ShowMeEvent& event) {
    const Ref<Expansion> expansion = getExpansion(event.getId().textOr());
    // Events of another kind or with an unknown id pass on untouched to the other listeners. A
    // matching one is stopped below even if the panel stays shut because the game is not in normal
    // mode.
    if (event.getType() != shell::ShowMeKind::EXPANSION || !expansion)
        return;
    G::screens->closeAllPopups();
    expansion->showExpansionHud();
    event.stopImmediatePropagation();
}

} // namespace zanderly::world
