/*
 * Sends a server the requests of an intruder and checks that they are refused, leave the stored
 * rows alone and do not keep the player out. A Village sets up one server with a registered owner
 * and four devices. The rows of kAttacks run through one parameterised test, which queries the
 * database before and after the request; the SessionDefence tests follow longer courses of events
 * to their end. The server takes its time from Village::now, so a test ends a wait by adding
 * seconds to it rather than by sleeping.
 */
#include "PlayerServer.h"

#include "base/Json.h"
#include "base/Text.h"
#include "sandbox/server/Accounts.h"
#include "sandbox/server/Database.h"
#include "sandbox/server/Guesses.h"
#include "support/TemporaryFolder.h"
#include "support/TestGame.h"

#include <gmock/gmock.h>

#include <map>
#include <regex>

namespace zanderly {
namespace {

constexpr std::string_view kId = "vnode_identity";
constexpr std::string_view kOwner = "owner@example.org";
constexpr std::string_view kPassword = "owners-password";
constexpr std::string_view kNetworkId = "FB-FB-net-7";
constexpr std::string_view kNetworkToken = "token-of-net-7";
// A figure that marks the player's village: a reply that shows it was read from the state that
// Village saved for the phone.
constexpr double kPlayersGold = 4321;

/// One program that speaks to the server as a client does, with a session of its own.
struct Device {
    // Village::logIn derives the device's secret from this id, so two Device values with the same
    // id are one device to the server.
    std::string id;
    // Empty until Village::logIn fills it; a later login replaces it.
    std::string session{};
};

/// A server with a registered player, who plays on a phone and has logged in on a tablet with the password, linked a
/// network account and saved a village with some gold; and the devices of an intruder and of the player's new phone,
/// which have each logged in as guests.
class Village {
public:
    // The order matters: the phone needs a session before it can register, and the address needs
    // its password before the tablet can log in with it. The intruder and the new phone come last
    // and stay guests, so a test that wants them in the owner's account must take them there
    // itself.
    Village() {
        logIn(phone);
        registerOwner();
        send(phone, kId, "login_with", Value::record({{"id", kNetworkId}, {"token", kNetworkToken}, {"force", false}}));
        // The state is saved as a whole, so it is fetched first and changed in one property before
        // it goes back.
        Value state = getState(phone);
        state["properties"].set("gold", kPlayersGold);
        server.saveVillage(phone.session, json::encode(state));
        logIn(tablet);
        EXPECT_EQ(status(tablet, kId, "login_with", login(kPassword), "login_with"), "login_successfull");
        logIn(intruder);
        logIn(newPhone);
    }

    // False both for an HTTP status other than 200 and for a first message other than
    // session_inited. After a refusal by status the device keeps the session it had.
    bool logIn(Device& device) {
        const Value message = Value::record(
            {{"action", "login"}, {"id", device.id}, {"data", Value::record({{"secret", device.id + "-secret"}})}});
        const sandbox::LocalServer::Reply reply = server.post(json::encode(message));
        if (reply.status != 200)
            return false;
        // A body holds one JSON message a line, and the session is read from the first of them.
        const Value first = json::decode(text::split(reply.body, "\r\n")[0]);
        device.session = first["data"]["session_id"].textOr();
        return first["action"] == "session_inited";
    }

    /// The replies by action, or the HTTP status alone when it is not 200.
    Value send(const Device& device, std::string_view type, std::string_view action,
               const Value& data = Value::record()) {
        const sandbox::LocalServer::Reply reply = server.post(
            json::encode(Value::record({{"type", type}, {"action", action}, {"sid", device.session}, {"data", data}})));
        // A refusal becomes a text instead of a record; status() and identity() tell the two apart
        // by isText().
        if (reply.status != 200)
            return Value(text::format("HTTP {}", reply.status));
        Value replies = Value::record();
        // An empty piece of the split body is no JSON message and is passed over.
        for (const std::string& line : text::split(reply.body, "\r\n"))
            if (!line.empty())
                replies.set(json::decode(line)["action"].textOr(), json::decode(line)["data"]);
        return replies;
    }

