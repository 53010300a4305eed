/*
 * Plays the inbox through PlayerServer: which messages wait for a player, how friend invitations
 * are sent and answered, and what a second server over the same folder still knows. The fixture
 * logs one device in, and its helpers turn replies into maps, lists and status words for the tests
 * to compare. A later logIn on the same PlayerServer changes the account that the helpers speak
 * for, so the order of the logins decides whose inbox is read. Expiry times and the wait between
 * invitations are measured against player.now, which the tests move by hand.
 */
#include "PlayerServer.h"

#include "base/Json.h"
#include "support/TemporaryFolder.h"

#include <gmock/gmock.h>

namespace zanderly {
namespace {

constexpr std::string_view kInbox = "inbox_message";

class InboxServer : public testing::Test {
protected:
    InboxServer() { EXPECT_TRUE(player.logIn("device")); }

    /// The waiting messages, by the name of their sender.
    std::map<std::string, Value> messages() {
        std::map<std::string, Value> found;
        // The reply is a list of pairs, and the messages are the second item of its first pair.
        const Value pairs =
            player.send(kInbox, "get_messages", Value::record({{"message_type", "all"}}))["get_messages"];
        // A later message from the same sender replaces an earlier one, so the map's size counts
        // senders.
        for (const Value message : pairs[0][1].items())
            found[message["sender_id"].textOr()] = message;
        return found;
    }

    std::vector<std::string> friends() {
        std::vector<std::string> ids;
        // Relations of another type or state are passed over, so an empty result means no friends,
        // not no relations.
        for (const Value relation : player.identity()["relations"].items())
            if (relation["type"] == "identity" && relation["state"] == "friend")
                ids.push_back(relation["id"].textOr());
        return ids;
    }

    // Encoded as text, so that one comparison covers the names, the counts and their order.
    static std::string counters(const Value& replies) { return json::encode(replies["message_counter"]); }

    std::string invite(const Value& data) {
        return player.status(kInbox, "send_friend_invite", data, "send_friend_invite");
    }

