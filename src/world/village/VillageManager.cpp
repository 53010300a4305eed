#include "world/village/VillageManager.h"

#include "base/Text.h"
#include "shell/Enums.h"
#include "shell/G.h"
#include "world/camera/Camera.h"
#include "world/objects/WorldObject.h"
#include "world/objects/WorldObjectManager.h"
#include "world/paths/PathFinder.h"

namespace zanderly::world {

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
    for (const Value record : _raw.objects.items()) {
        if (record.isRecord())
            WorldObject::createWorldObject(record);
        else
            G::handleContentError(shell::InfoType::LOADING_ERROR,
                                  Value::record({{"url", text::format("object {} of the village", position)}}));
        ++position;
    }
    G::camera->centerOnPlayer();
}

void VillageManager::abstractUninitialize() {
    for (const Ref<WorldObject>& object : G::objects->all())
        object->destroy();
    G::pathFinder->cleanMap();
    G::pathFinder->resetActiveTiles();
    _raw.objects = _raw.expansions = {};
}

void VillageManager::abstractRegister() {
    G::villageInited.dispatch();
}

} // namespace zanderly::world
