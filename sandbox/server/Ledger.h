#pragma once

#include "base/Value.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace zanderly::sandbox {

class Database;

/// What a snapshot of the running game holds of the credits that the server granted: every chain's day up to the
/// entry of the alert tree that the game took in last, and the orders that the game has credited since the snapshot
/// before.
struct HeldCredits {
    std::int64_t days = 0;
    std::vector<std::string> orders{};
    /// The tutorial's counts that the game has told the server or is about to, by chain: the snapshot holds the play
    /// that they count, though their messages may not have come yet. Plain data, since a snapshot held for want of
    /// room is kept by whichever thread serves the next message.
    std::map<std::string, std::int32_t, std::less<>> steps{};
};

/// One chain's day that the village has not claimed yet, by its entry.
struct OpenDay {
    std::int64_t entry = 0;
    std::int64_t step = 0;
};

/// The server's ledger: every credit that it grants (a delivered order, a day of a chain, a ranking's prize) is an
/// entry with its own number, written in the transaction that grants it. An entry waits until a snapshot of the village
/// holds it, in the snapshot's transaction; a start hands the game the orders that still wait, once, and the chains'
/// days that wait go out in their alerts. What it writes belongs to the transaction of the message or the snapshot that
/// it serves.
class Ledger {
public:
    explicit Ledger(Database& db) : _db(db) {}

    /// An order's credit, which moves money: its transaction reaches the disk before it is answered.
    void grantOrder(const std::string& village, const std::string& order, const Value& rewards, double now);
    /// A chain's day; answers its entry. A day that the game shows by itself, as after a catch-up that it asked for,
    /// is held by every snapshot taken after the grant; any other, by those that took in an alert tree showing it.
    std::int64_t grantDay(const std::string& village, const std::string& type, std::int64_t step, const Value& rewards,
                          double now, bool shownByGame);
    /// The chain after its latest grant, if the ledger has one of that chain later than the entry and the chain has not
    /// ended since.
    std::optional<Value> chainAfter(const std::string& village, const std::string& type, std::int64_t entry);
    /// A chain that a damaged file lost starts again: its days still open are given up, and what the ledger recorded of
    /// it is followed no more.
    void endChain(const std::string& village, const std::string& type, double now);
    void recordChain(std::int64_t entry, const Value& chain);
    /// The chain's days that the village has not claimed, nor the game said that it claimed, oldest first.
    std::vector<OpenDay> openDays(const std::string& village, const std::string& type);
    /// The game says that it took these days from their alerts; the next snapshot holds that.
    void hearClaims(const std::vector<std::int64_t>& entries);
    /// At a start, the claims heard after the latest snapshot were not kept with the village, which still shows
    /// their days: they are open again.
    void reopenUnkeptClaims(const std::string& village);
    /// The latest day granted to the village, which the alert tree that shows every open day is marked with.
    std::int64_t lastDay(const std::string& village);
    /// A ranking's prize, as the alert node that shows it; answers its entry. It waits until a snapshot that took in a
    /// tree marked with it or later holds it.
    std::int64_t grantPrize(const std::string& village, const std::string& ranking, const Value& node, double now);
    /// The latest prize that no snapshot of the village holds yet, as its entry and its alert node.
    std::optional<std::pair<std::int64_t, Value>> waitingPrize(const std::string& village);
    /// Whether that entry is of that village's chain.
    bool knows(const std::string& village, const std::string& type, std::int64_t entry);

    /// "waiting", "promised" while the running game says that it credits it itself, "kept" once a snapshot held it,
    /// "handed" once a start credited it, or empty for an order that has no entry.
    std::string orderState(const std::string& order);
    /// The running game holds the order's credit and gives it once its village stands again, as after a reload: a
    /// request for the state meanwhile must not credit it too. A promise lasts until a snapshot holds the order, or
    /// until the server starts again, which the game that made it did not outlive.
    void promise(const std::string& order);
    void forgetPromises();
    /// In the transaction of a snapshot of the village: what it holds is kept, and the days that the game had shown
    /// and that are gone from its alerts were claimed.
    void keep(const std::string& village, const HeldCredits& held, const Value& alerts);
    /// At a start, before the game is sent its state: the orders that still wait are credited to it, and handed.
    /// Answers whether there were any.
    bool handWaitingOrders(const std::string& village, const Value& state);
    /// What the records and the snapshots disagree on, as lines for the terminal; none if they agree.
    std::vector<std::string> disagreements();

private:
    void markVillage(const std::string& village);

    Database& _db;
};

} // namespace zanderly::sandbox
