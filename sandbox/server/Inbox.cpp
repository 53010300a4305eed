/*
 * Keeps friend invitations, the answers to them and the friendships that follow, in the messages
 * and relations tables. A message is waiting until it is accepted or deleted; accepting an
 * invitation writes the friendship and sends an acceptance back, and turning one down sends a
 * rejection. The handlers act for the session's account, and those that change messages send the
 * new counters after their own reply. Sample players come from the settings: keepSamplePlayers
 * must have stored them before the two welcome functions look them up, as those skip whom they
 * don't find. Times are stored as whole seconds, rounded down.
 */
#include "sandbox/server/Inbox.h"

#include "base/Crypto.h"
#include "base/Json.h"
#include "sandbox/server/Database.h"
#include "sandbox/server/Routes.h"

#include <cmath>

namespace zanderly::sandbox {
namespace {

// These words are stored in the type column and also sent to the client as message types and
// counter names, so changing one would part the code from the rows already stored.
constexpr std::string_view kInvitation = "invite_sent";
constexpr std::string_view kAccepted = "invite_accepted";
constexpr std::string_view kRejected = "invite_rejected";
// The order here is the order of the counters in every "message_counter" reply.
constexpr std::string_view kKinds[] = {kInvitation, kAccepted, kRejected};
constexpr std::string_view kFriend = "friend";
// Written as hex digits, two for each byte, so an id is 16 characters long.
constexpr std::size_t kMessageIdBytes = 8;
constexpr std::size_t kMostAnsweredAtOnce = 500;
/// More invitations than friends send in an hour; a player who has them all waiting can still answer each.
constexpr std::int64_t kMostInvitationsInWindow = 20;
constexpr double kInvitationWindow = 3'600;
constexpr double kDay = 86'400;
/// How long the invitation that is about to run out still stands when the player arrives, in seconds.
constexpr double kBriefly = 45;

// Times go through here both when stored and when compared, so that a moment is measured alike on
// both sides: 1000.9 becomes 1000. The value must fit 64 bits, as the cast is undefined beyond
// them.
std::int64_t whole(double seconds) {
    return static_cast<std::int64_t>(std::floor(seconds));
}

double setting(const Exchange& exchange, std::string_view name, double fallback) {
    return exchange.settings["social"][name].orElse(fallback).toNumber();
}

// The row names no status and so gets the table's default, which the queries here count on being
// 'waiting'. The id is returned for callers that settle the message at once.
std::string newMessage(Accounts& accounts, std::string_view kind, std::int64_t sender, std::int64_t receiver,
                       double sent, double expires) {
    std::string id = crypto::toHex(crypto::strongRandom(kMessageIdBytes));
    accounts.database().execute(
        "INSERT INTO messages (id, type, sender, receiver, sent, expires) VALUES (?, ?, ?, ?, ?, ?)",
        {id, std::string(kind), sender, receiver, whole(sent), whole(expires)});
    return id;
}

// One row for each direction, so that either player's friends are found by the account column
// alone: accounts 3 and 7 give (3, 7) and (7, 3). Befriending again replaces the pair and renews
// its time.
void befriend(Accounts& accounts, std::int64_t one, std::int64_t other, double now) {
    for (const auto& [from, to] : {std::pair(one, other), std::pair(other, one)})
        accounts.database().execute("INSERT OR REPLACE INTO relations (account, other, state, updated) "
                                    "VALUES (?, ?, ?, ?)",
                                    {from, to, std::string(kFriend), whole(now)});
}

// One direction is enough to ask for, since befriend writes both.
bool areFriends(Accounts& accounts, std::int64_t one, std::int64_t other) {
    return accounts.database()
        .scalar("SELECT 1 FROM relations WHERE account = ? AND other = ? AND state = ?",
                {one, other, std::string(kFriend)})
        .has_value();
}

void sendCounters(Exchange& exchange) {
    exchange.reply("message_counter", inboxCounters(exchange.accounts, exchange.session.account, exchange.now));
}

// Lists what waits on either side, sent or received. Unlike the counters it keeps messages that
// have run out, and the client can tell them by "expires_timestamp". A type that is no text counts
// as "all".
void sendMessages(Exchange& exchange) {
    const Value wanted = exchange.data["message_type"];
    const Value messages = Value::list();
    exchange.accounts.database().forEach(
        "SELECT m.id, m.type, s.identity, r.identity, m.sent, m.expires, m.params FROM messages m "
        "JOIN accounts s ON s.id = m.sender JOIN accounts r ON r.id = m.receiver "
        "WHERE m.status = 'waiting' AND (m.receiver = ?1 OR m.sender = ?1) AND (?2 = 'all' OR m.type = ?2) "
        "ORDER BY m.sent, m.rowid",
        {exchange.session.account, wanted.isText() ? std::string(wanted.text()) : std::string("all")},
        [&messages](Statement& row) {
            messages.push(Value::record({{"id", row.text(0)},
                                         {"message_type", row.text(1)},
                                         {"sender_id", row.text(2)},
                                         {"receiver_id", row.text(3)},
                                         {"sending_timestamp", row.integer(4)},
                                         {"expires_timestamp", row.integer(5)},
                                         {"params", json::decode(row.text(6))}}));
        });
    // A list that holds one pair of a name and its value, the same form as the counters.
    exchange.reply("get_messages", Value::list({Value::list({"messages", messages})}));
}

struct Message {
    std::string kind;
    std::int64_t sender = 0;
    std::int64_t receiver = 0;
    std::int64_t expires = 0;
};

/// A waiting message that the session's account may answer: one it received, or for a deletion also one it sent.
std::optional<Message> answerable(Exchange& exchange, const Value& id, bool sentToo) {
    // Stays empty for an id that is no text, is unknown, is already answered or belongs to others.
    // As only waiting messages are found, an id given twice in one request is handled once: the
    // first pass changes its status. The bare mark in the query takes number 1, which leaves ?2
    // for the account and ?3 for the flag.
    std::optional<Message> message;
    if (id.isText())
        exchange.accounts.database().forEach(
            "SELECT type, sender, receiver, expires FROM messages WHERE id = ? AND status = 'waiting' "
            "AND (receiver = ?2 OR (?3 AND sender = ?2))",
            {std::string(id.text()), exchange.session.account, std::int64_t{sentToo}}, [&message](Statement& row) {
                message = Message{row.text(0), row.integer(1), row.integer(2), row.integer(3)};
            });
    return message;
}

// Checks neither the owner nor the present status, so the id must have come through answerable
// first.
void setStatus(Exchange& exchange, const Value& id, std::string_view status) {
    exchange.accounts.database().execute("UPDATE messages SET status = ? WHERE id = ?",
                                         {std::string(status), std::string(id.text())});
}

// The two welcome functions read the same setting with the same default of seven days straight
// from the settings; a change of the default must be made in all three places.
double invitationLife(const Exchange& exchange) {
    return setting(exchange, "invitation_life", 7 * kDay);
}

void acceptMessages(Exchange& exchange) {
    // Too long a list is not cut but passed over whole; the reply then still says "ok", with
    // nothing in "accepted". That list, not the status, tells the client what took effect.
    const Value ids = exchange.data["messages_to_accept"];
    const Value accepted = Value::list();
    if (ids.isList() && ids.size() <= kMostAnsweredAtOnce)
        for (const Value id : ids.items()) {
            // The sender is shut out here, or players could accept their own invitations and
            // become anyone's friend.
            const std::optional<Message> message = answerable(exchange, id, false);
            // An invitation that expires at 1000 can be accepted at 999.9 but no longer at 1000.0.
            // One that has run out is skipped and keeps its status. Acceptances and rejections
            // have no such limit, since accepting them only puts them away.
            if (!message || (message->kind == kInvitation && message->expires <= whole(exchange.now)))
                continue;
            setStatus(exchange, id, "accepted");
            accepted.push(id);
            if (message->kind != kInvitation)
                continue;
            // The new message goes the other way: when 3 invited 7, and 7 accepts, the acceptance
            // is sent from 7 to 3.
            befriend(exchange.accounts, message->sender, message->receiver, exchange.now);
            newMessage(exchange.accounts, kAccepted, message->receiver, message->sender, exchange.now,
                       exchange.now + invitationLife(exchange));
        }
    exchange.reply("accepted_message", Value::record({{"status", "ok"}, {"accepted", accepted}}));
    sendCounters(exchange);
}

void deleteMessages(Exchange& exchange) {
    const Value ids = exchange.data["messages_to_delete"];
    const Value deleted = Value::list();
    if (ids.isList() && ids.size() <= kMostAnsweredAtOnce)
        for (const Value id : ids.items()) {
            // Here the sender counts too, so that an invitation can be withdrawn.
            const std::optional<Message> message = answerable(exchange, id, true);
            if (!message)
                continue;
            setStatus(exchange, id, "deleted");
            deleted.push(id);
            // Only a receiver who turns down an invitation that still stands causes a rejection.
            // Withdrawing one's own, clearing away one that ran out or deleting an acceptance
            // tells nobody.
            if (message->kind == kInvitation && message->receiver == exchange.session.account &&
                message->expires > whole(exchange.now))
                newMessage(exchange.accounts, kRejected, message->receiver, message->sender, exchange.now,
                           exchange.now + invitationLife(exchange));
        }
    exchange.reply("delete_messages", Value::record({{"status", "ok"}, {"deleted", deleted}}));
    sendCounters(exchange);
}

/// A sample player who is invited accepts at once; a real one finds the invitation in their inbox.
void invite(Exchange& exchange) {
    const auto answer = [&exchange](std::string_view status) {
        exchange.reply("send_friend_invite", Value::record({{"status", status}}));
    };
    Accounts& accounts = exchange.accounts;
    const Value id = exchange.data["id"];
    const Value token = exchange.data["token"];
    // An id goes before a token: when both are given, the token is not looked at, and the
    // cool-down applies.
    const bool byToken = !id.isText() || id.text().empty();
    if (byToken && (!token.isText() || token.text().empty()))
        return answer("no_receiver_specified");
    const std::optional<Field> byCode =
        byToken ? accounts.database().scalar("SELECT id FROM accounts WHERE invitation_token = ?",
                                             {std::string(token.text())})
                : std::nullopt;
    if (byToken && !byCode)
        return answer("invalid_token");
    // The code was found if one was needed, since a missing one has returned above, so reading it
    // here cannot fail.
    const std::optional<std::int64_t> receiver =
        byToken ? std::optional(std::get<std::int64_t>(*byCode)) : accounts.accountOf(id.text());
    if (!receiver)
        return answer("no_receiver_specified");
    const std::int64_t sender = exchange.session.account;
    // Comes before the cool-down is touched, so inviting oneself costs nothing.
    if (*receiver == sender)
        return answer("reflection");
    // An invitation by code is the other player's own offer, so only those made in the game wait for the cool-down.
    const Value properties = accounts.properties(sender);
    // The time kept is the last second that is still refused. With the default of a day, an
    // invitation at 1000.5 stores 87400; at 87400.0 the next is refused, and just after that it
    // passes.
    if (!byToken && properties["next_invitation"].toNumber() >= exchange.now)
        return answer("time_limit_exceeded");
    // Set before it is known whether a new message will be written, so an invitation to a friend,
    // or one already waiting, starts the cool-down as well.
    if (!byToken)
        accounts.setProperty(sender, "next_invitation",
                             whole(exchange.now + setting(exchange, "invitation_timeout", kDay)));
    // One invitation at a time waits for its answer, however often it is sent.
    const bool waiting = accounts.database()
                             .scalar("SELECT 1 FROM messages WHERE type = ? AND sender = ? AND receiver = ? "
                                     "AND status = 'waiting' AND expires > ?",
                                     {std::string(kInvitation), sender, *receiver, whole(exchange.now)})
                             .has_value();
    // Nothing is written for friends or for an invitation that still waits, yet the answer is
    // "ok". Only one from this sender to this receiver counts as waiting; one in the other
    // direction does not stop a new one.
    if (!waiting && !areFriends(accounts, sender, *receiver)) {
        // Sample players are spared the limit below, as their invitations never stay waiting. For
        // the others it counts invitations of any status, so answering or deleting them makes no
        // room until they are an hour old. A count yields a row even when it is zero, so its
        // result can be read unchecked.
        const bool sample = accounts.database()
                                .scalar("SELECT 1 FROM accounts WHERE id = ? AND sample IS NOT NULL", {*receiver})
                                .has_value();
        // A new device is a new sender for free, so a player's inbox takes only so many new invitations in a while.
        if (!sample && std::get<std::int64_t>(*accounts.database().scalar(
                           "SELECT count(*) FROM messages WHERE type = ? AND receiver = ? AND sent > ?",
                           {std::string(kInvitation), *receiver, whole(exchange.now - kInvitationWindow)})) >=
                           kMostInvitationsInWindow)
            return answer("time_limit_exceeded");
        const std::string message =
            newMessage(accounts, kInvitation, sender, *receiver, exchange.now, exchange.now + invitationLife(exchange));
        // The invitation is stored all the same and closed at once, which leaves the same rows as
        // a real acceptance would. This runs before the counters are sent, so they already include
        // the sample player's acceptance.
        if (sample) {
            accounts.database().execute("UPDATE messages SET status = 'accepted' WHERE id = ?", {message});
            befriend(accounts, sender, *receiver, exchange.now);
            newMessage(accounts, kAccepted, *receiver, sender, exchange.now, exchange.now + invitationLife(exchange));
        }
    }
    answer("ok");
    sendCounters(exchange);
}

/// Players the account is not yet friends with, sample players first.
void suggestFriends(Exchange& exchange) {
    // Any relation keeps a player off the list, whatever its state. In the ordering, "sample IS
    // NULL" is 0 for sample players and 1 for the rest, which puts the former first; the account
    // number then keeps the order steady.
    const auto most = static_cast<std::int64_t>(setting(exchange, "suggestions", 8));
    const Value suggestions = Value::list();
    exchange.accounts.database().forEach(
        "SELECT identity FROM accounts a WHERE a.id != ?1 AND a.id NOT IN "
        "(SELECT other FROM relations WHERE account = ?1) ORDER BY a.sample IS NULL, a.id LIMIT ?2",
        {exchange.session.account, most}, [&suggestions](Statement& row) { suggestions.push(row.text(0)); });
    // The list and its time are also stored among the account's properties, so the player's own
    // identity record carries the same values as this reply.
    const std::int64_t refresh = whole(exchange.now + setting(exchange, "suggestion_refresh", kDay));
    exchange.accounts.setProperty(exchange.session.account, "suggested_friends", suggestions);
    exchange.accounts.setProperty(exchange.session.account, "suggestion_timeout", refresh);
    exchange.reply("suggested_friends", Value::record({{"suggestions", suggestions}, {"refresh", refresh}}));
}

void collectTier(Exchange& exchange) {
    const Value tier = exchange.data["tier_id"];
    // Tested before anything is stored, so that an overlong id never reaches the table.
    if (tier.isText() && tier.text().size() > kLongestContentId)
        throw Refusal("No tier has so long an id");
    if (!tier.isText() && !tier.isNumber())
        return;
    Database& db = exchange.accounts.database();
    // Collecting a tier again leaves the one row there is. The count comes after the insert:
    // exactly kMostKeptIds tiers are allowed and one more is refused, while a player at the limit
    // can still repeat a tier already held.
    db.execute("INSERT OR IGNORE INTO collected_tiers (account, tier) VALUES (?, ?)",
               {exchange.session.account, tier.toText()});
    if (std::get<std::int64_t>(*db.scalar("SELECT count(*) FROM collected_tiers WHERE account = ?",
                                          {exchange.session.account})) > static_cast<std::int64_t>(kMostKeptIds))
        throw Refusal("No content has so many tiers");
}

constexpr Route kRoutes[] = {
    {"inbox_message", "get_messages", sendMessages},      {"inbox_message", "accepted_messages", acceptMessages},
    {"inbox_message", "delete_messages", deleteMessages}, {"inbox_message", "send_friend_invite", invite},
    {"player", "suggested_friends", suggestFriends},      {"player", "collect_invitation_reward", collectTier},
};

} // namespace

std::span<const Route> inboxRoutes() {
    return kRoutes;
}

// Gives a pair for each kind, even when nothing waits, as ["invite_accepted", 0]. Only received
// messages count, and the test of the expiry matches the one in acceptMessages, so an invitation
// counted here can be accepted at that same moment.
Value inboxCounters(Accounts& accounts, std::int64_t account, double now) {
    Value pairs = Value::list();
    for (const std::string_view kind : kKinds) {
        const std::optional<Field> count = accounts.database().scalar(
            "SELECT count(*) FROM messages WHERE receiver = ? AND type = ? AND status = 'waiting' AND expires > ?",
            {account, std::string(kind), whole(now)});
        pairs.push(Value::list({kind, count ? std::get<std::int64_t>(*count) : 0}));
    }
    return pairs;
}

// Can be run again whenever the settings change: rows that exist are updated in place, so an
// account keeps its number and with it its friendships. A player no longer in the settings is not
// removed.
void keepSamplePlayers(Accounts& accounts, const Value& settings) {
    Database& db = accounts.database();
    for (const Value player : settings["sample_players"].items()) {
        const std::string id = player["id"].textOr();
        if (id.empty())
            continue;
        // A player without a name is shown by id. On a later run this record replaces the stored
        // properties whole, so anything else kept there is lost.
        const Value properties = Value::record({{"name", player["name"].textOr(id)}});
        for (const std::string_view key : {"avatar", "badge"})
            if (player.has(key))
                properties.set(key, player[key]);
        db.execute("INSERT INTO accounts (identity, sample, properties, created) VALUES (?1, ?1, ?2, 0) "
                   "ON CONFLICT (identity) DO UPDATE SET properties = ?2, sample = ?1",
                   {id, json::encode(properties)});
        // The statement above has just written or renewed this row with the id as its sample mark,
        // so the lookup is read without a check.
        const std::int64_t account = *accounts.accountOfSample(id);
        db.execute("INSERT OR IGNORE INTO aliases (alias, account) VALUES (?, ?)", {id, account});
        // A fixed code, so that a player can be invited by typing it.
        if (const std::string code = player["code"].textOr(); !code.empty())
            db.execute("UPDATE accounts SET invitation_token = ? WHERE id = ?", {code, account});
        // The village's id is made from the player's, "anna" giving "anna-village", so a later run
        // meets the same row and changes only its level.
        const std::string village = id + "-village";
        db.execute("INSERT INTO villages (id, account, sample, registration_device, registration_time, "
                   "last_action_time, level) VALUES (?1, ?2, 'sample', '', 0, 0, ?3) "
                   "ON CONFLICT (id) DO UPDATE SET level = ?3",
                   {village, account, std::int64_t{player["level"].orElse(1).wholeOrZero()}});
    }
}

// Writes new invitations on each call without looking for earlier ones, so a second call for the
// same account would double them.
void welcomeWithInvitations(Accounts& accounts, const Value& settings, std::int64_t account, double now) {
    const double life = settings["social"]["invitation_life"].orElse(7 * kDay).toNumber();
    for (const Value player : settings["sample_players"].items()) {
        const std::string answers = player["answers"].textOr();
        // Players whose "answers" is any other word, or missing, send nothing here.
        if (answers != "invites" && answers != "invites_briefly" && answers != "invited_long_ago")
            continue;
        const std::optional<std::int64_t> sender = accounts.accountOfSample(player["id"].textOr());
        if (!sender)
            continue;
        // One that is about to run out shows the expiry while the player looks; one ran out long ago.
        const double sent = answers == "invites"           ? now
                            : answers == "invites_briefly" ? now - life + kBriefly
                                                           : now - life - kDay;
        // With a life of 604800 and now at 1000000, "invites" runs out at 1604800,
        // "invites_briefly" is sent at 395245 and runs out at 1000045, and "invited_long_ago" is
        // sent at 308800 and ran out at 913600, a day before now.
        newMessage(accounts, kInvitation, *sender, account, sent, sent + life);
    }
}

// The settings list, for each village, the sample players who are to be friends of its account
// from the start. The cool-down and the checks of invite are not applied.
void welcomeWithAcceptances(Accounts& accounts, const Value& settings, std::string_view village, std::int64_t account,
                            double now) {
    const double life = settings["social"]["invitation_life"].orElse(7 * kDay).toNumber();
    for (const Value id : settings["social"]["accepted_in"][village].items()) {
        const std::optional<std::int64_t> other = accounts.accountOfSample(id.textOr());
        if (!other)
            continue;
        // As an invitation sent in the game that a sample player answers at once.
        const std::string invitation = newMessage(accounts, kInvitation, account, *other, now, now + life);
        // Left waiting, the invitation would still be listed among the account's messages although
        // its answer is already there.
        accounts.database().execute("UPDATE messages SET status = 'accepted' WHERE id = ?", {invitation});
        befriend(accounts, account, *other, now);
        newMessage(accounts, kAccepted, *other, account, now, now + life);
    }
}

} // namespace zanderly::sandbox
