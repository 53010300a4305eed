#include "PlayerServer.h"

#include "base/Json.h"
#include "support/TemporaryFolder.h"

#include <gmock/gmock.h>

namespace zanderly {
namespace {

// The game marks a tier collected in its state as it gives the reward, then tells the server. A kill before the next
// snapshot loses both: the tier is offered again at the next start, and a tier the snapshot holds stays collected.
TEST(InvitationsServer, ATierStaysCollectedAsTheSnapshotHoldsItAndIsOfferedAgainAfterAKillBeforeIt) {
    TemporaryFolder saves;
    auto player = std::make_unique<PlayerServer>(saves.path());
    const auto start = [&] {
        player.reset();
        player = std::make_unique<PlayerServer>(saves.path());
        EXPECT_TRUE(player->logIn("device"));
        return player->send("player", "get_state")["set_state"]["player_state"];
    };
    const auto collect = [&](const Value& state, const std::string& tier) {
        const Value tiers = state["properties"]["collected_invitation_tiers"];
        const Value list = tiers.isList() ? tiers.shallowCopy() : Value::list();
        list.push(tier);
        state["properties"].set("collected_invitation_tiers", list);
        player->send("player", "collect_invitation_reward", Value::record({{"tier_id", tier}}));
    };
    const auto collected = [](const Value& state) {
        return json::encode(state["properties"]["collected_invitation_tiers"]);
    };

    Value state = start();
    EXPECT_EQ(collected(state), "null");
    collect(state, "tier_3");
    player->server().saveVillage(json::encode(state));
    collect(state, "tier_5");
    player->send("player", "collect_invitation_reward", Value::record({{"tier_id", "tier_3"}}));

    state = start();
    EXPECT_EQ(collected(state), R"(["tier_3"])") << "a kill before the snapshot held tier_5";
    collect(state, "tier_5");
    player->server().saveVillage(json::encode(state));
    state = start();
    EXPECT_EQ(collected(state), R"(["tier_3","tier_5"])");
}

} // namespace
} // namespace zanderly