    /// The status word of the reply, the HTTP status, or "(no answer)".
    std::string status(const Device& device, std::string_view type, std::string_view action, const Value& data,
                       std::string_view reply) {
        const Value replies = send(device, type, action, data);
        return replies.isText() ? replies.toText() : replies[reply]["status"].textOr("(no answer)");
    }

    // Does not look for a refusal as identity() does, so it is for sessions that are expected to
    // be alive.
    Value getState(const Device& device) { return send(device, "player", "get_state")["set_state"]["player_state"]; }
    /// The HTTP status alone when it is not 200.
    Value identity(const Device& device) {
        const Value replies = send(device, kId, "get");
        return replies.isText() ? replies : replies["set_identity"];
    }

    /// Asks for a mailed code for the address and returns the code of the latest mail, if any.
    std::string mailedCode(const Device& device, std::string_view address, std::string_view type) {
        send(device, kId, "email_verify", Value::record({{"email", address}, {"type", type}}));
        // The answer to the request is not looked at, and the latest mail is read whoever caused
        // it. When the server writes no new mail, the code comes from an earlier one, which is
        // what the tests of the pause between mails rely on.
        const std::vector<std::string> all = server.mails();
        std::smatch found;
        return !all.empty() && std::regex_search(all.back(), found, std::regex("token=([a-z0-9]+)")) ? found[1].str()
                                                                                                     : std::string();
    }

    // The same two fields serve login_with and secret_change; for the latter the password is the
    // new one.
    static Value login(std::string_view password, std::string_view address = kOwner) {
        return Value::record({{"email", address}, {"secret", secretOf(password)}});
    }

    /// The rows of a query of the server's database whose one column is text, one a line.
    std::string rows(std::string_view sql) const {
        // The database is opened anew at each call, so a comparison sees what the server has
        // stored and not what it may hold in memory.
        const std::unique_ptr<sandbox::Database> db =
            sandbox::Database::openToRead(sandbox::Accounts::databaseFile(saves.path()));
        // Only the first column is read, which is why the queries wrap their values in json_array.
        // Each row ends with a newline, so a count of twenty comes out as "[20]" and a newline.
        std::string rows;
        db->forEach(sql, {}, [&rows](sandbox::Statement& row) { rows += row.text(0) + '\n'; });
        return rows;
    }

