#include "sandbox/server/DailyChains.h"

#include "base/Json.h"
#include "base/Numbers.h"
#include "base/Text.h"
#include "sandbox/server/Ledger.h"
#include "sandbox/server/Routes.h"

#include <algorithm>
#include <cmath>
#include <iostream>

namespace zanderly::sandbox {
namespace {

constexpr double kDay = 86'400;
constexpr std::string_view kDailyRewards = "daily_rewards";
constexpr std::string_view kDailyPremium = "daily_premium";

/// The world's time zones run from 12 hours behind UTC to 14 hours ahead.
constexpr double kMostBehind = 12 * 3'600;
constexpr double kMostAhead = 14 * 3'600;

/// The local day of a moment, for a player whose clock is that many seconds behind UTC. An offset of no time zone is
/// refused: it would move the player's days at will, and pay a day many times over.
double localDay(double now, const Value& timezoneOffset) {
    const double offset = timezoneOffset.isNumber() ? timezoneOffset.toNumber() : std::nan("");
    if (!(offset >= -kMostAhead && offset <= kMostBehind))
        throw Refusal("The time-zone offset is none of the world's");
    return std::floor((now - offset) / kDay);
}

std::int32_t lengthOf(const Value& row) {
    return static_cast<std::int32_t>(row["rewards"].size());
}

std::int32_t milestoneOf(std::int32_t step, const Value& row) {
    const std::int32_t distance = row["milestone_steps"].toInt32();
    return distance > 0 ? step / distance * distance : 0;
}

/// A last day that is none makes the first step due on whatever day the player comes next.
Value newChain(const Value& id, const Value& row, const Value& lastDay) {
    return Value::record({{"id", id},
                          {"type", row["type"]},
                          {"current_step", 0},
                          {"current_milestone", 0},
                          {"skipped_steps", 0},
                          {"last_day", lastDay},
                          {"pending", Value::list()}});
}

/// The chain's last day becomes that day, unless it is later already: an offset from further west must not make a day
/// that was paid due again.
void settle(const Value& chain, double day) {
    const Value last = chain["last_day"];
    chain.set("last_day", last.isNumber() && last.toNumber() > day ? last.toNumber() : day);
}

void give(const Value& chain, const Value& row, std::int32_t step) {
    chain.set("current_step", step);
    chain.set("current_milestone", milestoneOf(step, row));
    chain["pending"].push(step);
    // Shown with the next update, also when a repair gave it.
    chain.set("unsent", true);
}

/// A record node of the alert tree, made where it is missing.
Value branch(const Value& node, std::string_view tag) {
    Value children = node["children"];
    if (!children.isRecord()) {
        children = Value::record();
        node.set("children", children);
    }
    Value child = children[tag];
    if (!child.isRecord()) {
        child = Value::record({{"virtual", true}});
        children.set(tag, child);
    }
    return child;
}

} // namespace

DailyChains::DailyChains(platform::Folder saves, Database& db, const Value& settings, HeldFiles* held,
                         std::vector<ChainsMishap>* mishaps, double now)
    : _saves(std::move(saves)), _db(&db), _held(held), _mishaps(mishaps),
      _rows(settings["daily_reward_chains"].orElse(Value::record())),
      _profileChain(settings["daily_rewards"]["profile_chain"]),
      _firstDayWaits(settings["daily_rewards"]["first_day_waits"].orElse(Value::list())), _now(now) {}

DailyChains DailyChains::of(Exchange& exchange) {
    return DailyChains(exchange.accounts.folder(), exchange.accounts.database(), exchange.settings, &exchange.heldFiles,
                       &exchange.mishaps, exchange.now);
}

std::string DailyChains::pathOf(const std::string& village) {
    return text::format("daily_rewards/{}.json", village);
}

std::string DailyChains::copyOf(const std::string& village) {
    return pathOf(village) + ".backup";
}

std::optional<Value> DailyChains::readSound(const std::string& path) const {
    try {
        if (!_saves.exists(path))
            return std::nullopt;
        Value read = json::decode(_saves.readText(path));
        if (!read.isRecord())
            return std::nullopt;
        for (const auto [type, chain] : read.fields())
            if (!isSound(type.text(), chain))
                return std::nullopt;
        return read;
    } catch (const DecodeError&) {
        return std::nullopt;
    } catch (const platform::FileError&) {
        return std::nullopt;
    }
}

Value DailyChains::load(const std::string& village) const {
    const Value chains = loadFile(village);
    followLedger(village, chains);
    return chains;
}

void DailyChains::followLedger(const std::string& village, const Value& chains) const {
    Ledger ledger(*_db);
    std::vector<std::string> types{std::string(kDailyRewards), std::string(kDailyPremium)};
    for (const auto [type, chain] : chains.fields())
        if (std::ranges::find(types, type.text()) == types.end())
            types.emplace_back(type.text());
    bool ahead = false;
    bool behind = false;
    for (const std::string& type : types) {
        Value chain = chains[type];
        const std::vector<OpenDay> open = ledger.openDays(village, type);
        // A file written before the latest grant, or never after it, as when the process ended in between.
        const std::optional<Value> later = ledger.chainAfter(village, type, chain["last_entry"].wholeOrZero());
        if (later && later->isRecord() && isSound(type, *later) && (chain.isRecord() || !open.empty())) {
            chain = *later;
            chains.set(type, chain);
            behind = true;
        }
        if (!chain.isRecord())
            continue;
        const Value pending = Value::list();
        const Value entries = Value::list();
        for (const OpenDay& day : open) {
            pending.push(static_cast<double>(day.step));
            entries.push(static_cast<double>(day.entry));
        }
        // Steps of a file from before the ledger have no entries yet: they get theirs when the chains are saved.
        const Value known = chain["entries"].isList() ? chain["entries"] : Value::list();
        for (const Value entry : known.items())
            ahead = ahead || !ledger.knows(village, type, entry.wholeOrZero());
        for (std::size_t at = known.size(); at < chain["pending"].size(); ++at)
            pending.push(chain["pending"][at]);
        chain.set("pending", pending);
        chain.set("entries", entries);
    }
    if (!ahead) {
        // The file is written again as the ledger has it.
        if (behind)
            save(village, chains);
        return;
    }
    std::cerr << text::format("The daily rewards {} know days that the server's records, cut short as by a loss of "
                              "power, do not; those days are left out.",
                              _saves.nativePath(pathOf(village)).string())
              << std::endl;
    if (_mishaps)
        _mishaps->push_back(ChainsMishap::AheadOfRecords);
    save(village, chains);
}

Value DailyChains::loadFile(const std::string& village) const {
    const std::string path = pathOf(village);
    if (_held != nullptr) {
        if (const auto held = _held->find(path); held != _held->end())
            return json::decode(held->second);
    }
    if (std::optional<Value> whole = readSound(path))
        return *whole;
    if (std::optional<Value> copy = readSound(copyOf(village))) {
        setAside(village, *copy, true);
        return *copy;
    }
    if (!_saves.exists(path))
        return Value::record();
    Value read;
    try {
        read = json::decode(_saves.readText(path));
    } catch (const DecodeError&) {
    }
    const Value chains = Value::record();
    if (read.isRecord())
        for (const auto [type, chain] : read.fields())
            if (isSound(type.text(), chain))
                chains.set(type.text(), chain);
    setAside(village, chains, false);
    return chains;
}

/// Whether a chain has what the steps are counted from, as `save` writes it.
bool DailyChains::isSound(std::string_view type, const Value& chain) {
    const auto isCount = [](const Value& value) {
        return value.isNumber() && value.wholeOrZero() == value.toNumber() && value.toNumber() >= 0;
    };
    if (!chain.isRecord() || !chain["id"].isText() || !(chain["type"] == type) || !chain["pending"].isList() ||
        !(chain["last_day"].isNumber() || chain["last_day"].isNull()))
        return false;
    for (const Value step : chain["pending"].items())
        if (!isCount(step))
            return false;
    return isCount(chain["current_step"]) && isCount(chain["current_milestone"]) && isCount(chain["skipped_steps"]);
}

/// A file that cannot be read whole is kept for a look, and the chains go on from its copy, or those that could be read
/// go on. A file that is missing while its copy is there was lost, and the copy takes its place.
void DailyChains::setAside(const std::string& village, const Value& kept, bool fromCopy) const {
    const std::string path = pathOf(village);
    std::string damaged = path + ".damaged";
    for (int count = 2; _saves.exists(damaged); ++count)
        damaged = text::format("{}.damaged{}", path, count);
    const bool there = _saves.exists(path);
    if (there)
        _saves.move(path, damaged);
    if (!fromCopy)
        for (const std::string_view type : {kDailyRewards, kDailyPremium})
            if (!kept.has(type))
                Ledger(*_db).endChain(village, std::string(type), _now);
    // A repair of what was there before the message, which stands whatever becomes of the message.
    if (!kept.empty()) {
        const std::string text = json::encode(kept);
        _saves.writeText(path, text);
        _saves.writeText(copyOf(village), text);
    }
    const std::string goesOn = fromCopy       ? text::format("the calendar goes on from its last good copy {}",
                                                             _saves.nativePath(copyOf(village)).string())
                               : kept.empty() ? std::string("the calendar starts again from its first day")
                                              : std::string("the chains that could be read go on");
    std::cerr << (there
                      ? text::format("The daily rewards {} were damaged and are kept as {}; {}.",
                                     _saves.nativePath(path).string(), _saves.nativePath(damaged).string(), goesOn)
                      : text::format("The daily rewards {} are missing; {}.", _saves.nativePath(path).string(), goesOn))
              << std::endl;
    if (_mishaps)
        _mishaps->push_back(fromCopy       ? ChainsMishap::FromCopy
                            : kept.empty() ? ChainsMishap::Anew
                                           : ChainsMishap::Partly);
}

void DailyChains::save(const std::string& village, const Value& chains) const {
    // Each day given since the last save becomes an entry of the ledger, with this message's transaction.
    Ledger ledger(*_db);
    for (const auto [type, chain] : chains.fields()) {
        const Value entries = chain["entries"].isList() ? chain["entries"] : Value::list();
        const Value pending = chain["pending"];
        const Value rewards = _rows[chain["id"].textOr()]["rewards"];
        std::int64_t last = 0;
        for (std::size_t at = entries.size(); at < pending.size(); ++at) {
            const std::int64_t step = pending[at].wholeOrZero();
            last = ledger.grantDay(village, std::string(type.text()), step, rewards[static_cast<std::size_t>(step) - 1],
                                   _now, _shownByGame);
            entries.push(static_cast<double>(last));
        }
        chain.set("entries", entries);
        if (last == 0)
            continue;
        chain.set("last_entry", static_cast<double>(last));
        ledger.recordChain(last, chain);
    }
    const std::string text = json::encode(chains);
    // Only a file that was written whole becomes the copy, so that the copy is always the last good one: the file
    // goes first, and the held files are written in the order of their paths.
    if (_held != nullptr) {
        _held->insert_or_assign(pathOf(village), text);
        _held->insert_or_assign(copyOf(village), text);
        return;
    }
    _saves.writeText(pathOf(village), text);
    try {
        _saves.writeText(copyOf(village), text);
    } catch (const platform::FileError& error) {
        std::cerr << error.what() << std::endl;
    }
}

void DailyChains::restore(Exchange& exchange) const {
    changeChain(exchange, restoreSteps);
}

void DailyChains::reset(Exchange& exchange) const {
    changeChain(exchange, resetToMilestone);
}

void DailyChains::changeChain(Exchange& exchange,
                              void (*change)(const Value& chain, const Value& row, double day)) const {
    const Value chains = load(exchange.session.village);
    const Value chain = chains[exchange.data["type"].textOr()];
    const Value row = _rows[chain["id"].textOr()];
    if (chain.isRecord() && row.isRecord())
        change(chain, row, localDay(exchange.now, exchange.data["timezone_offset"]));
    // The game shows the days of the repair that it asks for as it asks.
    _shownByGame = true;
    save(exchange.session.village, chains);
    _shownByGame = false;
}

bool DailyChains::start(const std::string& village, const Value& chainId) {
    const Value row = _rows[chainId.textOr()];
    const Value chains = load(village);
    if (!row.isRecord() || chains.has(row["type"].textOr()))
        return false;
    // The first step is due at the player's next update, whatever local day that falls on, and each further one a
    // local day after the step before; the day is counted from that update's offset.
    chains.set(row["type"].textOr(), newChain(chainId, row, Value(nullptr)));
    save(village, chains);
    return true;
}

void DailyChains::welcome(Accounts& accounts, const std::string& village) {
    const std::string sample = accounts.sampleOf(village);
    bool waits = false;
    for (const Value each : _firstDayWaits.items())
        waits = waits || each.textOr() == sample;
    const Value row = _rows[_profileChain.textOr()];
    const Value chains = load(village);
    if (!waits || !row.isRecord() || chains.has(kDailyRewards))
        return;
    const Value chain = newChain(_profileChain, row, Value(nullptr));
    give(chain, row, 1);
    // The state that the player is about to be sent shows the step, so that no update of the whole alert tree has to,
    // which would drop what the client has added to it meanwhile.
    chain.erase("unsent");
    chain.set("first_day", true);
    chains.set(kDailyRewards, chain);
    save(village, chains);
    const Value state = accounts.loadVillage(village);
    state.set("alerts", alertsWith(village, state["alerts"], chains));
    accounts.saveVillage(village, json::encode(state));
    // The stored state holds the day now.
    Ledger(*_db).keep(village, {.days = state["alerts"]["ledger"].wholeOrZero()}, state["alerts"]);
}

Value DailyChains::treeWith(const std::string& village, const Value& alerts) const {
    return alertsWith(village, alerts, load(village));
}

Value DailyChains::startingAlerts(const std::string& village, const Value& snapshotAlerts) const {
    Ledger(*_db).reopenUnkeptClaims(village);
    const Value chains = load(village);
    save(village, chains);
    return alertsWith(village, snapshotAlerts, chains);
}

void DailyChains::startBought(Exchange& exchange, const Value& chainId) {
    const std::string& village = exchange.session.village;
    if (!start(village, chainId))
        return;
    const Value chains = load(village);
    const Value chain = chains[_rows[chainId.textOr()]["type"].textOr()];
    // The day counts from the purchase's own offset, so that the next local day brings the second step.
    // The step stays marked unsent, so that the next update shows it again should this answer be lost.
    advance(chain, localDay(exchange.now, exchange.data["timezone_offset"]));
    save(village, chains);
    exchange.reply("alerts_update", alertsWith(village, exchange.village()["alerts"], chains));
}

void DailyChains::update(Exchange& exchange) const {
    const Value chains = load(exchange.session.village);
    const double day = localDay(exchange.now, exchange.data["timezone_offset"]);
    if (!chains.has(kDailyRewards) && _rows.has(_profileChain.textOr()))
        chains.set(kDailyRewards, newChain(_profileChain, _rows[_profileChain.textOr()], day));
    bool given = false;
    for (const auto [type, chain] : chains.fields()) {
        advance(chain, day);
        given = chain["unsent"].truthy() || given;
        chain.erase("unsent");
    }
    // A bought chain whose last step has been claimed is over, and another may be bought.
    const Value premium = chains[kDailyPremium];
    if (premium.isRecord() && premium["pending"].empty() &&
        premium["current_step"].toInt32() >= lengthOf(_rows[premium["id"].textOr()]))
        chains.erase(kDailyPremium);
    // Saved first, so that the days given have their entries in the tree that shows them.
    save(exchange.session.village, chains);
    // The tree is the snapshot's, which may lag behind the client: it is sent only when there is a new step to show.
    if (given)
        exchange.reply("alerts_update", alertsWith(exchange.session.village, exchange.village()["alerts"], chains));
    exchange.reply("daily_rewards_update", stateOf(chains));
}

bool DailyChains::advance(const Value& chain, double day) const {
    const Value row = _rows[chain["id"].textOr()];
    // The step given at the first login was today's, on the player's own clock.
    if (chain["first_day"].truthy()) {
        chain.erase("first_day");
        chain.set("last_day", day);
        return false;
    }
    if (!chain["last_day"].isNumber())
        chain.set("last_day", day - 1);
    const double lastDay = chain["last_day"].toNumber();
    if (!row.isRecord() || day <= lastDay)
        return false;
    const bool calendar = chain["type"] == kDailyRewards;
    const bool broken = chain["skipped_steps"].toInt32() > 0;
    if (!broken && chain["current_step"].toInt32() >= lengthOf(row)) {
        // A finished calendar starts again once its last step was claimed, however long ago; a premium chain ends.
        if (!chain["pending"].empty() || !calendar)
            return false;
        chain.set("current_step", 0);
        chain.set("current_milestone", 0);
    } else if (calendar && (broken || day - lastDay > 1)) {
        // A broken calendar is the days missed since its last step, and today's: the longer away, the longer it is.
        chain.set("skipped_steps",
                  std::min(day - lastDay, static_cast<double>(lengthOf(row) - chain["current_step"].toInt32())));
        return false;
    }
    // A bought chain goes on after missed days.
    chain.set("last_day", day);
    give(chain, row, chain["current_step"].toInt32() + 1);
    return true;
}

void DailyChains::restoreSteps(const Value& chain, const Value& row, double day) {
    const std::int32_t skipped = chain["skipped_steps"].toInt32();
    for (std::int32_t each = 0; each < skipped && chain["current_step"].toInt32() < lengthOf(row); ++each)
        give(chain, row, chain["current_step"].toInt32() + 1);
    chain.set("skipped_steps", 0);
    // The stretch ended with today's step.
    settle(chain, day);
}

void DailyChains::resetToMilestone(const Value& chain, const Value& row, double day) {
    // Only a broken chain goes back to its milestone: another would pay its steps since again.
    if (chain["skipped_steps"].toInt32() <= 0)
        return;
    chain.set("skipped_steps", 0);
    const std::int32_t next = chain["current_milestone"].toInt32() + 1;
    if (next <= lengthOf(row))
        give(chain, row, next);
    else
        chain.set("current_step", lengthOf(row));
    settle(chain, day);
}

void DailyChains::claim(Exchange& exchange) const {
    const Value chains = load(exchange.session.village);
    std::vector<std::string> segments;
    for (const Value segment : exchange.data["path"].items())
        segments.push_back(segment.toText());
    const std::string joined = text::join(segments, "/");
    std::vector<std::int64_t> claimed;
    for (const auto [type, chain] : chains.fields()) {
        const Value pending = chain["pending"];
        const Value entries = chain["entries"];
        const Value kept = Value::list();
        const Value keptEntries = Value::list();
        for (std::size_t index = 0; index < pending.size(); ++index) {
            const Value step = pending[index];
            const std::string at = type == kDailyPremium ? "premium_shop/special_offer/daily_premium"
                                                         : "profile/daily_rewards/" + step.toText();
            if (at != joined) {
                kept.push(step);
                keptEntries.push(entries[index]);
            } else {
                claimed.push_back(entries[index].wholeOrZero());
            }
        }
        chain.set("pending", kept);
        chain.set("entries", keptEntries);
    }
    Ledger(*_db).hearClaims(claimed);
    save(exchange.session.village, chains);
}

Value DailyChains::alertsWith(const std::string& village, const Value& snapshotAlerts, const Value& chains) const {
    Value root = snapshotAlerts.isRecord() ? snapshotAlerts.clone() : Value::record({{"virtual", true}});
    // The chains' nodes are the server's own: what the snapshot holds of them may have been claimed since.
    branch(root, "profile")["children"].erase(kDailyRewards);
    branch(branch(root, "premium_shop"), "special_offer")["children"].erase(kDailyPremium);
    // The game keeps the tree whole in its state, so a snapshot tells which days it had been shown.
    double shown = 0;
    for (const auto [type, chain] : chains.fields())
        for (const Value entry : chain["entries"].items())
            shown = std::max(shown, entry.toNumber());
    // A prize that no snapshot holds yet shows again, as the node that the snapshot may have lost, and the tree is
    // marked with it so that the snapshot that took the tree in holds it.
    if (const auto prize = Ledger(*_db).waitingPrize(village)) {
        const Value rankings = branch(branch(root, "shelters"), "rankings");
        branch(rankings, "rewards");
        rankings["children"].set("rewards", prize->second.clone());
        shown = std::max(shown, static_cast<double>(prize->first));
    }
    root.set("ledger", shown);
    for (const auto [type, chain] : chains.fields()) {
        const Value rewards = _rows[chain["id"].textOr()]["rewards"];
        for (const Value step : chain["pending"].items()) {
            const Value node = type == kDailyPremium
                                   ? branch(branch(branch(root, "premium_shop"), "special_offer"), kDailyPremium)
                                   : branch(branch(branch(root, "profile"), kDailyRewards), step.toText());
            node.set("virtual", false);
            // The bought days share one node: a day left unclaimed stands beside the next, and one claim pays both.
            if (!node["rewards"].isList())
                node.set("rewards", Value::list());
            node["rewards"].push(rewards[step.toInt32() - 1]);
        }
    }
    return root;
}

Value DailyChains::stateOf(const Value& chains) {
    Value state = Value::record();
    for (const auto [type, chain] : chains.fields())
        state.set(type.text(), Value::record({{"id", chain["id"]},
                                              {"current_milestone", chain["current_milestone"]},
                                              {"current_step", chain["current_step"]},
                                              {"skipped_steps", chain["skipped_steps"]}}));
    return state;
}

namespace {

void updateChains(Exchange& exchange) {
    DailyChains::of(exchange).update(exchange);
}

void restoreChain(Exchange& exchange) {
    DailyChains::of(exchange).restore(exchange);
}

void resetChain(Exchange& exchange) {
    DailyChains::of(exchange).reset(exchange);
}

void claimStep(Exchange& exchange) {
    DailyChains::of(exchange).claim(exchange);
}

constexpr Route kRoutes[] = {
    {kDailyRewards, "daily_rewards_update", updateChains},
    {kDailyRewards, "daily_rewards_restore", restoreChain},
    {kDailyRewards, "daily_rewards_reset", resetChain},
    {"player", "alert_triggered", claimStep},
};

} // namespace

std::span<const Route> dailyChainRoutes() {
    return kRoutes;
}

} // namespace zanderly::sandbox
