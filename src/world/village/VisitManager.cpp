/*
 * Asks the server for a visit or for the way home, then, when the data of the reply is passed in,
 * swaps the shown village for the one it describes. Both ways end in changeVillage, which clears
 * the old village first.
 */
#include "world/village/VisitManager.h"

#include "link/analytics/AnalyticsManager.h"
#include "link/session/ClientToServer.h"
#include "script/targets/IdTargets.h"
#include "script/uris/Uris.h"
#include "shell/Books.h"
#include "shell/G.h"
#include "shell/GameState.h"
#include "shell/Screens.h"
#include "world/village/GameManager.h"

namespace zanderly::world {

void VisitManager::visit(const std::string& playerId) {
    // The id is stored before it is compared, so asking twice for one player sends a single
    // request.
    if (std::exchange(_visiteeId, playerId) == playerId)
        return;
    G::screens->showVisitLoader();
    G::analyticsMgr->sendFriendVisit();
    G::c2s->visit_friend(playerId);
}

void VisitManager::goHome() {
    if (std::exchange(_visiteeId, {}).empty())
        return;
    G::screens->showVisitLoader();
    G::c2s->go_home();
}

void VisitManager::changeVillage(RawVillage village) {
    shell::closeCurrentBook();
    G::gameMgr->destroyVillage();
    G::gameMgr->initGame(std::move(village));
}

void VisitManager::showVisited(std::string_view mode, const Value& data) {
    if (mode == shell::GameState::FRIEND_VISIT_MODE)
        G::uris->notification({"friend", "visited"}, *make<script::TargetFriend>(data["friend_id"].textOr()))
            .dispatch();
    changeVillage({data["objects"], data["expansions"]});
}

void VisitManager::showHome(const Value& data) {
    // A visited village brings no macros or schedule, so the player state takes them here, before
    // the village is built.
    G::playerState.set("macros", data["macros"]);
    G::playerState.set("schedule", data["schedule"]);
    changeVillage({data["objects"], data["expansions"], data["macros"], data["schedule"]});
}

} // namespace zanderly::world
