/*
 * Drives the account server through PlayerServer as a client would: a device logs in, sends
 * commands and reads the status in a named part of the answer. Registering takes three commands
 * and a code read back from the mail in the save folder. Accounts live in that folder, so servers
 * opened on it, at once or in turn, see the same ones, and each AccountServer test has a folder of
 * its own. Some tests close the server and edit its database, to put in place addresses that
 * registering would not store in that form.
 */
#include "PlayerServer.h"

#include "base/Json.h"
#include "base/Text.h"
#include "sandbox/server/Accounts.h"
#include "sandbox/server/Database.h"
#include "sandbox/server/Mailbox.h"
#include "support/TemporaryFolder.h"

#include <gmock/gmock.h>

#include <chrono>
#include <fstream>
#include <thread>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

namespace zanderly {
namespace {

using testing::HasSubstr;
using testing::Not;

constexpr std::string_view kId = "vnode_identity";

class AccountServer : public testing::Test {
protected:
    /// Registers the device's guest account under the address, as the forms do.
    void registerAs(PlayerServer& player, const std::string& email, const std::string& password) {
        // A failed ASSERT in here ends this helper and not the test that called it. The device
        // must be logged in and its identity still without an address, or this first step gets
        // another answer.
        ASSERT_EQ(player.status(kId, "email_available", Value::record({{"email", email}}), "registration"),
                  "email_available");
        ASSERT_EQ(
            player.status(kId, "email_verify", Value::record({{"email", email}, {"type", "register"}}), "registration"),
            "registration_token_sent");
        // The code is read from the newest mail, which is the one the step before has sent, so no
        // other mail may come in between.
        ASSERT_EQ(player.status("player", "awarded_register", registration(email, password, player.lastToken()),
                                "registration"),
                  "register_successfull");
    }

    static Value registration(const std::string& email, const std::string& password, const std::string& token) {
        // The server gets what secretOf makes of the password. A bare password is refused, as the
        // test of secret_change shows.
        return Value::record({{"email", email}, {"secret", secretOf(password)}, {"token", token}});
    }

    static Value login(const std::string& email, const std::string& password) {
        return Value::record({{"email", email}, {"secret", secretOf(password)}});
    }

    /// Every byte that the server keeps, but for the mails it sends.
    std::string everythingKept() const {
        // Joins the files at any depth below the folder, so that a search finds a value wherever
        // it was stored. The mails are left out because the codes have to be readable there.
        std::string kept;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(saves.path()))
            if (entry.is_regular_file() && entry.path().parent_path().filename() != "mail") {
                std::ifstream file(entry.path(), std::ios::binary);
                kept.append(std::istreambuf_iterator<char>(file), {});
            }
        return kept;
    }

