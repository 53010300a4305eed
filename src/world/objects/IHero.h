#pragma once

#include "base/Object.h"

#include <string>

namespace zanderly::world {

class Tile;
class WorldObject;

/// A hero as the world and the requirements know one: somebody with an id who walks where the player sends them. The
/// controller of a hero is one, so that what lies below the controllers can find and send a hero.
class IHero : public virtual Object {
public:
    /// The object's hero, or none.
    static Ref<IHero> of(const WorldObject& object);

    virtual const std::string& getHeroId() const = 0;
    virtual void walkTo(const Tile& tile) = 0;
};

} // namespace zanderly::world
