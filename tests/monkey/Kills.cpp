#include "monkey/Kills.h"

#include "base/Crypto.h"
#include "monkey/Monkey.h"
#include "monkey/VillageRules.h"
#include "sandbox/server/Accounts.h"
#include "sandbox/snapshot/Snapshot.h"
#include "shell/G.h"
#include "shell/GameState.h"
#include "shell/Main.h"
#include "support/TemporaryFolder.h"
#include "world/objects/WorldObjectManager.h"
#include "world/village/VillageManager.h"

#include <charconv>
#include <fstream>
#include <iostream>
#include <random>
#include <thread>

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace zanderly::monkey {
namespace {

using platform::Millis;
using Clock = std::chrono::steady_clock;

/// What a killed game is allowed to forget.
constexpr Millis kMostLost = 1000;
constexpr auto kLook = std::chrono::milliseconds(10);
constexpr std::size_t kStoryShown = 60;
/// Stands for a save whose village could not be counted, because it was written while none stood.
constexpr std::string_view kUncounted = "?";

/// As soon as a start shows objects, before anything that fell due meanwhile has happened.
bool villageShown() {
    return G::village && G::objects && !G::objects->all().empty();
}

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

std::string censusDigest() {
    return crypto::md5Hex(asBytes(text::join(census(sandbox::snapshotPlayerState()), "\n")));
}

/// The last state on disk that the next start must bring back.
struct Save {
    Millis time = 0;
    /// What the file holds. Its inode cannot tell saves apart, since a replaced file's number is soon used again.
    std::string file;
    std::string census;
};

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
        : _monkey(monkey), _file(file), _expected(expected.census), _storage(std::move(storage)) {}

    void look() {
        const Millis now = _monkey.platform().clock.now();
        const bool stands = ownVillageStands();
        if (!_checked && villageShown()) {
            _checked = true;
            if (!_expected.empty() && _expected != kUncounted && censusDigest() != _expected)
                throw std::runtime_error("The start did not bring back the village as it was saved");
            write(text::format("restored {}\n", now));
        }
        const std::uint64_t saves = _monkey.game().server().saveCount();
        if (std::exchange(_saves, saves) != saves)
            write(text::format("save {} {} {}\n", now, savedFile(_storage, _monkey.village()).value(),
                               stands && _stood ? censusDigest() : std::string(kUncounted)));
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
};

[[noreturn]] void playInChild(std::uint32_t seed, const KillPlan& plan, const std::filesystem::path& storage,
                              const Save& from, const std::filesystem::path& log, bool forever) {
    int status = 0;
    try {
        const int file = ::open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_APPEND | O_CLOEXEC, S_IRUSR | S_IWUSR);
        Monkey monkey(seed, plan.village, {.storage = storage, .time = from.time});
        Witness witness(monkey, file, from, storage);
        monkey.platform().afterFrame = [&witness] { witness.look(); };
        monkey.start();
        if (forever)
            for (;;) // until the parent kills this process
                witness.moved(monkey.step());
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

/// What a child's log says about its last moments.
struct Account {
    Millis end = 0;
    /// The moves, saves, messages and phases of the game, oldest first.
    std::vector<std::string> story;
    std::vector<Millis> heard;
    std::vector<Save> saves;
    bool restored = false;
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
        else if (words[0] == "save" && words.size() == 4)
            account.saves.push_back({number(words[1]), words[2], words[3]});
        else if (words[0] == "restored")
            account.restored = true;
    }
    return account;
}

/// The first message that the last saved village does not hold, though it was heard a second before the end.
std::optional<Millis> lostMessage(const Account& account) {
    const Millis lastSave = account.saves.empty() ? -1 : account.saves.back().time;
    for (const Millis heard : account.heard)
        if (heard + kMostLost <= account.end && heard > lastSave)
            return heard;
    return std::nullopt;
}

} // namespace

int playAndKill(const KillPlan& plan) {
    const TemporaryFolder folder;
    const std::filesystem::path storage = folder.path() / "storage";
    const std::filesystem::path log = folder.path() / "log";
    std::mt19937 random(plan.seed);
    std::uniform_real_distribution<double> moment(0.1, plan.within);
    Save last;
    int restored = 0;
    int compared = 0;
    for (int round = 0; round <= plan.kills; ++round) {
        const bool killed = round < plan.kills;
        const std::uint32_t seed = plan.seed * 1000 + round;
        std::cout.flush();
        const pid_t child = ::fork();
        if (child == 0)
            playInChild(seed, plan, storage, last, log, killed);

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
            std::cerr << text::format("The game started after {} kills failed on its own (status {:#x})\n", round,
                                      status);
            return 1;
        }

        const Account account = readLog(log);
        if (!killed && !account.restored) {
            std::cerr << "The last start never showed the village\n";
            return 1;
        }
        restored += account.restored;
        compared += account.restored && !last.census.empty() && last.census != kUncounted;
        if (const std::optional<Millis> lost = lostMessage(account)) {
            std::cerr << text::format("Kill {} (seed {}) lost a message heard at {} ms, {} ms before the end\n",
                                      round + 1, seed, *lost, account.end - *lost);
            std::cerr << text::format("Saved last before: {}. The end of its story:\n", last.time);
            const std::size_t shown = std::min<std::size_t>(account.story.size(), kStoryShown);
            for (auto line = account.story.end() - shown; line != account.story.end(); ++line)
                std::cerr << "  " << *line << '\n';
            return 1;
        }
        if (!account.saves.empty())
            last = account.saves.back();
        // The kill can fall between a save and its line, and then nobody knows what that save holds.
        if (const std::optional<std::string> onDisk = savedFile(storage, plan.village); onDisk && *onDisk != last.file)
            last = {account.end, *onDisk, std::string(kUncounted)};
        if (killed)
            std::cout << text::format("Kill {}: at {} ms of play, {} messages heard, {} saves, saved last at {} ms\n",
                                      round + 1, account.end, account.heard.size(), account.saves.size(), last.time);
    }
    std::cout << text::format("{} kills; {} of {} starts reached the village, {} of them compared with the save\n",
                              plan.kills, restored, plan.kills + 1, compared);
    return 0;
}

} // namespace zanderly::monkey
