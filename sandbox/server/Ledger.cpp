/*
 * Records credits as rows of the ledger table and moves them between states as snapshots, claims
 * and starts come in. A day goes from 'waiting' or 'shown' to 'kept' when a snapshot holds it, may
 * pass through 'heard' when the game reports a claim, and ends as 'claimed'. An order leaves
 * 'waiting' by being promised, kept or handed, and a prize by being kept. The grants write the
 * rows; keep settles them against a snapshot, then recomputes the village's mark. The object holds
 * just a database reference, so its state between calls is in the tables.
 */
#include "sandbox/server/Ledger.h"

#include "base/Json.h"
#include "base/Text.h"
#include "sandbox/server/Database.h"

#include <cmath>

namespace zanderly::sandbox {
namespace {

constexpr std::string_view kPremiumChain = "daily_premium";

// Rounds down, not toward zero: 12.9 becomes 12, and -0.5 becomes -1.
std::int64_t whole(double now) {
    return static_cast<std::int64_t>(std::floor(now));
}

Value child(const Value& node, std::string_view tag) {
    return node["children"][tag];
}

/// Whether the alert tree shows the chain's day, where the server puts it: the bought chain's days share one node.
bool shows(const Value& alerts, const std::string& type, std::int64_t step) {
    // Step 3 of an ordinary chain is looked up under profile, daily_rewards, "3". For the bought
    // chain the step is ignored, so its open days all count as shown while the shared node stands.
    const Value node = type == kPremiumChain
                           ? child(child(child(alerts, "premium_shop"), "special_offer"), kPremiumChain)
                           : child(child(child(alerts, "profile"), "daily_rewards"), std::to_string(step));
    // A node marked virtual counts as absent, just like a missing one.
    return node.isRecord() && !node["virtual"].truthy();
}

} // namespace

void Ledger::grantOrder(const std::string& village, const std::string& order, const Value& rewards, double now) {
    // Rewards that aren't a list are stored as an empty one, so handWaitingOrders can walk them.
    // No state is named, so the column's default applies.
    _db.execute("INSERT INTO ledger (village, kind, key, rewards, granted) VALUES (?, 'order', ?, ?, ?)",
                {village, order, json::encode(rewards.isList() ? rewards : Value::list()), whole(now)});
    _db.mustLast();
}

std::int64_t Ledger::grantDay(const std::string& village, const std::string& type, std::int64_t step,
                              const Value& rewards, double now, bool shownByGame) {
    // The state decides how keep treats the day: 'shown' is held by the next snapshot whatever its
    // number, 'waiting' only once held.days reaches this entry.
    _db.execute(
        "INSERT INTO ledger (village, kind, key, step, rewards, state, granted) VALUES (?, 'day', ?, ?, ?, ?, ?)",
        {village, type, step, json::encode(rewards.isList() ? rewards : Value::list()),
         std::string(shownByGame ? "shown" : "waiting"), whole(now)});
    _db.mustLast();
    return _db.lastInsert();
}

std::optional<Value> Ledger::chainAfter(const std::string& village, const std::string& type, std::int64_t entry) {
    // Only the newest entry after the given one counts. If entry 5 recorded a chain and endChain
    // then wrote entry 9, a call with 3 finds 9, whose chain is null, and answers nothing instead
    // of falling back to 5.
    const std::optional<Field> chain = _db.scalar(
        "SELECT chain FROM ledger WHERE village = ? AND kind = 'day' AND key = ? AND id > ? ORDER BY id DESC LIMIT 1",
        {village, type, entry});
    if (!chain || !std::holds_alternative<std::string>(*chain))
        return std::nullopt;
    try {
        return json::decode(std::get<std::string>(*chain));
    } catch (const DecodeError&) {
        return std::nullopt;
    }
}

void Ledger::endChain(const std::string& village, const std::string& type, double now) {
    // A chain without any entry has nothing to end, so no closing entry is written for it.
    if (!_db.scalar("SELECT 1 FROM ledger WHERE village = ? AND kind = 'day' AND key = ?", {village, type}))
        return;
    _db.execute("UPDATE ledger SET state = 'claimed' WHERE village = ? AND kind = 'day' AND key = ?", {village, type});
    // An entry without a chain, and of no day: the chain recorded before it is over.
    _db.execute("INSERT INTO ledger (village, kind, key, step, state, granted) VALUES (?, 'day', ?, 0, 'claimed', ?)",
                {village, type, whole(now)});
}

void Ledger::recordChain(std::int64_t entry, const Value& chain) {
    _db.execute("UPDATE ledger SET chain = ? WHERE id = ?", {json::encode(chain), entry});
}

std::vector<OpenDay> Ledger::openDays(const std::string& village, const std::string& type) {
    std::vector<OpenDay> open;
    // Days in 'heard' are left out although no snapshot has confirmed their claim;
    // reopenUnkeptClaims brings them back if none does.
    _db.forEach(
        "SELECT id, step FROM ledger WHERE village = ? AND kind = 'day' AND key = ? AND state NOT IN ('claimed', "
        "'heard') ORDER BY id",
        {village, type}, [&open](Statement& row) {
            open.push_back({row.integer(0), row.integer(1)});
        });
    return open;
}

void Ledger::hearClaims(const std::vector<std::int64_t>& entries) {
    // 'claimed' is final, so a claim reported late can't turn it back into 'heard', which a start
    // would reopen.
    for (const std::int64_t entry : entries)
        _db.execute("UPDATE ledger SET state = 'heard' WHERE id = ? AND kind = 'day' AND state != 'claimed'", {entry});
}

void Ledger::reopenUnkeptClaims(const std::string& village) {
    // They go back to 'kept', not 'waiting', so the next call of keep compares them with the
    // alerts again.
    _db.execute("UPDATE ledger SET state = 'kept' WHERE village = ? AND kind = 'day' AND state = 'heard'", {village});
}

std::int64_t Ledger::lastDay(const std::string& village) {
    // MAX over no rows still gives one row, holding null, hence the check of the type; 0 then
    // means no day. The closing entries of endChain are of kind 'day' too and count here.
    const std::optional<Field> last =
        _db.scalar("SELECT MAX(id) FROM ledger WHERE village = ? AND kind = 'day'", {village});
    return last && std::holds_alternative<std::int64_t>(*last) ? std::get<std::int64_t>(*last) : 0;
}

// For a prize the chain column holds the whole alert node, which waitingPrize decodes again; the
// rewards are also stored by themselves, like those of other entries.
std::int64_t Ledger::grantPrize(const std::string& village, const std::string& ranking, const Value& node, double now) {
    const Value rewards = node["rewards"];
    _db.execute(
        "INSERT INTO ledger (village, kind, key, rewards, chain, granted) VALUES (?, 'prize', ?, ?, ?, ?)",
        {village, ranking, json::encode(rewards.isList() ? rewards : Value::list()), json::encode(node), whole(now)});
    _db.mustLast();
    return _db.lastInsert();
}

std::optional<std::pair<std::int64_t, Value>> Ledger::waitingPrize(const std::string& village) {
    std::optional<std::pair<std::int64_t, Value>> found;
    // Only the newest waiting prize is tried. If its node can't be decoded or isn't a record, the
    // answer is empty and older prizes aren't looked at.
    _db.forEach("SELECT id, chain FROM ledger WHERE village = ? AND kind = 'prize' AND state = 'waiting' ORDER BY id "
                "DESC LIMIT 1",
                {village}, [&found](Statement& row) {
                    try {
                        const Value node = json::decode(row.text(1));
                        if (node.isRecord())
                            found.emplace(row.integer(0), node);
                    } catch (const DecodeError&) {
                    }
                });
    return found;
}

bool Ledger::knows(const std::string& village, const std::string& type, std::int64_t entry) {
    // The number alone isn't enough: an entry of another village or chain, or one that is an order
    // or a prize, gives false.
    return _db
        .scalar("SELECT 1 FROM ledger WHERE id = ? AND village = ? AND kind = 'day' AND key = ?",
                {entry, village, type})
        .has_value();
}

std::string Ledger::orderState(const std::string& order) {
    const std::optional<Field> state = _db.scalar("SELECT state FROM ledger WHERE kind = 'order' AND key = ?", {order});
    return state && std::holds_alternative<std::string>(*state) ? std::get<std::string>(*state) : std::string();
}

void Ledger::promise(const std::string& order) {
    // Only a waiting order can be promised, so one already kept or handed stays so. While
    // promised, it is passed over by handWaitingOrders.
    _db.execute("UPDATE ledger SET state = 'promised' WHERE kind = 'order' AND key = ? AND state = 'waiting'", {order});
}

void Ledger::forgetPromises() {
    _db.execute("UPDATE ledger SET state = 'waiting' WHERE kind = 'order' AND state = 'promised'");
}

void Ledger::keep(const std::string& village, const HeldCredits& held, const Value& alerts) {
    // The snapshot is taken after every grant that it is stored after.
    _db.execute(
        "UPDATE ledger SET state = 'kept' WHERE village = ? AND kind IN ('day', 'prize') AND (state = 'shown' OR "
        "(state = 'waiting' AND id <= ?))",
        {village, held.days});
    // Orders named by the snapshot become 'kept' from whatever state they were in, 'promised' and
    // 'handed' included.
    for (const std::string& order : held.orders)
        _db.execute("UPDATE ledger SET state = 'kept' WHERE village = ? AND kind = 'order' AND key = ?",
                    {village, order});
    // A day that the game was shown and whose alert is gone from the snapshot was claimed in the village, whether or
    // not its claim has been heard yet.
    std::vector<std::int64_t> claimed;
    // This must follow the update above, so that days which have just become 'kept' are checked
    // against the same alerts. With held.days at 7, a waiting day with entry 8 isn't selected, and
    // its absence from the tree isn't mistaken for a claim.
    _db.forEach("SELECT id, key, step FROM ledger WHERE village = ? AND kind = 'day' AND state IN ('kept', 'heard')",
                {village}, [&](Statement& row) {
                    if (!shows(alerts, row.text(1), row.integer(2)))
                        claimed.push_back(row.integer(0));
                });
    // The claims are gathered first and written afterwards, so the query doesn't run over rows
    // that are being changed.
    for (const std::int64_t entry : claimed)
        _db.execute("UPDATE ledger SET state = 'claimed' WHERE id = ?", {entry});
    markVillage(village);
}

bool Ledger::handWaitingOrders(const std::string& village, const Value& state) {
    std::vector<std::int64_t> handed;
    // Copies of a Value share their record, so what is set here and through properties below
    // reaches the caller's state despite the const reference.
    if (!state["properties"].isRecord())
        state.set("properties", Value::record());
    const Value properties = state["properties"];
    _db.forEach("SELECT id, rewards FROM ledger WHERE village = ? AND kind = 'order' AND state = 'waiting' ORDER BY id",
                {village}, [&](Statement& row) {
                    handed.push_back(row.integer(0));
                    Value rewards;
                    try {
                        rewards = json::decode(row.text(1));
                    } catch (const DecodeError&) {
                        // A list that can't be read credits nothing, but its order is already
                        // among the handed ones.
                        rewards = Value::list();
                    }
                    for (const Value reward : rewards.items()) {
                        // Each reward is a pair of property and amount, added to what is there,
                        // with a missing property counting as 0: 30 coins and the pairs (coins,
                        // 50) and (coins, 20) make 100.
                        const std::string id = reward[0].toText();
                        properties.set(id, properties[id].orElse(0).toNumber() + reward[1].toNumber());
                    }
                });
    // Leaving 'waiting' is what makes the credit happen once: a second call no longer finds these
    // orders. The change must be committed together with the credited state.
    for (const std::int64_t entry : handed)
        _db.execute("UPDATE ledger SET state = 'handed' WHERE id = ?", {entry});
    if (!handed.empty())
        markVillage(village);
    return !handed.empty();
}

// Entry numbers run across villages, so the mark may be a number that isn't this village's. With
// its entry 4 kept and 9 waiting, the mark is 8; once 9 is kept too it is 9, and a village without
// entries gets 0. Every change out of the three open states should be followed by this call.
void Ledger::markVillage(const std::string& village) {
    // The last entry such that the snapshot holds it and every one before it.
    _db.execute(
        "UPDATE villages SET ledger_mark = COALESCE((SELECT MIN(id) - 1 FROM ledger WHERE village = ?1 AND "
        "state IN ('waiting', 'shown', 'promised')), (SELECT MAX(id) FROM ledger WHERE village = ?1), 0) WHERE id = ?1",
        {village});
}

// Only reads and reports; no row is changed. The first two queries compare orders and entries in
// both directions.
std::vector<std::string> Ledger::disagreements() {
    std::vector<std::string> found;
    _db.forEach("SELECT id FROM orders o WHERE NOT EXISTS (SELECT 1 FROM ledger l WHERE l.kind = 'order' AND l.key = "
                "o.id)",
                {}, [&found](Statement& row) {
                    found.push_back(text::format("the order {} was delivered without an entry", row.text(0)));
                });
    _db.forEach("SELECT key FROM ledger l WHERE kind = 'order' AND NOT EXISTS (SELECT 1 FROM orders o WHERE o.id = "
                "l.key)",
                {}, [&found](Statement& row) {
                    found.push_back(text::format("the entry of the order {} has no order", row.text(0)));
                });
    // An empty ledger ends at 0, so any mark above 0 is then reported.
    _db.forEach("SELECT id, ledger_mark FROM villages WHERE ledger_mark > (SELECT COALESCE(MAX(id), 0) FROM ledger)",
                {}, [&found](Statement& row) {
                    found.push_back(text::format("the village {} holds entries up to {}, past the ledger's end",
                                                 row.text(0), row.integer(1)));
                });
    return found;
}

} // namespace zanderly::sandbox
