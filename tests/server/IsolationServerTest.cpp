/*
 * Checks that one account can neither read nor change what the server keeps for another. SetUp
 * fills the owner's account, gathers its ids and codes, and records a view of it as text. The
 * first test sends those ids from a second account, searches each answer for the owner's secrets,
 * then logs in as the owner again and compares the view. The second test holds refusals for a
 * known address against those for an unknown one. A single PlayerServer serves all the accounts,
 * so the latest successful logIn decides for whom the next messages speak.
 */
#include "PlayerServer.h"

#include "base/Crypto.h"
#include "base/Json.h"
#include "sandbox/store/StoreKeys.h"
#include "support/PlatformTest.h"
#include "support/TemporaryFolder.h"

#include <gmock/gmock.h>

namespace zanderly {
namespace {

using testing::HasSubstr;
using testing::Not;

constexpr std::string_view kId = "vnode_identity";
constexpr std::string_view kInbox = "inbox_message";
constexpr std::string_view kOwnerDevice = "owners-device";
constexpr std::string_view kAddress = "owner@example.org";
constexpr std::string_view kPassword = "owners-password";
// Linked to the owner in SetUp with the token that belongs to it; the same id with another token
// must give invalid_login.
constexpr std::string_view kNetworkId = "FB-FB-net-7";

// The message carries what secretOf makes of the password, not the password itself, so secrets()
// looks for that form.
Value login(std::string_view email, std::string_view password) {
    return Value::record({{"email", email}, {"secret", secretOf(password)}});
}

Value ids(const std::vector<std::string>& each) {
    return Value::listOf(each);
}

/// One player, the owner, with something of every kind that the server keeps by id, and another, the intruder, who
/// asks for it by those ids. The platform is up, since the store's key goes to the client sealed with the application's
/// id.
class Isolation : public PlatformTest {
protected:
    void SetUp() override {
        // The invitation below needs the id of an existing account, so this one is made first. The
        // owner's login follows, and the rest of SetUp speaks for the owner.
        ASSERT_TRUE(player.logIn("befriended-device"));
        befriended = player.identity()["id"].textOr();
        ASSERT_TRUE(player.logIn(std::string(kOwnerDevice)));
        registerOwner();
        const Value identity = player.identity();
        owner = identity["id"].textOr();
        ownerVillage = identity["states"][0]["id"].textOr();
        invitationCode = identity["tokens"][0].textOr();
        ASSERT_EQ(player.status(kId, "login_with",
                                Value::record({{"id", kNetworkId}, {"token", "token-of-net-7"}, {"force", false}}),
                                "login_with"),
                  "login_successfull");
        player.send(kId, "set",
                    Value::record({{"changes", Value::record({{"key", Value::list({"properties", "name"})},
                                                              {"value", "Owner"}})}}));
        ASSERT_EQ(
            player.status(kInbox, "send_friend_invite", Value::record({{"id", befriended}}), "send_friend_invite"),
            "ok");
        // One invitation is accepted, so that the owner has a friend whom the public record must
        // hide. The ids of the others are kept, since they still wait and can be tried from the
        // second account.
        std::string accepted;
        for (const Value message : waitingMessages().items()) {
            if (message["sender_id"] == "sample_hazel")
                accepted = message["id"].textOr();
            else
                messages.push_back(message["id"].textOr());
        }
        // With fewer messages, the cases that accept and delete them would have little or nothing
        // to try.
        ASSERT_GE(messages.size(), 2u) << "the sample players' invitations and the owner's own";
        ASSERT_EQ(player
                      .send(kInbox, "accepted_messages",
                            Value::record({{"messages_to_accept", ids({accepted})}}))["accepted_message"]["accepted"]
                      .size(),
                  1u);
        player.send("tutorial", "complete_step", Value::record({{"chain_id", "intro"}, {"step_num", 3}}));
        player.send("player", "collect_invitation_reward", Value::record({{"tier_id", "tier_3"}}));
        receipt = receiptFor("gems_small", kOwnerDevice);
        // Taken last, after every change to the owner's account, because the first test expects
        // exactly this text again.
        ownersView = view();
    }

    void registerOwner() {
        ASSERT_EQ(player.status(kId, "email_verify", Value::record({{"email", kAddress}, {"type", "register"}}),
                                "registration"),
                  "registration_token_sent");
        // Registration has two steps: the first has a token sent, and this one must hand that same
        // token back with the address and the secret.
        ASSERT_EQ(
            player.status(
                "player", "awarded_register",
                Value::record({{"email", kAddress}, {"secret", secretOf(kPassword)}, {"token", player.lastToken()}}),
                "registration"),
            "register_successfull");
    }

