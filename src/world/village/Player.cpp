/*
 * Answers for the player's code and nick from the player state, and sends a hero to a tile.
 */
#include "world/village/Player.h"

#include "link/Content.h"
#include "shell/G.h"
#include "world/objects/IHero.h"
#include "world/objects/WorldObject.h"
#include "world/objects/WorldObjectManager.h"
#include "world/tiles/Tile.h"

namespace zanderly::world {
namespace {

constexpr int kNamelessText = 4644;

} // namespace

// Copied once, so later changes to the state do not reach this field.
Player::Player() : villageName(G::playerState["village_name"].textOr()) {}

void Player::moveHero(Tile& tile) const {
    const auto walker = G::objects->getClosestObject(Value::list({"hero", "free"}), tile.transformedCenter);
    // With no free hero, or if the object found is not one, nothing happens.
    if (const auto hero = walker ? IHero::of(*walker) : nullptr)
        hero->walkTo(tile);
}

std::string Player::getPlayerCode() const {
    return text::toLower(G::playerState["code"].textOr());
}

std::string Player::getPlayerNick() const {
    const std::string nick = G::playerState["nick"].textOr();
    // An empty nick gives way to a text from the content.
    return nick.empty() ? G::cnt->getLockit(kNamelessText) : nick;
}

} // namespace zanderly::world
