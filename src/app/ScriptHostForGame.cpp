/*
 * Answers the script interpreter's requests by passing them on, mostly to managers in the
 * registry, and builds the floating texts itself. Nothing is kept between calls: a manager is
 * looked up afresh each time, so one that a reload replaces is picked up at the next call. The
 * references handed out for behaviours, macros, URIs and properties are to the registry's own
 * objects, so callers should not hold them across a reload. The registry has to be filled before
 * the first call, since its entries are dereferenced untested.
 */
#include "app/ScriptHostForGame.h"

#include "economy/costs/Packets.h"
#include "economy/drops/DropManager.h"
#include "interaction/locks/LockManager.h"
#include "link/Content.h"
#include "script/BehaviourManager.h"
#include "script/properties/PlayerProperties.h"
#include "script/schedules/MacroManager.h"
#include "script/uris/Uris.h"
#include "shell/G.h"
#include "shell/T.h"
#include "views/Layers.h"
#include "views/effects/FloatingText.h"
#include "views/modifiers/Modifiers.h"
#include "world/objects/WorldObject.h"
#include "world/objects/WorldObjectManager.h"
#include "world/tiles/Tile.h"

namespace zanderly::app {

namespace {

constexpr double kCostTextSeconds = 0.5;
constexpr double kCostTextFadeSeconds = 0.25;

} // namespace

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

// Gives the first match in the object manager's order, or null when nothing matches, so callers
// have to test the result.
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

bool ScriptHostForGame::isUnlocked(const Value& lock, const Ref<world::WorldObject>& object) {
    return G::unlockMgr->isUnlocked(lock, object);
}

std::string ScriptHostForGame::lockText(const Value& lock, std::string_view textTemplate) {
    return G::unlockMgr->getLockText(lock, textTemplate);
}

Ref<script::Price> ScriptHostForGame::price(const Value& cost) {
    return G::packets->getPacket(cost);
}

// With a position the text is placed there; without one it goes on the GUI layer instead.
void ScriptHostForGame::floatText(std::string_view text, std::optional<Point> position) {
    const auto floating = make<views::FloatingText>(text);
    if (position)
        floating->setPosition(*position);
    else
        floating->setLayer(*G::layers->guiLayer);
    floating->show();
}

// Unlike floatText(), this needs a position; the text floats down in a numbers style, with 0.5 and
// 0.25 seconds as its times.
void ScriptHostForGame::floatCost(std::string_view text, Point position) {
    make<views::FloatingText>(text)
        ->setStyle("numbers_50")
        .setPosition(position)
        .setAnimationTimes(kCostTextSeconds, kCostTextFadeSeconds)
        .setFloatDirection(views::FloatingText::Direction::FLOAT_DOWN)
        .show();
}

} // namespace zanderly::app
