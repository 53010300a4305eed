#include "PlayerServer.h"

#include "base/Json.h"
#include "support/TemporaryFolder.h"

#include <gmock/gmock.h>

namespace zanderly {
namespace {

TEST(InvitationsServer, ACollectedTierStaysCollectedInTheStateOnce) {
    TemporaryFolder saves;
    PlayerServer player{saves.path()};
    ASSERT_TRUE(player.logIn("device"));
    const auto collected = [&] {
        return json::encode(player.send(
            "player", "get_state")["set_state"]["player_state"]["properties"]["collected_invitation_tiers"]);
    };
    EXPECT_EQ(collected(), "null");
    player.send("player", "collect_invitation_reward", Value::record({{"tier_id", "tier_3"}}));
    player.send("player", "collect_invitation_reward", Value::record({{"tier_id", "tier_3"}}));
    player.send("player", "collect_invitation_reward", Value::record({{"tier_id", "tier_5"}}));
    EXPECT_EQ(collected(), R"(["tier_3","tier_5"])");
}

} // namespace
} // namespace zanderly
