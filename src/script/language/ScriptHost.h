#pragma once

#include "base/Geometry.h"
#include "base/Value.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zanderly::world {
class Tile;
class WorldObject;
} // namespace zanderly::world

namespace zanderly::script {

class BehaviourManager;
class ITarget;
class MacroManager;
class Price;
class Properties;
class Sequence;
class Uris;

/// What the interpreter needs of the game around it: the script services that the game holds at the time, and the
/// few things that only the game can do. The interpreter knows nothing else of the game; start-up answers this.
class ScriptHost : public virtual Object {
public:
    virtual BehaviourManager& behaviours() = 0;
    virtual MacroManager& macros() = 0;
    virtual Uris& uris() = 0;
    /// The player's properties, which the rewards and costs of a run change.
    virtual Properties& properties() = 0;

    /// Drops a resource list at a position in world space.
    virtual void drop(Point position, const Value& rewards) = 0;
    /// The first world object that has all of a list of categories, or none.
    virtual Ref<world::WorldObject> firstWithCategories(const Value& categories) = 0;
    /// The tile at that place of the map, or none.
    virtual Ref<world::Tile> tile(std::int32_t column, std::int32_t row) = 0;
    /// The row of the table "parameters"; null for an unknown id.
    virtual Value parameter(const Value& id) = 0;
    /// What the members' modifiers run ahead of a row of the table "macros".
    virtual Ref<Sequence> modifiersActions(const std::vector<Ref<ITarget>>& members, const Value& macroId) = 0;

    // What the initializers, requirements and schedules ask besides.

    /// Whether a lock is open: the id of a row of "locks" or a list of element records, some of which may ask about
    /// the object. Nothing, or data that yields no element, is open.
    virtual bool isUnlocked(const Value& lock, const Ref<world::WorldObject>& object) = 0;
    /// The template with the lock's own text in place of "%p{0}".
    virtual std::string lockText(const Value& lock, std::string_view textTemplate) = 0;
    /// The price of a cost as content gives it: a packet id, a list of them or a resource list. None if unknown.
    virtual Ref<Price> price(const Value& cost) = 0;
    /// A text that rises over a place in world space and fades; without a place, in the middle of the screen.
    virtual void floatText(std::string_view text, std::optional<Point> position) = 0;
    /// A price paid, which sinks quickly into a place in world space.
    virtual void floatCost(std::string_view text, Point position) = 0;

    /// The answer that start-up installs with the registry and lets go of with it (app/GameSetup.cpp). Asking when
    /// there is none throws.
    static ScriptHost& installed() { return *_installed; }
    static void install(Ref<ScriptHost> host) { _installed = std::move(host); }

private:
    static inline Ref<ScriptHost> _installed;
};

} // namespace zanderly::script