    // Declared before the player, because members are built in this order and the server is given
    // this folder's path; the folder also outlives the server.
    TemporaryFolder saves;
    PlayerServer player{saves.path()};
};

TEST_F(InboxServer, ANewPlayerFindsInvitationsAndAnswersOnlyThoseAddressedToThem) {
    const std::map<std::string, Value> waiting = messages();
    // The counts further down start from these five: hazel, juniper, basil, otto and wren.
    ASSERT_EQ(waiting.size(), 5u);
    EXPECT_LT(waiting.at("sample_juniper")["expires_timestamp"].toNumber(), player.now);
    const double brief = waiting.at("sample_basil")["expires_timestamp"].toNumber() - player.now;
    EXPECT_TRUE(brief > 0 && brief < 60) << "one runs out within a minute";
    EXPECT_EQ(waiting.at("sample_hazel")["message_type"], "invite_sent");
    EXPECT_EQ(waiting.at("sample_hazel")["receiver_id"], player.identity()["id"]);

    // One open invitation, one that has expired and one id that names no message: only the first
    // may come back as accepted.
    const Value accepted = player.send(
        kInbox, "accepted_messages",
        Value::record({{"messages_to_accept", Value::list({waiting.at("sample_hazel")["id"],
                                                           waiting.at("sample_juniper")["id"], "unknown"})}}));
    EXPECT_EQ(json::encode(accepted["accepted_message"]["accepted"]),
              json::encode(Value::list({waiting.at("sample_hazel")["id"]})));
    // Five messages less the accepted one and the expired one leave 3.
    EXPECT_EQ(counters(accepted), R"([["invite_sent",3],["invite_accepted",0],["invite_rejected",0]])");
    EXPECT_EQ(friends(), std::vector<std::string>{"sample_hazel"});

    const Value deleted =
        player.send(kInbox, "delete_messages",
                    Value::record({{"messages_to_delete", Value::list({waiting.at("sample_otto")["id"]})}}));
    // With sample_otto's gone too, sample_basil's and sample_wren's are the 2 left.
    EXPECT_EQ(counters(deleted), R"([["invite_sent",2],["invite_accepted",0],["invite_rejected",0]])");
    EXPECT_EQ(messages().count("sample_otto"), 0u);

    // Another player cannot answer what was sent to this one.
    const std::string wren = waiting.at("sample_wren")["id"].textOr();
    ASSERT_TRUE(player.logIn("other-device"));
    player.send(kInbox, "accepted_messages", Value::record({{"messages_to_accept", Value::list({wren})}}));
    player.send(kInbox, "delete_messages", Value::record({{"messages_to_delete", Value::list({wren})}}));
    EXPECT_TRUE(friends().empty());
    // Only the receiver's own inbox can show that the message outlived both requests, hence the
    // login back.
    ASSERT_TRUE(player.logIn("device"));
    EXPECT_EQ(messages().count("sample_wren"), 1u);
}

TEST_F(InboxServer, InvitationsKeepTheServersCoolDownAndSayWhyTheyFail) {
    const std::string own = player.identity()["id"].textOr();
    const std::string ownToken = player.identity()["tokens"][0].textOr();
    // None of these refusals may start the wait, or the invitation to sample_maple below would be
    // refused as well.
    EXPECT_EQ(invite(Value::record()), "no_receiver_specified");
    EXPECT_EQ(invite(Value::record({{"id", "nobody"}})), "no_receiver_specified");
    EXPECT_EQ(invite(Value::record({{"id", own}})), "reflection");
    EXPECT_EQ(invite(Value::record({{"token", ownToken}})), "reflection");
    EXPECT_EQ(invite(Value::record({{"token", "' OR 1=1 --"}})), "invalid_token");

    const Value answer = player.send(kInbox, "send_friend_invite", Value::record({{"id", "sample_maple"}}));
    EXPECT_EQ(answer["send_friend_invite"]["status"], "ok");
    // The expired invitation is not counted, so the five give 4. The sample player answers at
    // once, which adds the accepted one and the friend.
    EXPECT_EQ(counters(answer), R"([["invite_sent",4],["invite_accepted",1],["invite_rejected",0]])");
    EXPECT_EQ(friends(), std::vector<std::string>{"sample_maple"});
    EXPECT_EQ(player.identity()["properties"]["next_invitation"], player.now + 300);
    EXPECT_EQ(invite(Value::record({{"id", "sample_rowan"}})), "time_limit_exceeded");
    // At exactly next_invitation the server still refuses; with 301 seconds gone it accepts.
    player.now += 300;
    EXPECT_EQ(invite(Value::record({{"id", "sample_rowan"}})), "time_limit_exceeded");
    player.now += 1;
    EXPECT_EQ(invite(Value::record({{"id", "sample_rowan"}})), "ok");

    // A real player finds the invitation by code in their inbox, and accepting it makes both friends.
    ASSERT_TRUE(player.logIn("friend-device"));
    const std::string other = player.identity()["id"].textOr();
    // The clock has not moved since the other account's last invitation, and this one must still
    // go through.
    EXPECT_EQ(invite(Value::record({{"token", ownToken}})), "ok");
    ASSERT_TRUE(player.logIn("device"));
    // The map's at throws where that sender has no message, so a lost invitation ends the test
    // here.
    const Value invitation = messages().at(other);
    EXPECT_EQ(invitation["message_type"], "invite_sent");
    player.send(kInbox, "accepted_messages", Value::record({{"messages_to_accept", Value::list({invitation["id"]})}}));
    // Contains, not equality, since sample_maple is already a friend of this account.
    EXPECT_THAT(friends(), testing::Contains(other));
    ASSERT_TRUE(player.logIn("friend-device"));
    EXPECT_EQ(friends(), std::vector<std::string>{own});
    EXPECT_EQ(messages().at(own)["message_type"], "invite_accepted");
    EXPECT_EQ(invite(Value::record({{"token", "rowan123"}})), "ok") << "a sample player's code, to be typed";
}

TEST_F(InboxServer, ARestartKeepsTheAccountItsPropertiesFriendsAndCollectedTiers) {
    player.send(
        "vnode_identity", "set",
        Value::record({{"changes", Value::record({{"key", Value::list({"properties", "name"})}, {"value", "Ann"}})}}));
    player.send(kInbox, "send_friend_invite", Value::record({{"id", "sample_maple"}}));
    player.send("player", "collect_invitation_reward", Value::record({{"tier_id", "tier_1"}}));
    player.send("player", "collect_invitation_reward", Value::record({{"tier_id", "tier_1"}}));
    const Value suggested = player.send("player", "suggested_friends")["suggested_friends"];
    EXPECT_EQ(suggested["suggestions"].size(), 8u);
    EXPECT_FALSE(suggested["suggestions"].contains("sample_maple"));
    const std::string id = player.identity()["id"].textOr();

    // The second server opens the folder while the first still runs, so it can know only what was
    // written there.
    PlayerServer again(saves.path());
    ASSERT_TRUE(again.logIn("device"));
    const Value identity = again.identity();
    EXPECT_EQ(identity["id"], id);
    EXPECT_EQ(identity["properties"]["name"], "Ann");
    // One session from the fixture's login and one from the login on the second server.
    EXPECT_EQ(identity["properties"]["session_count"], 2);
    EXPECT_EQ(identity["relations"][0]["id"], "sample_maple");
    EXPECT_EQ(json::encode(identity["properties"]["suggested_friends"]), json::encode(suggested["suggestions"]));
    // Asked of the first server: the five first invitations and sample_maple's acceptance make
    // six.
    EXPECT_EQ(messages().size(), 6u) << "a second start sends no second welcome";
}

} // namespace
} // namespace zanderly
