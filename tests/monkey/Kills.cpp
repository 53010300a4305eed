#include "monkey/Kills.h"

#include "app/Main.h"
#include "base/Crypto.h"
#include "base/Errors.h"
#include "base/Json.h"
#include "extensions/PlayPayment.h"
#include "monkey/Errands.h"
#include "monkey/Monkey.h"
#include "monkey/VillageRules.h"
#include "quests/tutorial/Tutorial.h"
#include "quests/tutorial/TutorialChain.h"
#include "sandbox/server/Accounts.h"
#include "sandbox/server/Database.h"
#include "sandbox/snapshot/Snapshot.h"
#include "sandbox/store/StandInStore.h"
#include "shell/G.h"
#include "shell/GameState.h"
#include "support/TemporaryFolder.h"
#include "world/objects/WorldObjectManager.h"
#include "world/village/VillageManager.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <iostream>
#include <limits>
#include <map>
#include <random>
#include <set>
#include <span>
#include <thread>

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace zanderly::monkey {
namespace {

using platform::Millis;
using Clock = std::chrono::steady_clock;

/// What a killed game is allowed to forget.
constexpr Millis kMostLost = 1000;
/// What counts as under way at a kill: whatever the last moments of play began.
constexpr Millis kInFlight = 2000;
constexpr auto kLook = std::chrono::milliseconds(10);
constexpr std::size_t kStoryShown = 60;
/// Stands for a save whose village could not be counted, because it was written while none stood.
constexpr std::string_view kUncounted = "?";

bool ownVillageStands() {
    return G::main && G::main->isLoadingBarCompleted && G::village && G::village->registered() && G::stateMgr &&
           G::stateMgr->isInNormalMode() && G::objects && !G::objects->all().empty();
}

/// What the saver looks at before it saves.
std::string phaseOfGame() {
    if (!G::main || !G::main->isLoadingBarCompleted)
        return "loading";
    if (!G::village || !G::village->registered())
        return "no_village";
    return G::stateMgr ? G::stateMgr->getCurrentState() : "no_state";
}

/// Where the census of a save with that digest is kept, to tell what a start brought back differently.
std::filesystem::path censusFile(const std::filesystem::path& storage, std::string_view digest) {
    return storage.parent_path() / text::format("census-{}", digest);
}

/// Keeps the census of the running village, and answers its digest.
std::string keepCensus(const std::filesystem::path& storage, const Value& snapshot) {
    const std::string lines = text::join(census(snapshot), "\n");
    std::string digest = crypto::md5Hex(asBytes(lines));
    std::ofstream(censusFile(storage, digest)) << lines;
    return digest;
}

/// What a census has that the one of the digest lacks (+), and what it lacks (-).
std::string censusChanges(const std::filesystem::path& storage, std::string_view digest,
                          const std::vector<std::string>& now) {
    std::ifstream file(censusFile(storage, digest));
    std::vector<std::string> kept;
    for (std::string line; std::getline(file, line);)
        kept.push_back(line);
    std::vector<std::string> changes;
    std::ranges::set_difference(kept, now, std::back_inserter(changes));
    for (std::string& line : changes)
        line.insert(0, "- ");
    const std::size_t lost = changes.size();
    std::ranges::set_difference(now, kept, std::back_inserter(changes));
    for (std::string& line : std::span(changes).subspan(lost))
        line.insert(0, "+ ");
    return text::join(changes, "\n");
}

/// The last state on disk that the next start must bring back.
struct Save {
    Millis time = 0;
    /// What the file holds. Its inode cannot tell saves apart, since a replaced file's number is soon used again.
    std::string file;
    std::string census;
    /// How many snapshots the server had taken in that start, as it took this one.
    std::uint64_t count = 0;
};

/// The orders that the store keeps paid and not yet consumed, in that storage.
std::set<std::string> unconsumedOrders(const std::filesystem::path& storage) {
    std::set<std::string> orders;
    std::ifstream file(storage / sandbox::StandInStore::kFileName);
    if (!file)
        return orders;
    try {
        for (const Value kept :
             json::decode(std::string{std::istreambuf_iterator<char>(file), {}})["unconsumed"].items())
            orders.insert(kept["order"].textOr());
    } catch (const DecodeError&) {
        // The store reads such a file as holding nothing, and so does the game.
    }
    return orders;
}

/// How many steps of each chain of the tutorial the server keeps as done, read from outside it.
Value storedTutorial(const std::filesystem::path& storage, const std::string& village) {
    const std::optional<std::string> state = sandbox::Accounts::storedVillage(storage / "server", village);
    try {
        return state ? json::decode(*state)["tutorials"] : Value();
    } catch (const DecodeError&) {
        return Value();
    }
}

/// The digest of the village that the server keeps in that storage, if it keeps one.
std::optional<std::string> savedFile(const std::filesystem::path& storage, const std::string& village) {
    const std::optional<std::string> state = sandbox::Accounts::storedVillage(storage / "server", village);
    return state ? std::optional(crypto::md5Hex(asBytes(*state))) : std::nullopt;
}

/// Runs in the child: writes, after every frame, the time, the messages that the server heard while the own village
/// stood, and each new save of the village with what it holds. Lines reach the file at once, so a kill loses none.
class Witness {
public:
    /// Expects the start to bring back that save.
    Witness(Monkey& monkey, int file, const Save& expected, std::filesystem::path storage)
        : _monkey(monkey), _file(file), _expected(expected.census), _storage(std::move(storage)),
          _kept(unconsumedOrders(_storage)) {
        // As the village stands up, before whatever fell due since the save: the rewards of a day that waited are
        // collected as the game starts, by its first frame.
        G::villageInited.addUnowned([this] { _restored = census(sandbox::snapshotPlayerState()); },
                                    ListenOptions(std::numeric_limits<std::int32_t>::max()).once());
    }

    void look() {
        const Millis now = _monkey.platform().clock.now();
        lookAtStore(now);
        const bool stands = ownVillageStands();
        lookAtTutorial(now, stands);
        if (!_checked && _restored) {
            _checked = true;
            if (!_expected.empty() && _expected != kUncounted &&
                crypto::md5Hex(asBytes(text::join(*_restored, "\n"))) != _expected)
                throw std::runtime_error("The start did not bring back the village as it was saved:\n" +
                                         censusChanges(_storage, _expected, *_restored));
            write(text::format("restored {}\n", now));
        }
        const std::uint64_t saves = _monkey.game().server().saveCount();
        // A save made while a level waits for its experience to be picked up starts at that level: it is not compared.
        if (std::exchange(_saves, saves) != saves) {
            const Value snapshot = stands && _stood ? sandbox::snapshotPlayerState() : Value();
            write(text::format("save {} {} {} {}\n", now, savedFile(_storage, _monkey.village()).value(),
                               stands && _stood && !levelWaitsForPickup(snapshot["properties"])
                                   ? keepCensus(_storage, snapshot)
                                   : std::string(kUncounted),
                               saves));
        }
        const std::uint64_t requests = _monkey.game().server().requestCount();
        if (std::exchange(_requests, requests) != requests && stands)
            write(text::format("heard {}\n", now));
        if (const std::string phase = phaseOfGame(); std::exchange(_phase, phase) != phase)
            write(text::format("phase {} {}\n", now, phase));
        _stood = stands;
        write(text::format("t {}\n", now));
    }

    void moved(std::string_view move) const {
        write(text::format("move {} {}\n", _monkey.platform().clock.now(), text::replaceAll(move, " ", "_")));
    }

private:
    /// Notes each order that the store keeps or consumes, and each purchase that it tells the game to deliver.
    void lookAtStore(Millis now) {
        const std::set<std::string> kept = unconsumedOrders(_storage);
        for (const std::string& order : kept)
            if (!_kept.contains(order))
                write(text::format("kept {} {}\n", now, order));
        for (const std::string& order : _kept)
            if (!kept.contains(order))
                write(text::format("consumed {} {}\n", now, order));
        _kept = kept;
        if (!G::iapMgr)
            return;
        // Each start opens the store anew.
        const Ref<platform::ExtensionContext> store = extensions::PlayPayment::kBridge.context();
        if (!store || store.get() == _store.lock().get())
            return;
        _store = store;
        // With the snapshots taken so far: only a later one can hold its credit, though it may be taken within the same
        // millisecond.
        store->status.addUnowned([this](const platform::StatusEvent& event) {
            if (event.level == extensions::PlayPayment::VERIFIED_TRANSACTION_FINISHED)
                write(text::format("delivered {} {} {}\n", _monkey.platform().clock.now(),
                                   event.code.substr(event.code.find('#') + 1), _monkey.game().server().saveCount()));
        });
    }

    /// Notes each count of the tutorial that the server hears, which it must keep, and makes sure that, as the
    /// village first stands, each chain takes up where the server says it stood.
    void lookAtTutorial(Millis now, bool stands) {
        sandbox::LocalServer& server = _monkey.game().server();
        const int count = server.heardCounts()["complete_step"];
        const std::vector<Value> latest = server.heard("complete_step");
        const auto fresh = std::min<std::ptrdiff_t>(count - std::exchange(_stepsHeard, count), std::ssize(latest));
        for (const Value& step : std::span(latest).last(fresh))
            write(text::format("tutorial {} {} {}\n", now, step["chain_id"].toText(), step["step_num"].toInt32()));
        if (!stands || std::exchange(_tutorialChecked, true) || !G::tutorial)
            return;
        for (const Ref<quests::TutorialChain>& chain : G::tutorial->runningChains()) {
            const std::int32_t saved = storedTutorial(_storage, _monkey.village())[chain->id()].toInt32();
            if (std::cmp_not_equal(chain->doneCount(), saved))
                throw std::runtime_error(text::format("The tutorial's chain {} took up at step {}, but {} were done",
                                                      chain->id(), chain->doneCount(), saved));
        }
    }

    void write(const std::string& line) const {
        if (::write(_file, line.data(), line.size()) != static_cast<ssize_t>(line.size()))
            throw std::runtime_error("The witness cannot write");
    }

    Monkey& _monkey;
    int _file;
    std::string _expected;
    std::filesystem::path _storage;
    std::uint64_t _saves = 0;
    std::uint64_t _requests = 0;
    std::string _phase;
    bool _stood = false;
    bool _checked = false;
    std::optional<std::vector<std::string>> _restored;
    std::set<std::string> _kept;
    Weak<platform::ExtensionContext> _store;
    int _stepsHeard = 0;
    bool _tutorialChecked = false;
};

[[noreturn]] void playInChild(std::uint32_t seed, const KillPlan& plan, const std::filesystem::path& storage,
                              const std::string& address, const Save& from, const std::filesystem::path& log,
                              bool forever) {
    int status = 0;
    // A child whose parent has gone would play on forever.
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    try {
        const int file = ::open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_APPEND | O_CLOEXEC, S_IRUSR | S_IWUSR);
        Monkey monkey(seed, plan.village, {.storage = storage, .time = from.time});
        Witness witness(monkey, file, from, storage);
        Errands errands(monkey, seed, address);
        monkey.platform().afterFrame = [&witness] { witness.look(); };
        monkey.start();
        if (forever)
            for (;;) { // until the parent kills this process
                if (const std::string_view errand = errands.step(); !errand.empty())
                    witness.moved(errand);
                witness.moved(monkey.step());
            }
        // The last start delivers what was paid and never delivered.
        monkey.game().playUntil([&storage] { return unconsumedOrders(storage).empty(); });
        monkey.platform().wait(std::chrono::seconds(2));
    } catch (const std::exception& error) {
        std::cerr << "Seed " << seed << ": " << error.what() << std::endl;
        status = 1;
    }
    std::cout.flush();
    ::_exit(status);
}

Millis number(std::string_view text) {
    Millis value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

struct Delivery {
    std::string order;
    Millis time = 0;
    /// The snapshots that the server had taken in that start before it.
    std::uint64_t savesBefore = 0;
};

/// What a child's log says about its last moments.
struct Account {
    Millis end = 0;
    /// The moves, saves, messages and phases of the game, oldest first.
    std::vector<std::string> story;
    std::vector<Millis> heard;
    std::vector<Save> saves;
    bool restored = false;
    /// Orders with the time at which the store consumed them, and at which it told the game to deliver them.
    std::map<std::string, Millis> consumed;
    std::vector<Delivery> delivered;
    /// The counts of the tutorial's chains that the server heard, and when.
    std::vector<std::tuple<std::string, std::int32_t, Millis>> tutorial;
};

Account readLog(const std::filesystem::path& log) {
    Account account;
    std::ifstream file(log);
    for (std::string line; std::getline(file, line);) {
        const std::vector<std::string> words = text::split(line, " ");
        if (file.eof() || words.size() < 2)
            continue; // The kill may cut the last line short.
        if (words[0] == "t")
            account.end = number(words[1]);
        else
            account.story.push_back(line);
        if (words[0] == "heard")
            account.heard.push_back(number(words[1]));
        else if (words[0] == "save" && words.size() == 5)
            account.saves.push_back(
                {number(words[1]), words[2], words[3], static_cast<std::uint64_t>(number(words[4]))});
        else if (words[0] == "restored")
            account.restored = true;
        else if (words[0] == "consumed" && words.size() == 3)
            account.consumed[words[2]] = number(words[1]);
        else if (words[0] == "delivered" && words.size() == 4)
            account.delivered.push_back({words[2], number(words[1]), static_cast<std::uint64_t>(number(words[3]))});
        else if (words[0] == "tutorial" && words.size() == 4)
            account.tutorial.emplace_back(words[2], static_cast<std::int32_t>(number(words[3])), number(words[1]));
    }
    return account;
}

/// The first message or delivered purchase that the last saved village does not hold, though it came a second before
/// the end.
std::optional<Millis> lostMessage(const Account& account) {
    const Millis lastSave = account.saves.empty() ? -1 : account.saves.back().time;
    std::vector<Millis> changes = account.heard;
    for (const Delivery& delivery : account.delivered)
        changes.push_back(delivery.time);
    for (const Millis change : changes)
        if (change + kMostLost <= account.end && change > lastSave)
            return change;
    return std::nullopt;
}

void tellStory(std::string_view title, const Account& account) {
    std::cerr << title << ":\n";
    const std::size_t shown = std::min<std::size_t>(account.story.size(), kStoryShown);
    for (auto line = account.story.end() - shown; line != account.story.end(); ++line)
        std::cerr << "  " << *line << '\n';
}

/// What the kill cut short: a paid purchase not yet delivered, or a request or tutorial step of the last moments.
std::string inFlight(const Account& account, const std::filesystem::path& storage) {
    std::vector<std::string> busy;
    if (!unconsumedOrders(storage).empty())
        busy.emplace_back("a purchase");
    const auto recently = [&account](std::initializer_list<std::string_view> moves) {
        return std::ranges::any_of(account.story, [&](const std::string& line) {
            const std::vector<std::string> words = text::split(line, " ");
            return words.size() == 3 && words[0] == "move" && number(words[1]) + kInFlight >= account.end &&
                   std::ranges::find(moves, words[2]) != moves.end();
        });
    };
    std::string_view store;
    for (const std::string& line : account.story)
        for (const std::string_view move : {"ask_the_store", "pay_the_store", "turn_the_store_down"})
            if (line.ends_with(std::string(" ") + std::string(move)))
                store = move;
    if (store == "ask_the_store")
        busy.emplace_back("the store asking");
    else if (recently({"pay_the_store"}))
        busy.emplace_back("a payment");
    if (recently({"ask_to_register", "register", "ask_to_reset_the_password", "reset_the_password"}))
        busy.emplace_back("a registration");
    if (recently({"follow_the_tutorial"}))
        busy.emplace_back("a tutorial step");
    return text::join(busy, ", ");
}

/// What the server's database holds after a kill, opened as the next start opens it, which undoes a transaction that
/// the kill left half done.
struct DatabaseState {
    std::string integrity = "ok";
    /// The player registered under the address.
    bool registered = false;
};

DatabaseState lookAtDatabase(const std::filesystem::path& storage, const std::string& address) {
    const std::filesystem::path file = sandbox::Accounts::databaseFile(storage / "server");
    if (!std::filesystem::exists(file))
        return {};
    sandbox::Database db(file, sandbox::Accounts::schema());
    return {db.integrityCheck(), db.scalar("SELECT id FROM accounts WHERE login = ?", {address}).has_value()};
}

/// The orders of the server's ledger, with their states: "waiting" for the next start to hand over, "kept" once a
/// snapshot held what the game credited, "handed" once a start credited it.
std::map<std::string, std::string> ledgerOrders(const std::filesystem::path& storage) {
    std::map<std::string, std::string> orders;
    const std::filesystem::path file = sandbox::Accounts::databaseFile(storage / "server");
    if (!std::filesystem::exists(file))
        return orders;
    sandbox::Database db(file, sandbox::Accounts::schema());
    db.forEach("SELECT key, state FROM ledger WHERE kind = 'order'", {},
               [&orders](sandbox::Statement& row) { orders[row.text(0)] = row.text(1); });
    return orders;
}

/// The census that a start must bring back from that save: the save's, with what the orders that wait bring.
std::string withWaitingOrders(const std::filesystem::path& storage, const std::string& digest) {
    const std::filesystem::path file = sandbox::Accounts::databaseFile(storage / "server");
    if (digest.empty() || digest == kUncounted || !std::filesystem::exists(file))
        return digest;
    std::map<std::string, double> brought;
    sandbox::Database db(file, sandbox::Accounts::schema());
    db.forEach("SELECT rewards FROM ledger WHERE kind = 'order' AND state = 'waiting'", {},
               [&brought](sandbox::Statement& row) {
                   for (const Value reward : json::decode(row.text(0)).items())
                       brought[reward[0].toText()] += reward[1].toNumber();
               });
    if (brought.empty())
        return digest;
    std::ifstream saved(censusFile(storage, digest));
    std::vector<std::string> lines;
    for (std::string line; std::getline(saved, line);) {
        const std::vector<std::string> words = text::split(line, " ");
        if (isPropertyLine(line) && brought.contains(words[0])) {
            line = text::format("{} {}", words[0], Value(std::stod(words[1]) + brought[words[0]]));
            brought.erase(words[0]);
        }
        lines.push_back(line);
    }
    for (const auto& [name, amount] : brought)
        lines.push_back(text::format("{} {}", name, Value(amount)));
    std::ranges::sort(lines);
    const std::string joined = text::join(lines, "\n");
    std::string changed = crypto::md5Hex(asBytes(joined));
    std::ofstream(censusFile(storage, changed)) << joined;
    return changed;
}

/// Everything the runs have said about purchases and the tutorial, checked after each kill.
class Ledger {
public:
    /// Answers what went wrong in that round, if anything.
    std::vector<std::string> check(const Account& account, const std::filesystem::path& storage,
                                   const std::string& village, const std::string& address) {
        std::vector<std::string> faults;
        const DatabaseState database = lookAtDatabase(storage, address);
        if (database.integrity != "ok")
            faults.push_back("The server's database fails its integrity check: " + database.integrity);
        if (_registered && !database.registered)
            faults.push_back("The registration of " + address + " was lost");
        _registered = _registered || database.registered;

        const std::uint64_t lastSave = account.saves.empty() ? 0 : account.saves.back().count;
        for (const Delivery& delivery : account.delivered) {
            const std::string& order = delivery.order;
            if (_handed.contains(order))
                faults.push_back(text::format("The order {} was handed over at a start and credited again", order));
            if (++_deliveries[order] > 1)
                faults.push_back(text::format("The order {} was delivered {} times", order, _deliveries[order]));
            if (delivery.savesBefore < lastSave)
                _kept.insert(order);
        }
        // A purchase consumed by the store reaches the village at any moment of a kill: credited by the game and kept
        // with a snapshot, or waiting for the next start to hand it over, once.
        const std::map<std::string, std::string> orders = ledgerOrders(storage);
        for (const auto& [order, time] : account.consumed) {
            const auto found = orders.find(order);
            if (found == orders.end())
                faults.push_back(
                    text::format("The order {} was consumed at {} ms and the server has no entry of it", order, time));
            else if (found->second == "kept" && !_deliveries.contains(order))
                faults.push_back(text::format("The order {} is kept with the village, which never credited it", order));
        }
        for (const auto& [order, state] : orders) {
            if (state == "handed" && _kept.contains(order))
                faults.push_back(text::format("The order {} was kept with a save and handed over again", order));
            if (state == "handed")
                _handed.insert(order);
        }

        const Value stored = storedTutorial(storage, village);
        std::map<std::string, std::int32_t> reached;
        for (const auto& [chain, done, time] : account.tutorial)
            if (time + kMostLost <= account.end)
                reached[chain] = std::max(reached[chain], done);
        for (const auto& [chain, done] : reached)
            if (stored[chain].toInt32() < done)
                faults.push_back(text::format("The tutorial's chain {} came to step {}, but the server keeps {}", chain,
                                              done, stored[chain].toInt32()));
        return faults;
    }

    int deliveries() const { return static_cast<int>(_deliveries.size()); }
    bool registered() const { return _registered; }

    /// Whether an order waits to be handed over, which the last start must have done.
    static bool anyWaiting(const std::filesystem::path& storage) {
        return std::ranges::any_of(ledgerOrders(storage), [](const auto& order) { return order.second == "waiting"; });
    }
    int handed() const { return static_cast<int>(_handed.size()); }

private:
    std::map<std::string, int> _deliveries;
    /// The orders whose credit a save held, and those that a start handed over.
    std::set<std::string> _kept;
    std::set<std::string> _handed;
    bool _registered = false;
};

} // namespace

namespace {

/// What the runs of all the players came to.
struct Totals {
    int kills = 0;
    int starts = 0;
    int restored = 0;
    int compared = 0;
    int deliveries = 0;
    int handed = 0;
    int registered = 0;
    std::map<std::string, int> inFlight;
};

/// One player from a new storage: kills and starts again, then a last start that is left to finish. Answers whether
/// all went well, having printed what did not.
bool playAndKillOne(const KillPlan& plan, int player, int kills, std::mt19937& random, Totals& totals) {
    const TemporaryFolder folder;
    const std::filesystem::path storage = folder.path() / "storage";
    const std::filesystem::path log = folder.path() / "log";
    const std::string address = text::format("keeper{}.{}@example.com", plan.seed, player);
    std::uniform_real_distribution<double> moment(0.1, plan.within);
    Save last;
    Account before;
    Ledger ledger;
    for (int round = 0; round <= kills; ++round) {
        const bool killed = round < kills;
        const int kill = totals.kills + 1;
        const std::uint32_t seed = plan.seed * 1000 + totals.starts++;
        std::cout.flush();
        // A start hands over what the orders that wait bring, and the village it brings back holds it.
        const Save expected{last.time, last.file, withWaitingOrders(storage, last.census)};
        const pid_t child = ::fork();
        if (child == 0)
            playInChild(seed, plan, storage, address, expected, log, killed);

        // Half the kills fall anywhere in a start, half once the village is in play.
        const bool inPlay = round % 2 == 1;
        const auto delay = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(moment(random)));
        Clock::time_point killAt = Clock::now() + delay;
        int status = 0;
        for (bool playing = !inPlay; killed && (!playing || Clock::now() < killAt);) {
            std::this_thread::sleep_for(kLook);
            if (::waitpid(child, &status, WNOHANG) != 0)
                break;
            if (!playing && readLog(log).restored) {
                playing = true;
                killAt = Clock::now() + delay;
            }
        }
        if (killed && ::waitpid(child, &status, WNOHANG) == 0) {
            ::kill(child, SIGKILL);
            ::waitpid(child, &status, 0);
        } else if (!killed) {
            ::waitpid(child, &status, 0);
        }
        const bool died = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
        if (killed ? !died : status != 0) {
            std::cerr << text::format("The game started after {} kills failed on its own (status {:#x})\n",
                                      totals.kills, status);
            tellStory("The end of the story before that kill", before);
            return false;
        }

        const Account account = readLog(log);
        before = account;
        if (!killed && !account.restored) {
            std::cerr << "The last start never showed the village\n";
            return false;
        }
        totals.restored += account.restored;
        totals.compared += account.restored && !last.census.empty() && last.census != kUncounted;
        std::vector<std::string> faults = ledger.check(account, storage, plan.village, address);
        if (!killed && !unconsumedOrders(storage).empty())
            faults.emplace_back("The last start left paid purchases undelivered");
        if (!killed && Ledger::anyWaiting(storage))
            faults.emplace_back("The last start left an order waiting");
        if (!faults.empty()) {
            std::cerr << text::format("Kill {} (seed {}): {}\n", kill, seed, text::join(faults, "\n"));
            tellStory("The end of its story", account);
            return false;
        }
        if (const std::optional<Millis> lost = lostMessage(account)) {
            std::cerr << text::format("Kill {} (seed {}) lost a message heard at {} ms, {} ms before the end\n", kill,
                                      seed, *lost, account.end - *lost);
            tellStory(text::format("Saved last before: {}. The end of its story", last.time), account);
            return false;
        }
        if (!account.saves.empty())
            last = account.saves.back();
        // The kill can fall between a save and its line, and then nobody knows what that save holds.
        if (const std::optional<std::string> onDisk = savedFile(storage, plan.village); onDisk && *onDisk != last.file)
            last = {account.end, *onDisk, std::string(kUncounted)};
        if (!killed)
            continue;
        ++totals.kills;
        const std::string busy = inFlight(account, storage);
        ++totals.inFlight[busy];
        std::cout << text::format("Kill {}: at {} ms of play, {} messages heard, {} saves, saved last at {} ms{}\n",
                                  kill, account.end, account.heard.size(), account.saves.size(), last.time,
                                  busy.empty() ? "" : "; in flight: " + busy);
    }
    totals.deliveries += ledger.deliveries();
    totals.handed += ledger.handed();
    totals.registered += ledger.registered();
    return true;
}

} // namespace

int playAndKill(const KillPlan& plan) {
    std::mt19937 random(plan.seed);
    Totals totals;
    int players = 0;
    while (totals.kills < plan.kills)
        if (!playAndKillOne(plan, players++, std::min(plan.perPlayer, plan.kills - totals.kills), random, totals))
            return 1;
    for (const auto& [busy, count] : totals.inFlight)
        std::cout << text::format("{} kills with {}\n", count, busy.empty() ? "nothing in flight" : busy);
    std::cout << text::format("{} kills of {} new players; {} of {} starts reached the village, {} of them compared "
                              "with the save; {} purchases delivered once each, {} of them handed over at a start; "
                              "{} players registered and kept it; the database sound after each kill\n",
                              totals.kills, players, totals.restored, totals.starts, totals.compared, totals.deliveries,
                              totals.handed, totals.registered);
    return 0;
}

} // namespace zanderly::monkey
