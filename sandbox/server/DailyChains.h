#pragma once

#include "base/Value.h"
#include "platform/Folder.h"

#include <map>
#include <optional>
#include <vector>

namespace zanderly::sandbox {

class Accounts;
struct Exchange;

/// Texts of files in the server's folder, by path, that a message writes once its transaction has committed: a file
/// written before would outlive a rollback, and a receipt whose order was undone could start its chain again.
using HeldFiles = std::map<std::string, std::string, std::less<>>;

class Database;

/// What became of a village's chains whose file was damaged, or of records that disagree, for the player to hear.
enum class ChainsMishap {
    /// They go on from the copy of their last good save.
    FromCopy,
    /// Only the chains that could be read go on.
    Partly,
    /// The calendar starts again at its first day.
    Anew,
    /// The chains' file knew days that the records, cut short, do not: they are left out.
    AheadOfRecords,
    /// The records and the snapshots disagree.
    RecordsDisagree,
};

/// The daily reward chains as the server keeps them, apart from the snapshots: a step each local day, repairs
/// mirrored, and the steps given but not yet claimed, which the server puts into the alert tree it sends. They lie in
/// files of the server's folder, so that any instance over that folder sees the same chains; `dailyChainRoutes`
/// answers their messages. Each save also keeps a copy, which a damaged file falls back on.
///
/// The files follow the ledger: each day given is an entry of it, written with the message's transaction, and the days
/// still to be claimed are the ledger's, whatever a file that was written late, or not at all, says.
class DailyChains {
public:
    /// The chains' rows come from the "daily_reward_chains" of the server's settings. Each village has its own chains.
    /// What is changed goes into `held`, if given, and is read back from there, rather than into the files. What a
    /// damaged file came to goes to the mishaps, if given.
    DailyChains(platform::Folder saves, Database& db, const Value& settings, HeldFiles* held = nullptr,
                std::vector<ChainsMishap>* mishaps = nullptr, double now = 0);
    /// The chains of the server that answers the exchange, held with its transaction.
    static DailyChains of(Exchange& exchange);

    // The messages: "daily_rewards_update", "daily_rewards_restore" and "daily_rewards_reset" of the chain of the
    // message's type, and "alert_triggered", which claims a step that was given.
    void update(Exchange& exchange) const;
    void restore(Exchange& exchange) const;
    void reset(Exchange& exchange) const;
    void claim(Exchange& exchange) const;
    /// Starts a chain whose first step is due at the player's next update. A chain of the same type that runs stays;
    /// answers whether it started.
    bool start(const std::string& village, const Value& chainId);
    /// At a new player's first login, for a server that gives the samples' history: a village whose sample the
    /// settings name finds the calendar's first step waiting in the state it is sent, as if it had been played the day
    /// before.
    void welcome(Accounts& accounts, const std::string& village);
    /// After a purchase of a pack that starts a chain: its first step is due on the day of the purchase, and the
    /// answer to the purchase shows it.
    void startBought(Exchange& exchange, const Value& chainId);
    /// The alert tree of a snapshot that the village is started from: every day that waits to be claimed shows.
    Value startingAlerts(const std::string& village, const Value& snapshotAlerts) const;
    /// A tree that the server sends for another reason, with the days as they stand, so that the game that takes it
    /// in keeps its mark of the days shown.
    Value treeWith(const std::string& village, const Value& alerts) const;

private:
    /// The village's chains, as the ledger has them.
    Value load(const std::string& village) const;
    /// As the file has them; a damaged file is set aside, and only its sound chains are kept.
    Value loadFile(const std::string& village) const;
    /// The days to be claimed become the ledger's open days, and a chain whose file missed its latest grant takes the
    /// chain that the grant recorded.
    void followLedger(const std::string& village, const Value& chains) const;
    static bool isSound(std::string_view type, const Value& chain);
    /// The chains of a file that reads whole and whose every chain is sound.
    std::optional<Value> readSound(const std::string& path) const;
    void setAside(const std::string& village, const Value& kept, bool fromCopy) const;
    void save(const std::string& village, const Value& chains) const;
    static std::string pathOf(const std::string& village);
    static std::string copyOf(const std::string& village);

    /// Changes the chain of the message's type, if it and its row are there, on the player's local day.
    void changeChain(Exchange& exchange, void (*change)(const Value& chain, const Value& row, double day)) const;
    /// Answers whether it gave a step.
    bool advance(const Value& chain, double day) const;
    static void restoreSteps(const Value& chain, const Value& row, double day);
    static void resetToMilestone(const Value& chain, const Value& row, double day);
    /// The snapshot's alert tree with the chains' nodes and the prize that waits as they stand, marked with the latest
    /// entry that it shows.
    Value alertsWith(const std::string& village, const Value& snapshotAlerts, const Value& chains) const;
    static Value stateOf(const Value& chains);

    platform::Folder _saves;
    Database* _db;
    HeldFiles* _held;
    std::vector<ChainsMishap>* _mishaps;
    Value _rows;
    Value _profileChain;
    /// The samples whose calendar waits with its first step at the first start.
    Value _firstDayWaits;
    /// When the days given are granted, in seconds since 1970.
    double _now;
    /// Whether the game shows the days given by itself, as it does those of a repair that it asked for.
    mutable bool _shownByGame = false;
};

} // namespace zanderly::sandbox
