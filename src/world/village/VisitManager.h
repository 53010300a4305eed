#pragma once

#include "world/village/VillageManager.h"

namespace zanderly::world {

/// Takes the player to another's village and home again, behind a waiting screen that stays until one is built.
class VisitManager : public virtual Object {
public:
    /// Whom the player last asked to visit; empty at home.
    const std::string& getVisiteeId() const { return _visiteeId; }

    void visit(const std::string& playerId);
    void goHome();
    /// Called once the server has changed the game mode.
    void changeVillage(RawVillage village);
    /// Lays out the village of a visit in that mode, from the data of the request for it (`shell::GameState`).
    void showVisited(std::string_view mode, const Value& data);
    /// Lays out the player's own village again, from the data of the request to come home.
    void showHome(const Value& data);

private:
    std::string _visiteeId;
};

} // namespace zanderly::world
