#include "sandbox/VillageKeeper.h"

#include "link/ClientToServer.h"
#include "platform/Loop.h"
#include "sandbox/server/LocalServer.h"
#include "shell/G.h"
#include "shell/GameState.h"
#include "shell/Main.h"

#include <limits>

namespace zanderly::sandbox {
namespace {

/// A burst of messages costs one snapshot.
constexpr platform::Millis kShortestGap = 500;

} // namespace

void VillageKeeper::constructed() {
    Object::constructed();
    constexpr std::int32_t kFirst = std::numeric_limits<std::int32_t>::max();
    platform::loop().framePresent.add(this, &VillageKeeper::saveIfHeard);
    platform::loop().exiting.add(this, &VillageKeeper::save, kFirst);
    G::c2s->gameWillReload.add(this, &VillageKeeper::save, kFirst);
    // TODO(world): also save before a visit takes the village down, so that going home finds it as it was left
}

void VillageKeeper::saveIfHeard() {
    if (platform::clock().now() >= _nextSaveAt && _server.requestCount() != _savedAtRequest)
        save();
}

void VillageKeeper::save() {
    if (!G::main->isLoadingBarCompleted || G::stateMgr->isInVisitMode())
        return;
    _savedAtRequest = _server.requestCount();
    _nextSaveAt = platform::clock().now() + kShortestGap;
    // TODO(world): _server.saveVillage(json::encode(the snapshot of the player state))
}

} // namespace zanderly::sandbox
