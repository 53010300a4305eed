#include "sandbox/server/LocalServer.h"
#include "shell/GameState.h"
#include "support/Journey.h"
#include "ui/hud/SmallElements.h"
#include "ui/social/InviteTrigger.h"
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

TEST_F(FriendAvatarJourney, AVisitedPlayerCanBeInvitedFromThePortraitAndAFriendCannot) {
    start("grown");
    // The friends' screens, which lead there by touch, are not built yet.
    G::visitMgr->visit("sample_maple");
    playUntil([] { return G::stateMgr->isInVisitMode(); });
    wait(2s);
    const auto invite = screen::all<ui::InviteTrigger>();
    ASSERT_EQ(invite.size(), 1U);
    tap(invite[0]);
    wait(2s);
    ASSERT_EQ(server().heard("send_friend_invite").size(), 1U);
    EXPECT_EQ(server().last("send_friend_invite")["id"], "sample_maple");
    EXPECT_FALSE(invite[0]->mouseEnabled()) << "the cool-down after an invitation from a card";

    tap(screen::all<ui::HudGoHome>().at(0)->getChildAt(0));
    playUntil([] { return G::stateMgr->isInNormalMode(); });
    G::visitMgr->visit("friend_linda");
    playUntil([] { return G::stateMgr->isInVisitMode(); });
    wait(2s);
    EXPECT_TRUE(showsHost());
    EXPECT_TRUE(screen::all<ui::InviteTrigger>().empty()) << "a default friend";
}

} // namespace
} // namespace zanderly
