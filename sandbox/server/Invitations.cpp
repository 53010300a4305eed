#include "sandbox/server/Invitations.h"

#include "base/Crypto.h"
#include "sandbox/server/Database.h"

#include <cmath>

namespace zanderly::sandbox {
namespace {

constexpr std::string_view kCollectedTiers = "collected_invitation_tiers";
constexpr std::size_t kMessageIdBytes = 8;
constexpr double kDay = 86'400;

void addMessage(Database& db, std::string_view kind, std::string_view status, std::int64_t sender,
                std::int64_t receiver, std::int64_t sent, std::int64_t expires) {
    db.execute("INSERT INTO messages (id, type, sender, receiver, sent, expires, status) VALUES (?, ?, ?, ?, ?, ?, ?)",
               {crypto::toHex(crypto::strongRandom(kMessageIdBytes)), std::string(kind), sender, receiver, sent,
                expires, std::string(status)});
}

} // namespace

void welcomeWithAcceptances(Accounts& accounts, const Value& settings, std::string_view village, std::int64_t account,
                            double now) {
    Database& db = accounts.database();
    const auto sent = static_cast<std::int64_t>(std::floor(now));
    const auto life = static_cast<std::int64_t>(settings["social"]["invitation_life"].orElse(7 * kDay).toNumber());
    for (const Value id : settings["social"]["accepted_in"][village].items()) {
        const std::optional<std::int64_t> other = accounts.accountOfSample(id.textOr());
        if (!other)
            continue;
        for (const auto& [from, to] : {std::pair(account, *other), std::pair(*other, account)})
            db.execute("INSERT OR REPLACE INTO relations (account, other, state, updated) VALUES (?, ?, 'friend', ?)",
                       {from, to, sent});
        addMessage(db, "invite_sent", "accepted", account, *other, sent, sent + life);
        addMessage(db, "invite_accepted", "waiting", *other, account, sent, sent + life);
    }
}

Value withCollectedTiers(Accounts& accounts, std::int64_t account, Value state) {
    if (!state["properties"].isRecord())
        return state;
    const Value kept = state["properties"][kCollectedTiers];
    const Value collected = kept.isList() ? kept : Value::list();
    accounts.database().forEach("SELECT tier FROM collected_tiers WHERE account = ? ORDER BY rowid", {account},
                                [&collected](Statement& row) {
                                    const std::string tier = row.text(0);
                                    for (const Value each : collected.items())
                                        if (each.toText() == tier)
                                            return;
                                    collected.push(tier);
                                });
    if (!collected.empty())
        state["properties"].set(kCollectedTiers, collected);
    return state;
}

} // namespace zanderly::sandbox