    // The first pair of the reply holds the messages as its second item.
    Value waitingMessages() {
        return player.send(kInbox, "get_messages", Value::record({{"message_type", "all"}}))["get_messages"][0][1];
    }

    /// Everything that the logged-in player can learn of their own account, but for the count of their sessions.
    std::string view() {
        const Value identity = player.identity();
        // The count grows with each login, and the first test logs the owner in once more before
        // it compares. The erase reaches the identity encoded below, since identity["properties"]
        // refers to the same record.
        identity["properties"].erase("session_count");
        return json::encode(Value::list({identity, waitingMessages(), player.server().village()}));
    }

    /// A receipt sealed as the store seals one.
    std::string receiptFor(std::string_view product, std::string_view device) const {
        // The purchase is encoded first and travels as a string inside the receipt, so the
        // signature covers exactly the bytes that the server reads. It names the device that paid,
        // so a receipt made for the owner's device must fail for another player.
        const std::string purchase =
            json::encode(Value::record({{"product", product}, {"order", "0a1b2c3d"}, {"player", device}}));
        const Value sealed =
            Value::record({{"purchase", purchase}, {"signature", crypto::toBase64(keys.sign(purchase))}});
        return crypto::toBase64(asBytes(json::encode(sealed)));
    }

    /// What none of the intruder's answers may hold.
    std::vector<std::string> secrets() const {
        // The owner's name is left out, because the public record gives it to anyone who asks. The
        // secret stands here in the form in which it is sent.
        std::vector<std::string> all = {std::string(kOwnerDevice), std::string(kAddress), secretOf(kPassword),
                                        invitationCode, std::string(kNetworkId)};
        all.insert(all.end(), messages.begin(), messages.end());
        return all;
    }

