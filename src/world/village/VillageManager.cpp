#include "world/village/VillageManager.h"

#include "base/ScopeGuard.h"
#include "base/Text.h"
#include "shell/Enums.h"
#include "shell/G.h"
#include "world/camera/Camera.h"
#include "world/objects/WorldObject.h"
#include "world/objects/WorldObjectManager.h"
#include "world/paths/PathFinder.h"

#include <cmath>

namespace zanderly::world {
namespace {

/// How far beyond the screen, in world units, an object may stand and still show part of itself.
constexpr double kSightMargin = 512;
/// Promised views made a frame beyond those that may be seen: a crowded village's in a few frames.
constexpr int kPromisesAFrame = 256;

} // namespace

VillageManager::VillageManager() : ManagerBase(shell::ManagerEnum::VILLAGE) {
    using namespace shell::ManagerEnum;
    for (const std::string_view needed : {TILE_MAP, STASH, CLIENT_ACTIONS, OBJECTS, CATEGORIES, OWNERSHIPS, REMOVALS})
        addInitializationRequirement(needed, INIT_STATE);
    addRegisterRequirement(EXPANSIONS, REGISTER_STATE);
}

void VillageManager::createVillage(RawVillage village) {
    _raw = std::move(village);
    initialize();
}

void VillageManager::destroyVillage() {
    unregisterManager();
    uninitialize();
}

void VillageManager::abstractInitialize() {
    int position = 0;
    // The views come after the objects: only those that the first frame shows are made before it.
    _building = true;
    const ScopeGuard built([this] { _building = false; });
    for (const Value record : _raw.objects.items()) {
        if (record.isRecord())
            WorldObject::createWorldObject(record);
        else
            G::handleContentError(shell::InfoType::LOADING_ERROR,
                                  Value::record({{"url", text::format("object {} of the village", position)}}));
        ++position;
    }
    G::camera->centerOnPlayer();
    _shown = false;
    if (_nextPromised < _promised.size())
        G::enterFrame.add(this, &VillageManager::keepPromises);
}

void VillageManager::promiseView(WorldObject& object) {
    _promised.emplace_back(&object);
}

void VillageManager::keepPromises() {
    const Point center = G::camera->getCenterPosition();
    const Size seen{G::camera->currentWidth() / 2 + kSightMargin, G::camera->currentHeight() / 2 + kSightMargin};
    for (std::size_t each = _nextPromised; each < _promised.size(); ++each) {
        const Ref<WorldObject> object = _promised[each].lock();
        if (!object || !object->isViewPromised())
            continue;
        const Point at = object->getMapPosition();
        if (std::abs(at.x - center.x) <= seen.width && std::abs(at.y - center.y) <= seen.height)
            object->view();
    }
    // The first frame shows the village as soon as it can; the others share out the rest.
    const int others = std::exchange(_shown, true) ? kPromisesAFrame : 0;
    for (int made = 0; made < others && _nextPromised < _promised.size(); ++_nextPromised) {
        const Ref<WorldObject> object = _promised[_nextPromised].lock();
        if (!object || !object->isViewPromised())
            continue;
        object->view();
        ++made;
    }
    if (_nextPromised < _promised.size())
        return;
    G::enterFrame.remove(this, &VillageManager::keepPromises);
    _promised.clear();
    _nextPromised = 0;
}

void VillageManager::abstractUninitialize() {
    for (const Ref<WorldObject>& object : G::objects->all())
        object->destroy();
    G::pathFinder->cleanMap();
    G::pathFinder->resetActiveTiles();
    _raw.objects = _raw.expansions = {};
    G::enterFrame.remove(this, &VillageManager::keepPromises);
    _promised.clear();
    _nextPromised = 0;
}

void VillageManager::abstractRegister() {
    G::villageInited.dispatch();
}

} // namespace zanderly::world
