#include "PlayerServer.h"

#include "base/Json.h"
#include "support/TemporaryFolder.h"

#include <gmock/gmock.h>

namespace zanderly {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

std::vector<std::string> friendsOf(PlayerServer& player) {
    std::vector<std::string> ids;
    for (const Value relation : player.identity()["relations"].items())
        if (relation["type"] == "identity" && relation["state"] == "friend")
            ids.push_back(relation["id"].textOr());
    return ids;
}

std::vector<std::string> noticesOf(PlayerServer& player) {
    std::vector<std::string> senders;
    const Value pairs = player.send("inbox_message", "get_messages",
                                    Value::record({{"message_type", "invite_accepted"}}))["get_messages"];
    for (const Value message : pairs[0][1].items())
        senders.push_back(message["sender_id"].textOr());
    return senders;
}

TEST(InvitationsServer, AGrownVillageStartsWithTwoFriendsWhoAcceptedItsInvitations) {
    TemporaryFolder saves;
    PlayerServer grown{saves.path() / "grown", "grown"};
    ASSERT_TRUE(grown.logIn("device"));
    EXPECT_THAT(friendsOf(grown), UnorderedElementsAre("sample_tobias", "sample_linus"));
    EXPECT_THAT(noticesOf(grown), UnorderedElementsAre("sample_tobias", "sample_linus"));
    ASSERT_TRUE(grown.logIn("device"));
    EXPECT_EQ(noticesOf(grown).size(), 2U) << "only a new player is welcomed";

    PlayerServer starter{saves.path() / "starter"};
    ASSERT_TRUE(starter.logIn("device"));
    EXPECT_THAT(friendsOf(starter), ElementsAre());
}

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
