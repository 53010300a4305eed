#include "app/ScriptHostForGame.h"

#include "economy/drops/DropManager.h"
#include "link/Content.h"
#include "script/BehaviourManager.h"
#include "script/properties/PlayerProperties.h"
#include "script/schedules/MacroManager.h"
#include "script/uris/Uris.h"
#include "shell/G.h"
#include "shell/T.h"
#include "views/modifiers/Modifiers.h"
#include "world/objects/WorldObject.h"
#include "world/objects/WorldObjectManager.h"
#include "world/tiles/Tile.h"

namespace zanderly::app {

script::BehaviourManager& ScriptHostForGame::behaviours() {
    return *G::behaviours;
}

script::MacroManager& ScriptHostForGame::macros() {
    return *G::macros;
}

script::Uris& ScriptHostForGame::uris() {
    return *G::uris;
}

script::Properties& ScriptHostForGame::properties() {
    return *G::property;
}

void ScriptHostForGame::drop(Point position, const Value& rewards) {
    G::dropMgr->drop(position, rewards);
}

Ref<world::WorldObject> ScriptHostForGame::firstWithCategories(const Value& categories) {
    const world::WorldObjects objects = G::objects->getObjectsSatisfyingCategories(categories);
    return objects.empty() ? nullptr : objects.front();
}

Ref<world::Tile> ScriptHostForGame::tile(std::int32_t column, std::int32_t row) {
    return G::getTile(column, row);
}

Value ScriptHostForGame::parameter(const Value& id) {
    return G::cnt->getData(T::PARAMETERS, id);
}

Ref<script::Sequence> ScriptHostForGame::modifiersActions(const std::vector<Ref<script::ITarget>>& members,
                                                          const Value& macroId) {
    return views::Modifiers::getModifiersActions(members, macroId);
}

} // namespace zanderly::app
