/*
 * Answers the "vnode_identity" requests: a player's own record in full, other players' records cut
 * down to what is public, and changes to a player's own properties. The route table near the end
 * leads each request to a handler, which takes the acting account from the exchange's session and
 * not from the request's data. Both kinds of record are built afresh from the database on each
 * call and share the village query, with a flag telling whose eyes they are for. A written
 * property is first brought to its accepted form, and what has none is dropped without a reply.
 */
#include "sandbox/server/Identities.h"

#include "base/Text.h"
#include "sandbox/server/Database.h"
#include "sandbox/server/Inbox.h"
#include "sandbox/server/Routes.h"

#include <cmath>

namespace zanderly::sandbox {
namespace {

// A longer list is answered with no records at all, not with its first 500.
constexpr std::size_t kMostAskedAtOnce = 500;
// Counted in code points and before trimming: 24 letters with a space on either side make 26 and
// are refused.
constexpr std::size_t kLongestName = 25;
constexpr std::size_t kLongestPicture = 256;
constexpr std::size_t kLongestBadgeId = 64;
// Whatever else is stored among the properties, such as "next_invitation" or "rate_us", stays out
// of the records that other players get.
constexpr std::string_view kPublicProperties[] = {"name", "avatar", "badge"};

/// The device that registered a village is its owner's to know: another player's copy leaves it empty, since a device
/// id is half of what logs that device in.
Value statesOf(Accounts& accounts, std::int64_t account, const std::string& played, bool own) {
    Value states = Value::list();
    for (const VillageState& state : accounts.villages(account, played))
        states.push(Value::record({{"id", state.id},
                                   {"last_action_time", state.lastActionTime},
                                   {"level", state.level},
                                   {"registration_device", own ? state.registrationDevice : std::string()},
                                   {"registration_time", state.registrationTime}}));
    return states;
}

// Reads only the rows that start from this account, which is enough because a friendship is stored
// once in each direction. The times are whole seconds, so rowid settles the order of relations
// made within the same one.
Value relationsOf(Accounts& accounts, std::int64_t account) {
    Value relations = Value::list();
    accounts.database().forEach(
        "SELECT a.identity, r.state, r.updated FROM relations r JOIN accounts a ON a.id = r.other "
        "WHERE r.account = ? ORDER BY r.updated, r.rowid",
        {account}, [&relations](Statement& row) {
            relations.push(Value::record({{"id", row.text(0)},
                                          {"type", "identity"},
                                          {"state", row.text(1)},
                                          {"properties", Value::record()},
                                          {"update", row.integer(2)}}));
        });
    return relations;
}

// The query must take the account as its only parameter; the first column of each row is kept, in
// the query's order.
std::vector<std::string> column(Accounts& accounts, std::string_view sql, std::int64_t account) {
    std::vector<std::string> values;
    accounts.database().forEach(sql, {account}, [&values](Statement& row) { values.push_back(row.text(0)); });
    return values;
}

// Validity is tested first, so that only well-formed text is split into code points. The cast
// matters where char is signed: the bytes of "é", C3 and A9, would be negative there, hence below
// the space, and the letter would pass for a control character. Empty text passes, so a caller
// that needs some must ask for it.
bool isPlainText(std::string_view text, std::size_t longest) {
    if (!text::isValidUtf8(text) || text::toCodePoints(text).size() > longest)
        return false;
    return std::ranges::none_of(text, [](char each) { return static_cast<unsigned char>(each) < ' '; });
}

/// What a player may write of their own identity, in the form the server keeps; undefined for anything else.
Value acceptedProperty(std::string_view key, const Value& value) {
    // A name of blanks alone fails here, matches no other key and ends as undefined, so the former
    // name stays.
    if (key == "name" && value.isText() && !text::trim(value.text()).empty() && isPlainText(value.text(), kLongestName))
        return Value(text::trim(value.text()));
    if (key == "avatar" && value.isText() && isPlainText(value.text(), kLongestPicture))
        return value;
    if (key == "badge" && value.isRecord()) {
        // Built anew so that only the two known fields are kept: {"id": 5, "colour": 1} becomes
        // {"id": 5}. A field of the wrong kind is left out and does not refuse the rest.
        Value badge = Value::record();
        for (const std::string_view field : {"id", "animal_id"})
            if (const Value part = value[field];
                part.isNumber() || (part.isText() && isPlainText(part.text(), kLongestBadgeId)))
                badge.set(field, part);
        return badge;
    }
    if (key == "rate_us" && value.isRecord()) {
        // Both numbers are needed, or neither is kept. The test for finite values is not covered
        // by the one for negative ones, since NaN < 0 is false.
        const Value last = value["last_occurrence"];
        const Value interval = value["occurence_interval"];
        if (!last.isNumber() || !interval.isNumber() || !std::isfinite(last.toNumber()) ||
            !std::isfinite(interval.toNumber()) || last.toNumber() < 0 || interval.toNumber() < 0)
            return {};
        return Value::record({{"last_occurrence", last}, {"occurence_interval", interval}});
    }
    return {};
}

void sendIdentity(Exchange& exchange) {
    exchange.reply("set_identity", ownIdentity(exchange.accounts, exchange.session));
    exchange.reply("message_counter", inboxCounters(exchange.accounts, exchange.session.account, exchange.now));
}

void sendIdentities(Exchange& exchange) {
    // The answer holds one entry for each id asked, in the same order, so that it can be matched
    // by position: a known id, a number and an unknown id give a record, null and null.
    const Value asked = exchange.data["data"];
    Value records = Value::list();
    if (asked.isList() && asked.size() <= kMostAskedAtOnce)
        for (const Value id : asked.items()) {
            const std::optional<std::int64_t> account =
                id.isText() ? exchange.accounts.accountOf(id.text()) : std::nullopt;
            records.push(account ? publicIdentity(exchange.accounts, *account, exchange.data["properties"])
                                 : Value(nullptr));
        }
    exchange.reply("identities", Value::record({{"data", records}}));
}

/// Writes one property of the session's own identity; nobody can write another's.
void setProperty(Exchange& exchange) {
    // The key is a path of exactly two steps, as ["properties", "name"]. Properties that the
    // server writes for itself are no accepted names, so a client cannot move its own
    // "next_invitation" this way.
    const Value change = exchange.data["changes"];
    const Value key = change["key"];
    if (!key.isList() || key.size() != 2 || key[0] != "properties" || !key[1].isText())
        return;
    const std::string name = key[1].textOr();
    if (const Value accepted = acceptedProperty(name, change["value"]); !accepted.isUndefined())
        exchange.accounts.setProperty(exchange.session.account, name, accepted);
}

constexpr Route kRoutes[] = {
    {"vnode_identity", "get", sendIdentity},
    {"vnode_identity", "identities", sendIdentities},
    {"vnode_identity", "set", setProperty},
};

} // namespace

// The span points into a constant table that lives as long as the program, so it may be kept.
std::span<const Route> identityRoutes() {
    return kRoutes;
}

// The session must carry the identity and the account of the same player, since the id comes from
// the one and all the rest from the other. "login" is left out entirely when the account has none.
Value ownIdentity(Accounts& accounts, const Session& session) {
    const std::int64_t account = session.account;
    Value record = Value::record({{"id", session.identity}});
    if (const std::optional<std::string> login = accounts.loginOf(account))
        record.set("login", *login);
    record.set("aliases", Value::listOf(accounts.aliasesOf(account)));
    record.set("devices",
               Value::listOf(column(accounts, "SELECT id FROM devices WHERE account = ? ORDER BY rowid", account)));
    record.set("sns", Value::listOf(column(accounts, "SELECT id FROM sns WHERE account = ? ORDER BY rowid", account)));
    record.set("states", statesOf(accounts, account, session.village, true));
    record.set("tokens", Value::list({accounts.invitationToken(account)}));
    record.set("relations", relationsOf(accounts, account));
    record.set("properties", accounts.properties(account));
    return record;
}

// Device ids are taken out of the aliases, for the reason given at the villages above. The
// comparison with the account's identity is 0 for the alias that equals it and 1 for the others,
// so that alias comes first.
Value publicIdentity(Accounts& accounts, std::int64_t account, const Value& wanted) {
    const Value aliases = Value::list();
    accounts.database().forEach(
        "SELECT alias FROM aliases WHERE account = ? AND alias NOT IN (SELECT id FROM devices) ORDER BY "
        "alias != (SELECT identity FROM accounts WHERE id = ?), rowid",
        {account, account}, [&aliases](Statement& row) { aliases.push(row.text(0)); });
    const Value all = accounts.properties(account);
    // Without a list of wanted keys all public properties go out; with one, those that are on both
    // lists. Asking for "name" and "rate_us" gives the name alone, and an empty list gives
    // nothing.
    const Value properties = Value::record();
    for (const std::string_view key : kPublicProperties)
        if (all.has(key) && (!wanted.isList() || wanted.contains(Value(key))))
            properties.set(key, all[key]);
    return Value::record({{"id", accounts.identityOf(account)},
                          {"aliases", aliases},
                          {"states", statesOf(accounts, account, {}, false)},
                          {"relations", Value::list()},
                          {"properties", properties}});
}

} // namespace zanderly::sandbox
