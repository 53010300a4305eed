#include "world/village/VisitManager.h"

#include "link/analytics/AnalyticsManager.h"
#include "link/session/ClientToServer.h"
#include "shell/Books.h"
#include "shell/G.h"
#include "shell/Screens.h"
#include "world/village/GameManager.h"

namespace zanderly::world {

void VisitManager::visit(const std::string& playerId) {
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

} // namespace zanderly::world