    // Outlives the servers made in a test, since fixture members are destroyed after the locals of
    // the test body.
    TemporaryFolder saves;
};

TEST_F(AccountServer, RegistersByTheMailedCodeAndLogsInElsewhereToTheSameVillages) {
    PlayerServer first(saves.path());
    ASSERT_TRUE(first.logIn("first-device"));
    // A guest has a village before registering anything; its id is followed through the logins
    // below.
    const std::string firstVillage = first.identity()["states"][0]["id"].textOr();
    ASSERT_EQ(first.status(kId, "email_available", Value::record({{"email", " Ann@Example.org"}}), "registration"),
              "email_available");
    // The answer carries the folded address, the form that the mail and the identity show further
    // down.
    EXPECT_EQ(
        first.send(kId, "email_available", Value::record({{"email", "Ann@Example.org"}}))["registration"]["email"],
        "ann@example.org");
    EXPECT_EQ(first.status(kId, "email_available", Value::record({{"email", "not an address"}}), "registration"),
              "email_unavailable");
    ASSERT_EQ(first.status(kId, "email_verify", Value::record({{"email", "ann@example.org"}, {"type", "register"}}),
                           "registration"),
              "registration_token_sent");
    ASSERT_EQ(first.mails().size(), 1u);
    const std::string token = first.lastToken();
    EXPECT_THAT(first.mails()[0], HasSubstr("To: ann@example.org"));
    // The @ of the address appears as %40, since it stands in the query of a link.
    EXPECT_THAT(first.mails()[0],
                HasSubstr("./play --open 'zedadezuzez://register?email=ann%40example.org&token=" + token + "'"));

    // Two misses: a wrong code of the right length, then the right code with another address.
    // Neither spends the code, which registers right after.
    EXPECT_EQ(first.status("player", "awarded_register", registration("ann@example.org", "hunter22", "aaaaaaaa"),
                           "registration"),
              "invalid_token");
    EXPECT_EQ(
        first.status("player", "awarded_register", registration("bob@example.org", "hunter22", token), "registration"),
        "invalid_token");
    EXPECT_EQ(
        first.status("player", "awarded_register", registration("ann@example.org", "hunter22", token), "registration"),
        "register_successfull");
    EXPECT_EQ(first.identity()["login"], "ann@example.org");
    // An identity that has an address cannot ask for a second one.
    EXPECT_EQ(first.status(kId, "email_available", Value::record({{"email", "cy@example.org"}}), "registration"),
              "already_registered");
    // Looks at the files while the server is still running: neither the code nor the secret may
    // stand there as it was sent.
    EXPECT_THAT(everythingKept(), Not(HasSubstr(token)));
    EXPECT_THAT(everythingKept(), Not(HasSubstr(secretOf("hunter22"))));

    // Opened on the same folder beside the first server. Its device starts as a separate guest
    // with a village of its own.
    PlayerServer second(saves.path());
    ASSERT_TRUE(second.logIn("second-device"));
    const std::string secondVillage = second.identity()["states"][0]["id"].textOr();
    EXPECT_EQ(second.status(kId, "email_available", Value::record({{"email", "ann@example.org"}}), "registration"),
              "email_unavailable");
    // A wrong password and an unknown address get the same answer.
    EXPECT_EQ(second.status(kId, "login_with", login("ann@example.org", "hunter2"), "login_with"), "invalid_secret");
    EXPECT_EQ(second.status(kId, "login_with", login("nobody@example.org", "hunter22"), "login_with"),
              "invalid_secret");
    const Value answer = second.send(kId, "login_with", login("Ann@example.org", "hunter22"))["login_with"];
    ASSERT_EQ(answer["status"], "login_successfull");
    EXPECT_EQ(answer["identity"]["login"], "ann@example.org");
    const Value states = answer["identity"]["states"];
    ASSERT_EQ(states.size(), 2u);
    // The guest's village comes along into the account and stands first, followed by the one the
    // account already had.
    EXPECT_EQ(states[0]["id"], secondVillage);
    EXPECT_EQ(states[1]["id"], firstVillage);
    EXPECT_EQ(states[1]["registration_device"], PlayerServer::kDeviceName) << "by the name the client gives";

    EXPECT_EQ(second.status(kId, "select_state", Value::record({{"state", "elsewhere"}}), "select_state"), "failure");
    // The choice shows at the next login, where the chosen village has moved to the front of the
    // list.
    EXPECT_EQ(second.status(kId, "select_state", Value::record({{"state", firstVillage}}), "select_state"), "success");
    ASSERT_TRUE(second.logIn("second-device"));
    EXPECT_EQ(second.identity()["states"][0]["id"], firstVillage);
    EXPECT_EQ(second.identity()["id"], first.identity()["id"]);

    PlayerServer restarted(saves.path());
    ASSERT_TRUE(restarted.logIn("second-device"));
    EXPECT_EQ(restarted.identity()["states"][0]["id"], firstVillage) << "the choice outlasts the server";
    PlayerServer onAnotherSample(saves.path(), "grown");
    ASSERT_TRUE(onAnotherSample.logIn("second-device"));
    EXPECT_NE(onAnotherSample.identity()["states"][0]["id"], firstVillage) << "another sample is played";
}

TEST_F(AccountServer, ACodeIsSpentOnceBoundToItsAddressAndPurposeAndDiesOfAgeOrMisses) {
    PlayerServer player(saves.path());
    ASSERT_TRUE(player.logIn("device"));
    const auto mailCode = [&](const std::string& email) {
        // The answer is not checked. When no new mail goes out, lastToken still gives the code of
        // the mail before, and the first comparison below relies on that.
        player.send(kId, "email_verify", Value::record({{"email", email}, {"type", "register"}}));
        return player.lastToken();
    };
    const auto tryCode = [&](const std::string& email, const std::string& token) {
        return player.status("player", "awarded_register", registration(email, "hunter22", token), "registration");
    };

    const std::string old = mailCode("a@example.org");
    EXPECT_EQ(mailCode("a@example.org"), old) << "the address gets no second mail so soon";
    // Moves the server's clock instead of waiting. 60 seconds are enough for another mail to the
    // same address, and the 25 hours further down are more than a code lives.
    player.now += 60;
    EXPECT_NE(mailCode("a@example.org"), old) << "a newer code takes the place of the first";
    EXPECT_EQ(tryCode("a@example.org", old), "invalid_token");

    const std::string aged = mailCode("b@example.org");
    player.now += 25 * 3600;
    EXPECT_EQ(tryCode("b@example.org", aged), "invalid_token");

    const std::string guessed = mailCode("c@example.org");
    // Padding to eight digits gives 00000000 to 00000004. After these five misses even the right
    // code is refused.
    for (int miss = 0; miss < 5; ++miss)
        EXPECT_EQ(tryCode("c@example.org", text::format("{:08}", miss)), "invalid_token");
    EXPECT_EQ(tryCode("c@example.org", guessed), "invalid_token");

    const std::string spent = mailCode("d@example.org");
    // None of the tries above succeeded, so the device is still a guest and can register here.
    EXPECT_EQ(tryCode("d@example.org", spent), "register_successfull");
    ASSERT_TRUE(player.logIn("another-device"));
    // The code is spent and the address taken, and the answer names the address:
    // email_already_registered instead of invalid_token.
    EXPECT_EQ(tryCode("d@example.org", spent), "email_already_registered");
    EXPECT_EQ(player.status(kId, "email_verify", Value::record({{"email", "d@example.org"}, {"type", "register"}}),
                            "registration"),
              "email_collision");
}

TEST_F(AccountServer, AResetCodeChangesThePasswordOfTheAddressItWasMailedTo) {
    PlayerServer player(saves.path());
    ASSERT_TRUE(player.logIn("device"));
    registerAs(player, "ann@example.org", "first-password");
    // Asks for the reset from a device outside the account, since the mailed code is what entitles
    // to it.
    ASSERT_TRUE(player.logIn("forgetful-device"));
    const auto reset = [&](const std::string& email, const std::string& token) {
        return player.status(
            kId, "secret_reset",
            Value::record({{"email", email}, {"secret", secretOf("second-password")}, {"token", token}}),
            "registration");
    };
    // There is no account under this address, so there is no password to reset.
    EXPECT_EQ(player.status(kId, "email_verify",
                            Value::record({{"email", "bob@example.org"}, {"type", "secret_reset"}}), "registration"),
              "verification_failed_no_login");
    ASSERT_EQ(player.status(kId, "email_verify",
                            Value::record({{"email", "ann@example.org"}, {"type", "secret_reset"}}), "registration"),
              "reset_token_sent");
    EXPECT_THAT(player.mails().back(), HasSubstr("zedadezuzez://secret_reset?email=ann%40example.org&token="));
    const std::string token = player.lastToken();
    // A wrong code and a wrong address each leave the mailed code usable. The first success spends
    // it, so the same request fails when repeated.
    EXPECT_EQ(reset("ann@example.org", "wrongcod"), "reset_token_invalid");
    EXPECT_EQ(reset("bob@example.org", token), "reset_token_invalid");
    EXPECT_EQ(reset("ann@example.org", token), "secret_reset_successful");
    EXPECT_EQ(reset("ann@example.org", token), "reset_token_invalid");

    EXPECT_EQ(player.status(kId, "login_with", login("ann@example.org", "first-password"), "login_with"),
              "invalid_secret");
    EXPECT_EQ(player.status(kId, "login_with", login("ann@example.org", "second-password"), "login_with"),
              "login_successfull");
}

TEST_F(AccountServer, APlayerChangesOnlyTheirOwnIdentityAndPassword) {
    PlayerServer player(saves.path());
    ASSERT_TRUE(player.logIn("other-device"));
    registerAs(player, "bob@example.org", "bobs-password");
    // Kept for later, when Bob's identity is looked up from Ann's device.
    const std::string bob = player.identity()["id"].textOr();
    ASSERT_TRUE(player.logIn("device"));
    registerAs(player, "ann@example.org", "anns-password");

    const auto set = [&](std::string_view key, const Value& value) {
        // Leaves the answer unread: a refused change is recognised further down by the earlier
        // value still standing.
        player.send(
            kId, "set",
            Value::record({{"changes", Value::record({{"key", Value::list({"properties", key})}, {"value", value}})}}));
    };
    set("name", "  Ann \"the\" Baker'); --  ");
    set("name", std::string(26, 'x'));
    set("name", "\x01");
    set("rate_us", Value::record({{"last_occurrence", 3}, {"occurence_interval", 2}, {"extra", 1}}));
    set("rate_us", Value::record({{"last_occurrence", -1}, {"occurence_interval", 2}}));
    set("session_count", 999);
    set("login", "bob@example.org");
    // Read once, after all seven changes. The name is still the first one, trimmed but with its
    // quotes and dashes intact, because 26 letters and a control character are refused. In rate_us
    // the unknown field is dropped, and the change with -1 leaves the earlier values alone.
    const Value properties = player.identity()["properties"];
    EXPECT_EQ(properties["name"], "Ann \"the\" Baker'); --");
    EXPECT_EQ(json::encode(properties["rate_us"]), R"({"last_occurrence":3,"occurence_interval":2})");
    // The counter does not take a value from the client, and a property called login does not
    // reach the address of the identity.
    EXPECT_EQ(properties["session_count"], 1);
    EXPECT_EQ(player.identity()["login"], "ann@example.org");

    // A well-formed secret with another player's address fails, and so does the right address with
    // a secret that secretOf did not make.
    EXPECT_EQ(player.status(kId, "secret_change", login("bob@example.org", "taken-over"), "registration"),
              "secret_change_failed");
    EXPECT_EQ(player.status(kId, "secret_change", Value::record({{"email", "ann@example.org"}, {"secret", "plain"}}),
                            "registration"),
              "secret_change_failed");
    // Success shows as an empty answer, not as a status.
    EXPECT_TRUE(player.send(kId, "secret_change", login("ann@example.org", "new-password")).empty());

    const Value others =
        player.send(kId, "identities",
                    Value::record({{"data", Value::list({bob, "' OR 1=1 --", "sample_hazel"})},
                                   {"properties", Value::list({"name", "avatar", "badge"})}}))["identities"]["data"];
    // There is one entry for each id asked, in the same order, with null for the id that nobody
    // has. Another player's identity comes without the address and the devices.
    ASSERT_EQ(others.size(), 3u);
    EXPECT_FALSE(others[0].has("login"));
    EXPECT_FALSE(others[0].has("devices"));
    EXPECT_EQ(json::encode(others[0]["aliases"]), json::encode(Value::list({bob})));
    EXPECT_TRUE(others[1].isNull());
    EXPECT_EQ(others[2]["properties"]["name"], "Hazel");
    EXPECT_EQ(others[2]["states"][0]["level"], 14);

    // Goes back to Bob's device to show that his password survived the refused change. Ann's new
    // password is then tried from a device the account has not seen.
    ASSERT_TRUE(player.logIn("other-device"));
    EXPECT_EQ(player.status(kId, "login_with", login("bob@example.org", "bobs-password"), "login_with"),
              "login_successfull");
    ASSERT_TRUE(player.logIn("third-device"));
    EXPECT_EQ(player.status(kId, "login_with", login("ann@example.org", "new-password"), "login_with"),
              "login_successfull");
    EXPECT_EQ(player.identity()["properties"]["name"], "Ann \"the\" Baker'); --");
}

TEST_F(AccountServer, ANetworkAccountLinksOnceAndAnotherPlayersAsksBeforeTheDeviceMoves) {
    const auto network = [](const std::string& id, const std::string& token, const Value& force = false) {
        return Value::record({{"id", id}, {"token", token}, {"force", force}});
    };
    PlayerServer player(saves.path());
    ASSERT_TRUE(player.logIn("device"));
    const std::string owner = player.identity()["id"].textOr();
    // The token is right for net-7 throughout, so the form of the id alone decides. A different
    // prefix, a half-matching one, a lost dash, an empty tail and a bare account name are refused
    // alike.
    for (const std::string unknown : {"XX-XX-net-7", "FB-XX-net-7", "FB-FB-", "FBFB-net-7", "net-7"})
        EXPECT_EQ(player.status(kId, "login_with", network(unknown, "token-of-net-7"), "login_with"), "unknown_social")
            << unknown;
    // Here the id has the right form, but the token belongs to another account.
    EXPECT_EQ(player.status(kId, "login_with", network("FB-FB-net-7", "token-of-net-8"), "login_with"),
              "invalid_login");
    EXPECT_EQ(player.status(kId, "login_with", network("FB-FB-net-4", "token-of-net-4"), "login_with"),
              "invalid_login");
    // Nobody holds the network account yet, so it is linked to the identity the device already
    // has.
    const Value linked = player.send(kId, "login_with", network("FB-FB-net-7", "token-of-net-7"))["login_with"];
    EXPECT_EQ(linked["status"], "login_successfull");
    EXPECT_EQ(linked["id"], "FB-FB-net-7");
    EXPECT_EQ(json::encode(linked["identity"]["sns"]), R"(["FB-FB-net-7"])");

    ASSERT_TRUE(player.logIn("other-device"));
    // The network account now belongs to the first device's identity. Nothing moves yet: the
    // answer hands out a token of its own, with which the player confirms.
    const Value collision = player.send(kId, "login_with", network("FB-FB-net-7", "token-of-net-7"))["login_with"];
    ASSERT_EQ(collision["status"], "login_collision");
    const std::string confirmation = collision["token"].textOr();
    EXPECT_NE(confirmation, "token-of-net-7");
    // Forcing takes that confirmation and not the network's token. This failed try leaves the
    // confirmation usable; the move after it spends it, so a repeat is refused.
    EXPECT_EQ(player.status(kId, "login_with", network("FB-FB-net-7", "token-of-net-7", true), "login_with"),
              "invalid_login");
    const Value moved = player.send(kId, "login_with", network("FB-FB-net-7", confirmation, true))["login_with"];
    EXPECT_EQ(moved["status"], "login_successfull");
    EXPECT_EQ(moved["identity"]["id"], owner);
    EXPECT_EQ(player.status(kId, "login_with", network("FB-FB-net-7", confirmation, true), "login_with"),
              "invalid_login");
    ASSERT_TRUE(player.logIn("other-device"));
    // A new login finds the device in the first identity, and its guest village has come along,
    // which makes 2.
    EXPECT_EQ(player.identity()["id"], owner);
    EXPECT_EQ(player.identity()["states"].size(), 2u);
}

TEST(Addresses, EveryWayOfWritingOneAddressFoldsToOneAndWhatShowsNothingIsRefused) {
    // An empty normal means that the address is refused. Letters fold by compatibility and case: a
    // fullwidth A becomes a, an e with a combining diaeresis becomes one letter, and a sharp s
    // becomes ss. Invisible characters are refused, and so are empty domain labels, also between
    // ideographic full stops. An xn-- label is decoded, so xn--bcher-kva and its Unicode spelling
    // are one domain; one that cannot be decoded stays as written.
    const struct {
        std::string_view written;
        std::optional<std::string_view> normal;
    } kCases[] = {
        {" Ann@Example.org ", "ann@example.org"},
        {"\uff21\uff4e\uff4e\uff20example.org", "ann@example.org"},
        {"zoe\u0308@example.org", "zo\u00eb@example.org"},
        {"ZO\u00cb@example.org", "zo\u00eb@example.org"},
        {"stra\u00dfe@example.org", "strasse@example.org"},
        {"ann@example.org.", std::nullopt},
        {"ann@.example.org", std::nullopt},
        {"ann@example..org", std::nullopt},
        {"an\u200bn@example.org", std::nullopt},
        {"ann\u00ad@example.org", std::nullopt},
        {"\u202eann@example.org", std::nullopt},
        {"ann@exam\u3000ple.org", std::nullopt},
        {"ann@example.org\u2060", std::nullopt},
        {"ann", std::nullopt},
        {"ann@example.org@example.org", std::nullopt},
        // The domain as internationalised names map it.
        {"ann@example\u3002org", "ann@example.org"},
        {"ann@example\uff0eorg", "ann@example.org"},
        {"ann@example\uff61org", "ann@example.org"},
        {"ann@xn--bcher-kva.de", "ann@b\u00fccher.de"},
        {"ann@XN--BCHER-KVA.de", "ann@b\u00fccher.de"},
        {"ann@B\u00dcCHER\u3002de", "ann@b\u00fccher.de"},
        {"ann@xn--mnchen-3ya.xn--bcher-kva.de", "ann@m\u00fcnchen.b\u00fccher.de"},
        {"ann@xn--bcher-kva\u3002\u3002de", std::nullopt},
        {"ann@xn--zz!.de", "ann@xn--zz!.de"},
    };
    for (const auto& [written, normal] : kCases)
        EXPECT_EQ(sandbox::Accounts::normalAddress(written), normal) << written;
}

// Each of these reads as "paypal@example.org" or as its domain, and would register beside it today.
TEST_F(AccountServer, AnAddressThatReadsAsARegisteredOneOrShowsABlankIsRefused) {
    PlayerServer owner(saves.path());
    ASSERT_TRUE(owner.logIn("owner-device"));
    registerAs(owner, "paypal@example.org", "owner-password");
    PlayerServer player(saves.path());
    ASSERT_TRUE(player.logIn("other-device"));
    // For email_verify the two refusals differ: email_collision means that the address counts as
    // taken, email_unavailable that it cannot be used at all. The command email_available answers
    // email_unavailable to both.
    const auto verify = [&player](const std::string& email) {
        return player.status(kId, "email_verify", Value::record({{"email", email}, {"type", "register"}}),
                             "registration");
    };
    const std::string_view kLookAlikes[] = {
        "p\u0430yp\u0430l@example.org",      // Cyrillic a
        "\u0440aypal@example.org",           // Cyrillic er
        "payp\u0430\u04cf@example.org",      // Cyrillic a and palochka
        "p\u03b1yp\u03b1l@example.org",      // Greek alpha
        "\u03c1\u03b1yp\u03b1l@example.org", // Greek rho and alpha
        "paypal@ex\u0430mple.org",           // Cyrillic a in the domain
        "paypa1@example.org",                // the digit one
        "paypal@exarnple.org",               // r and n for m
        "p\u0430ypal@xn--exmple-4nf.org",    // Cyrillic a, also in the domain in its encoded form
    };
    for (const std::string_view written : kLookAlikes) {
        const std::string email(written);
        EXPECT_EQ(player.status(kId, "email_available", Value::record({{"email", email}}), "registration"),
                  "email_unavailable")
            << email;
        EXPECT_EQ(verify(email), "email_collision") << email;
    }
    for (const std::string_view blank :
         {"ann\u2800@example.org", "\u3164ann@example.org", "ann\u115f@example.org", "ann@exam\uffa0ple.org"}) {
        const std::string email(blank);
        EXPECT_EQ(player.status(kId, "email_available", Value::record({{"email", email}}), "registration"),
                  "email_unavailable")
            << email;
        EXPECT_EQ(verify(email), "email_unavailable") << email;
    }
    EXPECT_EQ(player.mails().size(), 1u) << "only the owner's";
    // A Unicode domain and its encoded form are one address, whichever registered first.
    registerAs(player, "ann@b\u00fccher.de", "ann-password");
    PlayerServer phone(saves.path());
    ASSERT_TRUE(phone.logIn("phone"));
    EXPECT_EQ(phone.status(kId, "email_verify",
                           Value::record({{"email", "ann@xn--bcher-kva.de"}, {"type", "register"}}), "registration"),
              "email_collision");
    EXPECT_EQ(phone.status(kId, "login_with", login("ann@xn--bcher-kva.de", "ann-password"), "login_with"),
              "login_successfull");
}

TEST_F(AccountServer, AnAddressRegisteredBeforeDomainsWereMappedOrBlanksRefusedStillLogsIn) {
    {
        // The block closes this server before the database is opened directly.
        PlayerServer player(saves.path());
        ASSERT_TRUE(player.logIn("device"));
        registerAs(player, "ann@example.org", "ann-password");
        ASSERT_TRUE(player.logIn("blank-device"));
        registerAs(player, "bob@example.org", "bob-password");
    }
    {
        // As an older server kept them: the domain in its encoded form, and a braille blank.
        sandbox::Database db(sandbox::Accounts::databaseFile(saves.path()), sandbox::Accounts::schema());
        // Finds the row by the folded address, the form in which registering stored it.
        db.execute("UPDATE accounts SET login = ? WHERE login = 'ann@example.org'",
                   {std::string("ann@xn--bcher-kva.de")});
        db.execute("UPDATE accounts SET login = ? WHERE login = 'bob@example.org'",
                   {std::string("bob\u2800@example.org")});
    }
    PlayerServer player(saves.path());
    ASSERT_TRUE(player.logIn("new-device"));
    // Reaches the row by a third spelling, a Unicode domain with an ideographic full stop. The
    // identity then shows the mapped address and not the encoded one written into the table.
    EXPECT_EQ(player.status(kId, "login_with", login("ann@b\u00fccher\u3002de", "ann-password"), "login_with"),
              "login_successfull");
    EXPECT_EQ(player.identity()["login"], "ann@b\u00fccher.de");
    ASSERT_TRUE(player.logIn("another-device"));
    // Registering refuses this blank, but a login must still match the row that has it, or the
    // player could no longer reach the account.
    EXPECT_EQ(player.status(kId, "login_with", login("bob\u2800@example.org", "bob-password"), "login_with"),
              "login_successfull");
}

// However often codes are mailed, the folder keeps the newest few, and the latest is found as the latest.
TEST_F(AccountServer, TheMailFolderKeepsTheNewestMails) {
    const std::filesystem::path mail = saves.path() / "mail";
    std::filesystem::create_directories(mail);
    // Four digits keep the names in order up to 1000. Each stream is a temporary that closes at
    // the end of its statement, so the files are complete before the server starts.
    for (int number = 1; number <= 1000; ++number)
        std::ofstream(mail / text::format("{:04}-register.txt", number)) << "token=old" << number;
    PlayerServer player(saves.path());
    // The old mails go while the server answers; only a safeguard against a hang bounds the wait.
    const auto tidied = [&mail] {
        std::size_t count = 0;
        for (const auto& entry : std::filesystem::directory_iterator(mail)) {
            ++count;
            // A dash at index 8 follows a number of eight digits. In 0001-register.txt it stands
            // at index 4, so the wait goes on while a name of the old form is left.
            if (entry.path().filename().string().find('-') != 8)
                return false;
        }
        return count <= sandbox::Mailbox::kKept;
    };
    // Polls until the folder is tidy. The assertion after the loop tells that apart from running
    // out of time.
    for (const auto end = std::chrono::steady_clock::now() + std::chrono::minutes(5);
         !tidied() && std::chrono::steady_clock::now() < end;)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    ASSERT_TRUE(tidied());
    ASSERT_TRUE(player.logIn("device"));
    registerAs(player, "ann@example.org", "ann-password");
    const std::vector<std::string> mails = player.mails();
    // The limit must hold after one more mail has been added to a folder that was already tidied.
    EXPECT_LE(mails.size(), sandbox::Mailbox::kKept);
    ASSERT_FALSE(mails.empty());
    // The last of the old mails survives and stands directly before the new one, so numbering has
    // to go on after the old numbers and not start again.
    EXPECT_EQ(mails.end()[-2], "token=old1000");
    EXPECT_THAT(mails.back(), HasSubstr("registration code"));
    EXPECT_EQ(player.lastToken().size(), 8u);
}

TEST_F(AccountServer, AnAddressRegisteredBeforeAddressesWereFoldedStillLogsIn) {
    {
        PlayerServer player(saves.path());
        ASSERT_TRUE(player.logIn("device"));
        registerAs(player, "ann@example.org", "ann-password");
    }
    {
        // As an older server kept what was typed in fullwidth letters: only lower-cased.
        sandbox::Database db(sandbox::Accounts::databaseFile(saves.path()), sandbox::Accounts::schema());
        // Puts the name in fullwidth letters, which registering would have folded to plain ones.
        db.execute("UPDATE accounts SET login = ? WHERE login = 'ann@example.org'",
                   {std::string("\uff41\uff4e\uff4e@example.org")});
    }
    PlayerServer player(saves.path());
    ASSERT_TRUE(player.logIn("new-device"));
    EXPECT_EQ(player.status(kId, "login_with", login("\uff21NN@example.org", "ann-password"), "login_with"),
              "login_successfull");
    EXPECT_EQ(player.identity()["login"], "ann@example.org");
}

TEST_F(AccountServer, AKillInTheMiddleOfARegistrationLosesNothingCommitted) {
    // The server is made inside the child and not before the fork: a fork copies only the calling
    // thread, and the process that checks the result must outlive the kill.
    const pid_t child = ::fork();
    if (child == 0) {
        PlayerServer player(saves.path());
        player.logIn("kept-device");
        // A check that fails in the child does not reach the parent's results. The login at the
        // end of the test shows there whether this registration was kept.
        registerAs(player, "kept@example.org", "kept-password");
        player.logIn("lost-device");
        player.send(kId, "email_verify", Value::record({{"email", "lost@example.org"}, {"type", "register"}}));
        // Set after the first registration is through, so the crash hits the second
        // awarded_register.
        player.server().interfere({.target = "awarded_register", .crash = true});
        // Should not return. If it does, _exit ends the child without running destructors, so the
        // shared folder is not removed, and the parent sees a normal exit where it expects
        // SIGKILL.
        player.send("player", "awarded_register",
                    registration("lost@example.org", "lost-password", player.lastToken()));
        ::_exit(0);
    }
    // The child has to be gone before its database is opened here.
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << status;

    {
        // Checks the file before a server starts on it and writes to it.
        sandbox::Database db(sandbox::Accounts::databaseFile(saves.path()), sandbox::Accounts::schema());
        EXPECT_EQ(db.integrityCheck(), "ok");
    }
    PlayerServer player(saves.path());
    ASSERT_TRUE(player.logIn("lost-device"));
    // The device's login came before the kill and is kept, but its identity is still a guest
    // without an address.
    EXPECT_FALSE(player.identity().has("login"));
    EXPECT_EQ(player.status(kId, "login_with", login("lost@example.org", "lost-password"), "login_with"),
              "invalid_secret");
    // Takes the code from the mail sent before the kill. It still works, so spending it was undone
    // together with the rest of the registration.
    EXPECT_EQ(player.status("player", "awarded_register",
                            registration("lost@example.org", "lost-password", player.lastToken()), "registration"),
              "register_successfull");
    ASSERT_TRUE(player.logIn("new-device"));
    EXPECT_EQ(player.status(kId, "login_with", login("kept@example.org", "kept-password"), "login_with"),
              "login_successfull");
}

} // namespace
} // namespace zanderly