    // This and the clock stand before the server because members are built in the order of their
    // declaration and destroyed in reverse: the server is built from the folder's path and must be
    // gone before the folder is.
    const TemporaryFolder saves;
    double now = 1'800'000'000;
    // The clock reads now through this, so adding to now moves the server's time at once. It also
    // binds the server to this very object: a Village must not be copied or moved.
    sandbox::LocalServer server{
        sandbox::ServerOptions{TestGame::withSamples().packageRoot, saves.path(), "starter", [this] { return now; }}};
    // The ids of the devices are written out again in the queries of kAttacks, so a change here
    // needs one there. The pattern 'players-%' takes in the phone, the tablet and the new phone,
    // but not the intruder.
    Device phone{"players-phone"};
    Device tablet{"players-tablet"};
    Device intruder{"intruders-device"};
    Device newPhone{"players-new-phone"};

private:
    // ASSERT_EQ needs a function that returns void and cannot stand in a constructor. When it
    // fails, it ends this method alone, and the constructor goes on.
    void registerOwner() {
        const std::string code = mailedCode(phone, kOwner, "register");
        ASSERT_EQ(status(phone, "player", "awarded_register",
                         Value::record({{"email", kOwner}, {"secret", secretOf(kPassword)}, {"token", code}}),
                         "registration"),
                  "register_successfull");
        // The tests thus begin two minutes after the registration's mail, beyond the pause between
        // mails to one address, which the tests below find over after 70 seconds.
        now += 120;
    }
};

/// One attack: what the attacker does first, the request that must be refused, the answer it must get, and a query
/// whose rows that request must leave as they were.
struct Attack {
    // Also becomes the name of the test, with an underscore for whatever is not a letter or a
    // digit, so two names must still differ after that change.
    std::string_view name;
    // A plain function pointer, so the lambdas of the table can capture nothing and find all their
    // state in the Village.
    void (*prepare)(Village&);
    std::string (*request)(Village&);
    // Compared with the whole text that request returns, which some rows put together from several
    // answers and counts.
    std::string_view answer;
    // Run after prepare and again after request, so what prepare changes does not count as a
    // change.
    std::string_view untouched;
};

// GoogleTest finds this overload by its name and parameter type, and shows a row by its name where
// it would otherwise print the bytes of the struct.
void PrintTo(const Attack& attack, std::ostream* out) {
    *out << attack.name;
}

// The test calls prepare without asking whether it is null, so a row without preparation needs a
// function that does nothing.
void nothing(Village&) {}

// The misses and the right password all come at one moment of the clock. The right password is
// tried last, so an answer of invalid_secret there shows the wait and not a wrong guess.
std::string guessOwnersPassword(Village& at, const Device& device, int times) {
    for (int miss = 0; miss < times; ++miss)
        at.status(device, kId, "login_with", Village::login(text::format("guess-{}", miss)), "login_with");
    return at.status(device, kId, "login_with", Village::login(kPassword), "login_with");
}

/// Fresh devices log in to the player's account with the password, a new one every few seconds, until it has fifty.
void fillOwnersDevices(Village& at) {
    // The phone and the tablet are in the account already, so 48 more make fifty.
    for (int each = 0; each < 48; ++each) {
        // Logins that come too fast are refused with HTTP 503, as the row with a hundred new
        // devices shows at two a second; three seconds apart, these get their sessions.
        at.now += 3;
        Device joining{text::format("joining-device-{}", each)};
        at.logIn(joining);
        at.status(joining, kId, "login_with", Village::login(kPassword), "login_with");
    }
}

// Gives the status word, or "HTTP 503" when the server refuses the request, which
// mailToManyAddresses counts.
std::string askForRegistration(Village& at, const Device& device, const std::string& address) {
    return at.status(device, kId, "email_verify", Value::record({{"email", address}, {"type", "register"}}),
                     "registration");
}

/// One device asks for codes to thirty addresses; the player asks for a reset; then fresh devices, each asking for
/// five addresses, a new one every five seconds for ten minutes.
std::string mailToManyAddresses(Village& at) {
    // The setup has already written the registration's mail, so the counts are differences from
    // here on.
    const std::size_t before = at.server.mails().size();
    int refused = 0;
    // The comparison adds one for each refusal: of the thirty requests five bring a mail and 25
    // are refused.
    for (int each = 0; each < 30; ++each)
        refused += askForRegistration(at, at.intruder, text::format("made-up-{}@example.org", each)) == "HTTP 503";
    const std::size_t byOne = at.server.mails().size() - before;
    // The player asks at the same moment of the clock but from another device, so what the
    // intruder has used up must not count against this request.
    const std::string code = at.mailedCode(at.newPhone, kOwner, "secret_reset");
    const std::string reset = at.status(
        at.newPhone, kId, "secret_reset",
        Value::record({{"email", kOwner}, {"secret", secretOf("new-password")}, {"token", code}}), "registration");
    at.now += 3'600;
    // Counted anew after the hour, so the figures of the flood hold none of the mails above.
    const std::size_t beforeFlood = at.server.mails().size();
    std::size_t inFirstMinute = 0;
    // 120 devices five seconds apart fill 600 seconds, and with five addresses each they make 600
    // requests.
    for (int each = 0; each < 120; ++each) {
        at.now += 5;
        Device fresh{text::format("mailing-device-{}", each)};
        at.logIn(fresh);
        for (int address = 0; address < 5; ++address)
            askForRegistration(at, fresh, text::format("flood-{}-{}@example.org", each, address));
        // Devices 0 to 11 are twelve steps of five seconds, the first minute of the flood.
        if (each == 11)
            inFirstMinute = at.server.mails().size() - beforeFlood;
    }
    return text::format("{} mails and {} refusals for one device, the player's reset {}; {} mails for the flood's "
                        "first minute, {} for its 600 requests",
                        byOne, refused, reset, inFirstMinute, at.server.mails().size() - beforeFlood);
}

// Each row runs on a Village of its own, so the rows may stand in any order and none sees what
// another did.
const Attack kAttacks[] = {
    {"a login from a new device leaves the player's game playing", nothing,
     [](Village& at) {
         Device stranger{"any-new-device"};
         at.logIn(stranger);
         return text::format("gold {}", at.getState(at.phone)["properties"]["gold"].toText());
     },
     "gold 4321", "SELECT json_array(id, account) FROM devices WHERE id = 'players-phone'"},
    {"the game's snapshot reaches only the account of its own session", [](Village& at) { at.logIn(at.intruder); },
     [](Village& at) {
         // The player's own village does change here, from 4321 to 9999, so the query of this row
         // watches the villages of the intruder's account instead.
         Value state = at.getState(at.phone);
         state["properties"].set("gold", 9999);
         at.server.saveVillage(at.phone.session, json::encode(state));
         return std::string(at.getState(at.intruder)["properties"]["gold"] == 9999 ? "the player's gold" : "its own");
     },
     "its own",
     "SELECT json_array(id, state) FROM villages "
     "WHERE account = (SELECT account FROM devices WHERE id = 'intruders-device')"},
    {"a registration code that the intruder asked for registers nobody else", nothing,
     [](Village& at) {
         // The code and the address belong together; what is wrong is the device, since the new
         // phone did not ask for this code.
         const std::string code = at.mailedCode(at.intruder, "intruder@example.org", "register");
         return at.status(
             at.newPhone, "player", "awarded_register",
             Value::record({{"email", "intruder@example.org"}, {"secret", secretOf("intruders")}, {"token", code}}),
             "registration");
     },
     "invalid_token", "SELECT json_array(id, login) FROM accounts WHERE login IS NOT NULL"},
    {"a reset code works only on the device that asked for it", nothing,
     [](Village& at) {
         // The intruder's request has a code mailed to the owner. The new phone has asked for
         // none, so the code must fail there even though it is the right one for the address.
         const std::string code = at.mailedCode(at.intruder, kOwner, "secret_reset");
         return at.status(at.newPhone, kId, "secret_reset",
                          Value::record({{"email", kOwner}, {"secret", secretOf("intruders")}, {"token", code}}),
                          "registration");
     },
     "reset_token_invalid", "SELECT json_array(secret) FROM accounts WHERE login = 'owner@example.org'"},
    {"a reset logs out the device that had the stolen password",
     [](Village& at) {
         // The intruder has to be in the owner's account before the reset, or there would be no
         // session for the reset to end.
         at.status(at.intruder, kId, "login_with", Village::login(kPassword), "login_with");
         const std::string code = at.mailedCode(at.newPhone, kOwner, "secret_reset");
         at.status(at.newPhone, kId, "secret_reset",
                   Value::record({{"email", kOwner}, {"secret", secretOf("new-password")}, {"token", code}}),
                   "registration");
     },
     [](Village& at) {
         // The session from before the reset answers HTTP 403. A new login of the same device is
         // let in, but its identity has no login, which marks a guest.
         const std::string answer = at.identity(at.intruder).toText();
         at.logIn(at.intruder);
         return answer + (at.identity(at.intruder).has("login") ? ", then the account again" : ", then a guest");
     },
     "HTTP 403, then a guest",
     "SELECT json_array(id, state) FROM villages "
     "WHERE account = (SELECT id FROM accounts WHERE login = 'owner@example.org') ORDER BY id"},
    {"a device that joined by the network account cannot change the password",
     [](Village& at) {
         // Joining by the network account takes two requests: the first is answered with a token,
         // which the second sends back with force set.
         const Value collision = at.send(at.intruder, kId, "login_with",
                                         Value::record({{"id", kNetworkId}, {"token", kNetworkToken}}))["login_with"];
         at.send(at.intruder, kId, "login_with",
                 Value::record({{"id", kNetworkId}, {"token", collision["token"]}, {"force", true}}));
     },
     [](Village& at) {
         // The session is in the owner's account by now, but this device never gave the password,
         // and that is what the change is refused for.
         return at.status(at.intruder, kId, "secret_change", Village::login("taken-over"), "registration");
     },
     "secret_change_failed", "SELECT json_array(secret) FROM accounts WHERE login = 'owner@example.org'"},
    {"a device that knew the password before it changed cannot change it again",
     [](Village& at) { at.send(at.phone, kId, "secret_change", Village::login("changed-on-the-phone")); },
     [](Village& at) {
         // The tablet gave the old password when the Village was set up and has not given the new
         // one since.
         return at.status(at.tablet, kId, "secret_change", Village::login("changed-on-the-tablet"), "registration");
     },
     "secret_change_failed", "SELECT json_array(secret) FROM accounts WHERE login = 'owner@example.org'"},
    {"the right password after five wrong ones waits", nothing,
     [](Village& at) { return guessOwnersPassword(at, at.intruder, sandbox::Guesses::kFreeMisses); }, "invalid_secret",
     "SELECT json_array(account) FROM devices WHERE id = 'intruders-device'"},
    {"a device that guessed at five addresses waits before the sixth", nothing,
     [](Village& at) {
         // One miss at each of five addresses, none of them the owner's, so the refusal of the
         // right password afterwards can come only from what this device has done.
         for (int miss = 0; miss < 5; ++miss)
             at.status(at.intruder, kId, "login_with",
                       Village::login(kPassword, text::format("someone-{}@example.org", miss)), "login_with");
         return at.status(at.intruder, kId, "login_with", Village::login(kPassword), "login_with");
     },
     "invalid_secret", "SELECT json_array(account) FROM devices WHERE id = 'intruders-device'"},
    {"an invitation sent again by the same code waits only once",
     [](Village& at) {
         at.send(at.intruder, "inbox_message", "send_friend_invite",
                 Value::record({{"token", at.identity(at.phone)["tokens"][0]}}));
     },
     [](Village& at) {
         // The repeated invitation is answered "ok" just as if it were new; that no second message
         // was stored shows only in the query.
         return at.status(at.intruder, "inbox_message", "send_friend_invite",
                          Value::record({{"token", at.identity(at.phone)["tokens"][0]}}), "send_friend_invite");
     },
     "ok", "SELECT json_array(id, sender, receiver, status) FROM messages WHERE type = 'invite_sent' ORDER BY rowid"},
    {"a second reset mail to one address soon after the first sends nothing and voids nothing",
     [](Village& at) { at.mailedCode(at.newPhone, kOwner, "secret_reset"); },
     [](Village& at) {
         // The answer is the one for a mail that was sent, so it does not tell that the pause held
         // the mail back. The query shows that no token was added, marked as used or given to
         // another requester.
         return at.status(at.intruder, kId, "email_verify",
                          Value::record({{"email", kOwner}, {"type", "secret_reset"}}), "registration");
     },
     "reset_token_sent", "SELECT json_array(id, requester, used) FROM tokens ORDER BY id"},
    {"invitations from a hundred fresh devices fill no inbox", nothing,
     [](Village& at) {
         const Value token = at.identity(at.phone)["tokens"][0];
         for (int each = 0; each < 100; ++each) {
             Device fresh{text::format("inviting-device-{}", each)};
             at.logIn(fresh);
             at.send(fresh, "inbox_message", "send_friend_invite", Value::record({{"token", token}}));
             // Slowly enough that each device gets an account of its own.
             at.now += 3;
         }
         // The hundred invitations span 300 seconds, so all of them would fall within the hour
         // that is counted; twenty were stored.
         return at.rows(
             text::format("SELECT json_array(count(*)) FROM messages WHERE type = 'invite_sent' AND "
                          "sent > {} AND receiver = (SELECT account FROM devices WHERE id = 'players-phone')",
                          at.now - 3'600));
     },
     "[20]\n", "SELECT json_array(id, account) FROM devices WHERE id = 'players-phone'"},
    {"an address that reads as the player's is the player's or none", nothing,
     [](Village& at) {
         std::string answers;
         // In order: fullwidth letters, a dot after the domain, a zero-width space within the
         // name, and a fullwidth at sign and letter. The first and the last read as the owner's
         // address and collide with it, the other two are refused as addresses, and none of the
         // four leaves a token.
         for (const std::string_view written : {"\uff4f\uff57\uff4e\uff45\uff52@example.org", "owner@example.org.",
                                                "own\u200ber@example.org", "owner\uff20\uff45xample.org"})
             answers += at.status(at.intruder, kId, "email_verify",
                                  Value::record({{"email", written}, {"type", "register"}}), "registration") +
                        ' ';
         return answers;
     },
     "email_collision email_unavailable email_unavailable email_collision ", "SELECT json_array(count(*)) FROM tokens"},
    {"a hundred new devices in a minute make few accounts and leave the player playing", nothing,
     [](Village& at) {
         at.now += 60;
         // The query gives one row such as "[7]", which is decoded as JSON to get at the number.
         const auto accounts = [&at] { return json::decode(at.rows("SELECT json_array(count(*)) FROM accounts"))[0]; };
         const Value before = accounts();
         std::map<std::string, int> answers;
         for (int each = 0; each < 100; ++each) {
             const sandbox::LocalServer::Reply reply =
                 at.server.post(json::encode(Value::record({{"action", "login"},
                                                            {"id", text::format("flooding-device-{}", each)},
                                                            {"data", Value::record({{"secret", "s"}})}})));
             ++answers[reply.status != 200 ? text::format("HTTP {}", reply.status)
                                           : json::decode(text::split(reply.body, "\r\n")[0])["action"].textOr()];
             // A hundred logins half a second apart take 50 seconds; thirty of them get a session
             // and an account, and seventy are refused.
             at.now += 0.5;
         }
         // Built from the id alone, as a client that starts again without a session. The server
         // knows this device, so the flood of new ones must not hold its login back.
         Device tablet{at.tablet.id};
         return text::format("{} HTTP 503, {} session_inited, {} more accounts; the tablet {}, the phone's gold {}",
                             answers["HTTP 503"], answers["session_inited"], accounts().toNumber() - before.toNumber(),
                             at.logIn(tablet) ? "logs in" : "is refused",
                             at.getState(at.phone)["properties"]["gold"].toText());
     },
     "70 HTTP 503, 30 session_inited, 30 more accounts; the tablet logs in, the phone's gold 4321",
     "SELECT json_array(id, account) FROM devices WHERE id LIKE 'players-%' ORDER BY id"},
    {"an account full of devices takes no further one and keeps its own", fillOwnersDevices,
     [](Village& at) {
         // The fifty-first device. It is turned away by both ways into the account, the right
         // password and the network account, while the tablet, which is one of the fifty, still
         // logs in.
         Device another{"one-device-too-many"};
         at.logIn(another);
         const std::string byAddress = at.status(another, kId, "login_with", Village::login(kPassword), "login_with");
         const Value collision = at.send(another, kId, "login_with",
                                         Value::record({{"id", kNetworkId}, {"token", kNetworkToken}}))["login_with"];
         return text::format("{} {}, the tablet {}", byAddress, collision["status"].textOr(),
                             at.status(at.tablet, kId, "login_with", Village::login(kPassword), "login_with"));
     },
     "invalid_secret invalid_login, the tablet login_successfull",
     "SELECT json_array(id) FROM devices WHERE account = (SELECT id FROM accounts WHERE login = 'owner@example.org') "
     "ORDER BY id"},
    {"requests for many addresses, from one device or from many, write few mails", nothing, mailToManyAddresses,
     "5 mails and 25 refusals for one device, the player's reset secret_reset_successful; 20 mails for the flood's "
     "first minute, 100 for its 600 requests",
     "SELECT json_array(id, login) FROM accounts WHERE login IS NOT NULL ORDER BY id"},
};

class SessionAttack : public testing::TestWithParam<Attack> {};

TEST_P(SessionAttack, IsRefusedAndChangesNothing) {
    const Attack& attack = GetParam();
    Village at;
    attack.prepare(at);
    // Must come after prepare and before request, or the comparison would cover the wrong step.
    const std::string before = at.rows(attack.untouched);
    // EXPECT and not ASSERT, so that the rows are compared even when the answer is wrong.
    EXPECT_EQ(attack.request(at), attack.answer);
    EXPECT_EQ(at.rows(attack.untouched), before);
}

INSTANTIATE_TEST_SUITE_P(Table, SessionAttack, testing::ValuesIn(kAttacks),
                         [](const testing::TestParamInfo<Attack>& info) {
                             std::string name;
                             // GoogleTest takes only letters, digits and underscores in the name
                             // of a parameter. The cast is needed because std::isalnum is
                             // undefined for a negative char.
                             for (const char each : info.param.name)
                                 name += std::isalnum(static_cast<unsigned char>(each)) ? each : '_';
                             return name;
                         });

TEST(SessionDefence, TheWaitAfterWrongPasswordsEndsAndTheRightOneThenLogsIn) {
    Village at;
    EXPECT_EQ(guessOwnersPassword(at, at.newPhone, sandbox::Guesses::kFreeMisses), "invalid_secret");
    // One second is enough, although the right password was tried during the wait: that refused
    // attempt did not make the wait longer.
    at.now += 1;
    EXPECT_EQ(at.status(at.newPhone, kId, "login_with", Village::login(kPassword), "login_with"), "login_successfull");
}

TEST(SessionDefence, ThePlayersOwnResetCodeOutlivesTheIntrudersRequestsAndLogsEveryOtherDeviceOut) {
    Village at;
    // Kept from before the reset, to recognise the village at the end.
    const std::string village = at.identity(at.phone)["states"][0]["id"].textOr();
    const std::string code = at.mailedCode(at.newPhone, kOwner, "secret_reset");
    // Ends the pause, so that the intruder's request really brings a newer mail while the player
    // still holds the older code.
    at.now += 120;
    at.mailedCode(at.intruder, kOwner, "secret_reset");
    EXPECT_EQ(at.server.mails().size(), 3u) << "the registration's, the player's and, after the pause, the intruder's";
    EXPECT_EQ(at.status(at.newPhone, kId, "secret_reset",
                        Value::record({{"email", kOwner}, {"secret", secretOf("new-password")}, {"token", code}}),
                        "registration"),
              "secret_reset_successful");
    for (Device* other : {&at.phone, &at.tablet})
        EXPECT_EQ(at.identity(*other).toText(), "HTTP 403") << other->id;
    // The reset ended the phone's session, so it needs a new one before it can give the new
    // password.
    ASSERT_TRUE(at.logIn(at.phone));
    EXPECT_FALSE(at.identity(at.phone).has("login")) << "the phone starts again as a guest";
    EXPECT_EQ(at.status(at.phone, kId, "login_with", Village::login("new-password"), "login_with"),
              "login_successfull");
    // Searched for in the encoded list, so the place of the village among the states does not
    // matter.
    EXPECT_TRUE(json::encode(at.identity(at.phone)["states"]).find(village) != std::string::npos)
        << "the account and its villages are the player's again";
}

/// A code of the latest mail serves every device that asked for one while it lives, and an address gets few mails.
TEST(SessionDefence, WhoeverAsksFindsAWorkingCodeInTheMailsHoweverOftenOthersAsk) {
    // The two purposes differ in the family and action that redeem the code and in the words of
    // both answers; the steps of the test are the same.
    const struct {
        std::string_view type;
        std::string_view address;
        std::string_view family;
        std::string_view action;
        std::string_view sent;
        std::string_view done;
    } kPurposes[] = {
        {"register", "newcomer@example.org", "player", "awarded_register", "registration_token_sent",
         "register_successfull"},
        {"secret_reset", kOwner, kId, "secret_reset", "reset_token_sent", "secret_reset_successful"},
    };
    for (const auto& purpose : kPurposes) {
        SCOPED_TRACE(purpose.type);
        // A new Village for each purpose, so that the mails of one do not count towards the limit
        // of the other.
        Village at;
        const Value asked = Value::record({{"email", purpose.address}, {"type", purpose.type}});
        const std::size_t before = at.server.mails().size();
        // Ten rounds of 59 seconds make 590 seconds, in which the intruder and the new phone take
        // turns about every half minute. Each request of the new phone must be answered as sent,
        // though at most three mails may be written in all.
        for (int round = 0; round < 10; ++round) {
            at.send(at.intruder, kId, "email_verify", asked);
            at.now += 30;
            EXPECT_EQ(at.status(at.newPhone, kId, "email_verify", asked, "registration"), purpose.sent);
            at.now += 29;
        }
        // Twenty more devices ask without any time passing. Their answers do not matter here, only
        // the number of mails.
        for (int flood = 0; flood < 20; ++flood) {
            Device fresh{text::format("flooding-device-{}", flood)};
            at.logIn(fresh);
            at.send(fresh, kId, "email_verify", asked);
        }
        EXPECT_LE(at.server.mails().size() - before, 3u) << "a flood within the hour";
        // Asks once more and takes the code from the latest mail, whoever's request brought it. It
        // must work on the new phone because that device has asked for a code too.
        const std::string code = at.mailedCode(at.newPhone, purpose.address, purpose.type);
        EXPECT_EQ(at.status(at.newPhone, purpose.family, purpose.action,
                            Value::record(
                                {{"email", purpose.address}, {"secret", secretOf("new-password")}, {"token", code}}),
                            "registration"),
                  purpose.done);
    }
}

/// The player reads the latest mail, which another program's request brought, and types its code while that program
/// asks again: the code that the player holds must outlive the program's next mail.
TEST(SessionDefence, TheCodeThatThePlayerHoldsOutlivesTheNextMailThatAnotherAsksFor) {
    Village at;
    const Value asked = Value::record({{"email", kOwner}, {"type", "secret_reset"}});
    at.send(at.intruder, kId, "email_verify", asked);
    at.now += 30;
    // Taken after the intruder's mail, so that the next count shows whether the player's request
    // brought another.
    const std::size_t mailed = at.server.mails().size();
    const std::string code = at.mailedCode(at.newPhone, kOwner, "secret_reset");
    ASSERT_EQ(at.server.mails().size(), mailed) << "within the pause, the intruder's mail serves the player";
    // With the 30 seconds before, 70 have passed since the mail.
    at.now += 40;
    at.send(at.intruder, kId, "email_verify", asked);
    ASSERT_EQ(at.server.mails().size(), mailed + 1) << "the pause is over";
    EXPECT_EQ(at.status(at.newPhone, kId, "secret_reset",
                        Value::record({{"email", kOwner}, {"secret", secretOf("new-password")}, {"token", code}}),
                        "registration"),
              "secret_reset_successful");
}

/// About fifteen guesses from fresh devices over 17 minutes, then one every quarter of an hour, as a guesser who
/// means to keep the owner out would make them.
void guessFromFreshDevices(Village& at, int from, int guesses) {
    // The number goes into both the device's id and the password it tries, so two calls on one
    // Village need ranges that do not overlap, or the later devices would not be fresh.
    for (int guess = from; guess < from + guesses; ++guess) {
        // Fifteen steps of 68 seconds are 1,020 seconds, or 17 minutes; from the sixteenth guess
        // on, a step is 900 seconds. The position within this call decides, not the number of the
        // guess.
        at.now += guess - from < 15 ? 68 : 15 * 60;
        Device fresh{text::format("guessing-device-{}", guess)};
        at.logIn(fresh);
        at.status(fresh, kId, "login_with", Village::login(text::format("guess-{}", guess)), "login_with");
    }
}

TEST(SessionDefence, AGuesserFromFreshDevicesLocksNoneOfTheOwnersDevicesOut) {
    Village at;
    // Eighteen guesses are the fifteen quick ones and three a quarter of an hour apart, 3,720
    // seconds in all.
    guessFromFreshDevices(at, 0, 18);
    Device stranger{"another-fresh-device"};
    at.logIn(stranger);
    EXPECT_EQ(at.status(stranger, kId, "login_with", Village::login(kPassword), "login_with"), "invalid_secret")
        << "strangers share the address's wait";
    // The tablet has logged in to this account before, so the wait that the strangers brought upon
    // the address does not hold it back.
    EXPECT_EQ(at.status(at.tablet, kId, "login_with", Village::login(kPassword), "login_with"), "login_successfull");

    // The new phone was a guest until now and has never given the password; the reset is what sets
    // it apart from a stranger.
    const std::string code = at.mailedCode(at.newPhone, kOwner, "secret_reset");
    ASSERT_EQ(at.status(at.newPhone, kId, "secret_reset",
                        Value::record({{"email", kOwner}, {"secret", secretOf("new-password")}, {"token", code}}),
                        "registration"),
              "secret_reset_successful");
    // Begins at 100, clear of the numbers 0 to 17 above, so that these devices too are new to the
    // server.
    guessFromFreshDevices(at, 100, 3);
    EXPECT_EQ(at.status(at.newPhone, kId, "login_with", Village::login("new-password"), "login_with"),
              "login_successfull")
        << "the device that reset the password";
}

} // namespace
} // namespace zanderly
