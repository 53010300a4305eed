#pragma once

#include "base/Object.h"
#include "base/Value.h"

namespace zanderly::link {

/// What the game remembers of the first village that each server gave it for the player, so that it can tell when a
/// server it has played on gives that village again in place of the one played there: the server keeps no villages.
/// The game then says so at once, and the tutorial follows the village given, as it stood when it was first given.
/// A server that keeps its villages never gives the first one again once play has changed it.
class GivenVillages : public virtual Object {
public:
    /// Takes in the state that the server gives, before the game is built from it: if it is the first village again
    /// although the player has played since, its tutorials become that first village's, and the player is told.
    void receive(const Value& playerState);
    /// Notes that the village in play is no longer the one first given. Cheap while nothing changes.
    void notePlay();
    /// The player has asked for a new village, or for another of theirs: the next one given is a first one.
    void forget();
    /// The server is the game's own, which keeps what is played, a little after it is played: a kill before it has
    /// kept the latest play brings back the village it kept last, perhaps still the first, and that is no village
    /// lost. Nothing is judged or remembered from then on.
    void trustKeeping() { _trusted = true; }

private:
    void tell();
    std::string key() const;
    Value load() const;
    void store(const Value& entries) const;

    /// Whether the state in play has been seen to differ from the first, since the server last gave one.
    bool _played = false;
    /// The first state's marks, while the game plays a village of this server.
    Value _first;
    bool _trusted = false;
};

} // namespace zanderly::link
