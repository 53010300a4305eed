#include "shell/GameState.h"
#include "support/Journey.h"
#include "ui/hud/SmallElements.h"
#include "ui/widgets/players/IdentityAvatar.h"
#include "ui/widgets/players/IdentityName.h"
#include "world/village/VisitManager.h"

namespace zanderly {
namespace {

using FriendAvatarJourney = Journey;

/// Whether the host's picture and name stand in the top right corner.
bool showsHost() {
    return !screen::all<ui::IdentityAvatar>().empty() && !screen::all<ui::IdentityName>().empty();
}

TEST_F(FriendAvatarJourney, AVisitShowsItsHostAndTheWayHomeHidesThem) {
    start("grown");
    EXPECT_FALSE(showsHost());
    // The friends' screens, which lead there by touch, are not built yet.
    G::visitMgr->visit("neighbour");
    playUntil([] { return G::stateMgr->isInVisitMode(); });
    wait(2s);
    EXPECT_TRUE(showsHost());

    tap(screen::all<ui::HudGoHome>().at(0)->getChildAt(0));
    playUntil([] { return G::stateMgr->isInNormalMode(); });
    wait(2s);
    EXPECT_FALSE(showsHost());
}

} // namespace
} // namespace zanderly
