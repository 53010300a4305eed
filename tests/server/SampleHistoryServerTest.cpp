/*
 * Checks what a player finds at the first start of a "grown" village as against the default one:
 * friends, accepted invitations and the first day of the calendar. The helpers send ordinary
 * requests through a PlayerServer and reduce the replies to ids, days or a step, so that the tests
 * compare plain values. Both tests keep their two servers in separate folders below one temporary
 * folder, and log in before they ask for anything.
 */
#include "PlayerServer.h"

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
    // The reply is a list of pairs; the messages are the second element of the first pair.
    const Value pairs = player.send("inbox_message", "get_messages",
                                    Value::record({{"message_type", "invite_accepted"}}))["get_messages"];
    for (const Value message : pairs[0][1].items())
        senders.push_back(message["sender_id"].textOr());
    return senders;
}

/// The days of the calendar that wait in the state that the player is sent.
std::vector<std::string> waitingDays(PlayerServer& player) {
    std::vector<std::string> days;
    const Value state = player.send("player", "get_state")["set_state"]["player_state"];
    // The days are the names of the child nodes, so a day counts as waiting by being there; what
    // its node holds is not looked at.
    for (const auto [day, node] :
         state["alerts"]["children"]["profile"]["children"]["daily_rewards"]["children"].fields())
        days.emplace_back(day.text());
    return days;
}

/// The steps of the calendar reached, as an update of the day gives them.
std::int32_t stepsReached(PlayerServer& player) {
    // The request is itself the day's update, so a call can move the calendar on once the clock
    // has passed into another day.
    const Value replies = player.send("daily_rewards", "daily_rewards_update", Value::record({{"timezone_offset", 0}}));
    return replies["daily_rewards_update"]["daily_rewards"]["current_step"].toInt32();
}

TEST(SampleHistoryServer, AGrownVillageStartsWithTwoFriendsWhoAcceptedItsInvitations) {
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

TEST(SampleHistoryServer, AGrownVillageFindsTheCalendarsFirstDayWaitingAtItsFirstStart) {
    TemporaryFolder saves;
    PlayerServer grown{saves.path() / "grown", "grown"};
    ASSERT_TRUE(grown.logIn("device"));
    EXPECT_EQ(waitingDays(grown), std::vector<std::string>{"1"}) << "in the first state";
    EXPECT_EQ(stepsReached(grown), 1);
    grown.now += 3600;
    EXPECT_EQ(stepsReached(grown), 1) << "the second day is the next";
    // With the hour added before, the clock stands 90,000 seconds after the first update, more
    // than one day, and the step rises by one.
    grown.now += 86'400;
    EXPECT_EQ(stepsReached(grown), 2);
    ASSERT_TRUE(grown.logIn("device"));
    EXPECT_EQ(stepsReached(grown), 2) << "only a new player is welcomed";

    PlayerServer starter{saves.path() / "starter"};
    ASSERT_TRUE(starter.logIn("device"));
    EXPECT_TRUE(waitingDays(starter).empty());
    EXPECT_EQ(stepsReached(starter), 0) << "a new player's first day is tomorrow";
}

} // namespace
} // namespace zanderly