    // Keys and folder come before the player, whose initializer uses both; members are built in
    // the order of their declaration.
    const sandbox::StoreKeys keys;
    const TemporaryFolder saves;
    PlayerServer player{saves.path(), "starter", keys.publicKey()};
    std::string befriended;
    std::string owner;
    std::string ownerVillage;
    std::string invitationCode;
    std::string receipt;
    /// The owner's messages that still wait: the sample players' invitations and the one that the owner sent.
    std::vector<std::string> messages;
    std::string ownersView;
};

// A clean answer is not enough, since a request could still change something without saying so.
// That is why the test ends with the owner's view and a login with the owner's password.
TEST_F(Isolation, AnotherAccountsIdsGetNothingOfItsAndChangeNothingOfIts) {
    ASSERT_TRUE(player.logIn("intruders-device"));
    // Many cases send the owner's ids, address or receipt. Others name nothing of the owner's and
    // look for leaks in ordinary answers. Step 9 and tier_5 differ from the owner's step 3 and
    // tier_3, so a write to the wrong account could not pass for what was already there.
    const struct {
        std::string_view what;
        std::string_view type;
        std::string_view action;
        Value data;
        /// The answer's action and its status word, if the server answers with one; the refusal where it is one.
        std::string_view reply = {};
        // Empty means not compared: the receipt's case names the refusal payment_failed as its
        // reply and gives no status.
        std::string_view status = {};
    } cases[] = {
        {"the owner's public identity", kId, "identities",
         Value::record({{"data", ids({owner})}, {"properties", Value()}})},
        {"the owner by their device", kId, "identities", Value::record({{"data", ids({std::string(kOwnerDevice)})}})},
        {"the inbox", kInbox, "get_messages", Value::record({{"message_type", "all"}})},
        {"accepting the owner's invitations", kInbox, "accepted_messages",
         Value::record({{"messages_to_accept", ids(messages)}}), "accepted_message", "ok"},
        {"deleting the owner's messages", kInbox, "delete_messages",
         Value::record({{"messages_to_delete", ids(messages)}}), "delete_messages", "ok"},
        {"playing the owner's village", kId, "select_state", Value::record({{"state", ownerVillage}}), "select_state",
         "failure"},
        {"the owner's password", kId, "secret_change", login(kAddress, "taken-over"), "registration",
         "secret_change_failed_no_login"},
        {"resetting the owner's password by a guess", kId, "secret_reset",
         Value::record({{"email", kAddress}, {"secret", secretOf("taken-over")}, {"token", "00000000"}}),
         "registration", "reset_token_invalid"},
        {"logging in as the owner", kId, "login_with", login(kAddress, "a-guess"), "login_with", "invalid_secret"},
        {"the owner's network account", kId, "login_with",
         Value::record({{"id", kNetworkId}, {"token", "a-guess"}, {"force", false}}), "login_with", "invalid_login"},
        {"taking the owner's network account over", kId, "login_with",
         Value::record({{"id", kNetworkId}, {"token", "a-guess"}, {"force", true}}), "login_with", "invalid_login"},
        {"the owner's receipt", "vnode_payments", "purchased",
         Value::record({{"item_table", "iap_shop_objects"},
                        {"item_id", "gems_small_pack"},
                        {"store", "GooglePlay"},
                        {"receipt", receipt}}),
         "payment_failed"},
        {"friends to suggest", "player", "suggested_friends", Value::record()},
        {"a tutorial step", "tutorial", "complete_step", Value::record({{"chain_id", "intro"}, {"step_num", 9}})},
        {"an invitation reward", "player", "collect_invitation_reward", Value::record({{"tier_id", "tier_5"}})},
        {"the daily rewards", "daily_rewards", "daily_rewards_update", Value::record({{"timezone_offset", 0}})},
        {"the rankings", "ranking", "get_info", Value::record({{"ranking_type", "current"}})},
        {"a visit to the owner", "player", "visit", Value::record({{"id", owner}})},
        {"deleting the village", "player", "change_state", Value::record({{"state", Value(nullptr)}})},
        {"its own identity", kId, "get", Value::record()},
    };
    // The cases run in order within one login, so what an earlier one does to the second account
    // stays for the later ones.
    for (const auto& each : cases) {
        const Value replies = player.send(each.type, each.action, each.data);
        const std::string answer = json::encode(replies);
        // The message ids are among the secrets, so an "ok" to accepting or deleting them passes
        // only if the answer repeats none of those ids.
        for (const std::string& secret : secrets())
            EXPECT_THAT(answer, Not(HasSubstr(secret))) << each.what;
        // Without this, a missing reply would show up only as a wrong status, or not at all where
        // the case gives none.
        if (!each.reply.empty()) {
            EXPECT_TRUE(replies[each.reply].isRecord()) << each.what << ": " << answer;
        }
        if (!each.status.empty()) {
            EXPECT_EQ(replies[each.reply]["status"], each.status) << each.what;
        }
    }

    const Value publicRecord = player.send(kId, "identities", Value::record({{"data", ids({owner})}}))["identities"];
    // The owner has had an invitation accepted, so the empty list shows that relations are
    // withheld from others.
    EXPECT_EQ(json::encode(publicRecord["data"][0]["relations"]), "[]");
    // The whole record is compared, so any further property that became public would fail here.
    EXPECT_EQ(json::encode(publicRecord["data"][0]["properties"]), R"({"name":"Owner"})");

    ASSERT_TRUE(player.logIn(std::string(kOwnerDevice)));
    EXPECT_EQ(view(), ownersView);
    // A device that the owner never used has only the address and password to go by, so this login
    // shows that neither the change nor the reset of the password took effect.
    ASSERT_TRUE(player.logIn("a-new-device"));
    EXPECT_EQ(player.status(kId, "login_with", login(kAddress, kPassword), "login_with"), "login_successfull");
}

TEST_F(Isolation, AWrongPasswordOrCodeGivesTheSameRefusalAsAnAddressThatNobodyHas) {
    ASSERT_TRUE(player.logIn("intruders-device"));
    // Encodes the whole reply, so that a difference in any field, not just in the status word,
    // tells the two addresses apart.
    const auto answer = [&](std::string_view action, const Value& data) {
        return json::encode(player.send(kId, action, data));
    };
    constexpr std::string_view unknown = "nobody@example.org";
    EXPECT_EQ(answer("login_with", login(kAddress, "a-guess")), answer("login_with", login(unknown, "a-guess")));
    const auto reset = [](std::string_view email, std::string_view secret) {
        return Value::record({{"email", email}, {"secret", secret}, {"token", "00000000"}});
    };
    const std::string secret = secretOf("taken-over");
    EXPECT_EQ(answer("secret_reset", reset(kAddress, secret)), answer("secret_reset", reset(unknown, secret)));
    // "plain" is not a result of secretOf; a secret of the wrong form must not show which address
    // is known either.
    EXPECT_EQ(answer("secret_reset", reset(kAddress, "plain")), answer("secret_reset", reset(unknown, "plain")));
    // Here the device is known and the secret is wrong, so the login itself must fail.
    EXPECT_FALSE(player.logIn(std::string(kOwnerDevice), "a-guess")) << "a known device with another secret";
}

} // namespace
} // namespace zanderly
