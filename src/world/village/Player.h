#pragma once

#include "base/Object.h"

#include <string>

namespace zanderly::world {

class Tile;
class WorldObject;

/// The player as the world knows them.
class Player : public virtual Object {
public:
    Player();

    /// The main hero of the village that is shown, set by that hero's controller.
    Weak<WorldObject> hero;
    std::string villageName;

    /// Sends the nearest free hero there, if there is one.
    void moveHero(Tile& tile) const;

    std::string getPlayerCode() const;
    std::string getPlayerNick() const;
};

} // namespace zanderly::world
