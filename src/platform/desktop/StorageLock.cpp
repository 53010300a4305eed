#include "platform/desktop/StorageLock.h"

#include "base/Text.h"
#include "platform/Folder.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <fstream>
#include <stdexcept>
#include <string>
#include <thread>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace zanderly::platform {
namespace {

namespace fs = std::filesystem;

constexpr const char* kLockName = ".lock";
/// The kernel lets go of a killed process's lock only once it has torn down its memory, which on a busy machine can
/// take seconds.
constexpr auto kLongestEnding = std::chrono::seconds(30);
constexpr auto kLookAgainAfter = std::chrono::milliseconds(50);
/// A lock just taken by a game that has not yet written whose it is.
constexpr auto kLongestUnnamed = std::chrono::seconds(2);
/// In the kernel's flags of a task.
constexpr unsigned long kExiting = 0x4;
constexpr unsigned long kKillBit = 1ul << (SIGKILL - 1);

/// Makes the folder, saying in the game's words why it cannot be: where the library's own words name only the call that
/// failed.
void makeFolder(const fs::path& storage) {
    std::error_code error;
    for (fs::path step = storage; !step.empty(); step = step.parent_path()) {
        if (fs::exists(step, error)) {
            if (step == storage && !fs::is_directory(step, error))
                throw std::runtime_error(text::format("{} is a file, not a folder for the game's files. Start it with "
                                                      "--storage and a folder",
                                                      step.string()));
            if (!fs::is_directory(step, error))
                throw std::runtime_error(text::format("{} is a file, so the game cannot keep its files in {}. Start it "
                                                      "with --storage and a folder",
                                                      step.string(), storage.string()));
            break;
        }
        if (step == step.parent_path())
            break;
    }
    if (!fs::create_directories(storage, error) && error)
        throw std::runtime_error(text::format("The game cannot make its folder {}: {}. Start it with --storage and a "
                                              "folder of your own",
                                              storage.string(), error.message()));
}

/// What a game killed in the middle of replacing a file left, in its folder and in the subfolders that no other lock
/// keeps: only the holder of the lock writes there.
void removeLeftDrafts(const fs::path& storage) {
    const Folder folder(storage);
    try {
        folder.removeLeftDrafts();
        std::error_code error;
        for (const fs::directory_entry& entry : fs::directory_iterator(storage, error))
            if (entry.is_directory(error) && !fs::exists(entry.path() / kLockName, error))
                folder.removeLeftDrafts(entry.path().filename().string());
    } catch (const FileError&) { // NOLINT(bugprone-empty-catch): a draft that stays harms nothing but room
    }
}

std::string firstLineOf(const fs::path& file) {
    std::ifstream stream(file);
    std::string line;
    std::getline(stream, line);
    return line;
}

/// Whether the process is gone or on its way out: killed, exiting, or a zombie whose files the kernel has closed.
bool isEnding(pid_t process) {
    const fs::path proc = fs::path("/proc") / std::to_string(process);
    const std::string stat = firstLineOf(proc / "stat");
    const std::size_t name = stat.rfind(')');
    if (name == std::string::npos)
        return true;
    // After the name: state, parent, group, session, terminal, its group, then the flags.
    const std::vector<std::string> fields = text::split(stat.substr(name + 2), " ");
    if (fields.size() < 7 || fields[0] == "Z" || fields[0] == "X" || fields[0] == "x")
        return true;
    if (std::stoul(fields[6]) & kExiting)
        return true;
    std::ifstream status(proc / "status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("SigPnd:") || line.starts_with("ShdPnd:"))
            if (std::stoul(line.substr(line.find(':') + 1), nullptr, 16) & kKillBit)
                return true;
    return false;
}

/// The holder that the file names, if it names one.
pid_t holderOf(const fs::path& file) {
    const std::string line = firstLineOf(file);
    if (line.empty() || line.find_first_not_of("0123456789") != std::string::npos || line.size() > 9)
        return 0;
    return static_cast<pid_t>(std::stol(line));
}

} // namespace

StorageLock::StorageLock(const fs::path& storage) {
    makeFolder(storage);
    const fs::path file = storage / kLockName;
    _file = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (_file < 0) {
        const int error = errno;
        if (error == EROFS || error == EACCES || error == EPERM)
            throw std::runtime_error(text::format("The game may not write in its folder {} ({}). Make the folder "
                                                  "writable, or start it with --storage and a folder of your own",
                                                  storage.string(), std::strerror(error)));
        throw std::runtime_error(text::format("Cannot open {}: {}", file.string(), std::strerror(error)));
    }
    const auto start = std::chrono::steady_clock::now();
    while (::flock(_file, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        if (error != EWOULDBLOCK) {
            ::close(_file);
            throw std::runtime_error(text::format("Cannot lock {}: {}", file.string(), std::strerror(error)));
        }
        // A game killed a moment ago still holds the lock while it ends; a live one holds it for good.
        const pid_t holder = holderOf(file);
        const auto waited = std::chrono::steady_clock::now() - start;
        const bool mayEnd = holder > 0 ? isEnding(holder) : waited < kLongestUnnamed;
        if (!mayEnd || waited > kLongestEnding) {
            ::close(_file);
            throw std::runtime_error(text::format("The storage folder {} is in use by another game. End that one, or "
                                                  "start with --storage and another folder",
                                                  storage.string()));
        }
        std::this_thread::sleep_for(kLookAgainAfter);
    }
    // Whose it is, for a game that finds it held.
    const std::string self = std::to_string(::getpid()) + "\n";
    if (::ftruncate(_file, 0) == 0)
        (void)!::pwrite(_file, self.data(), self.size(), 0);
    removeLeftDrafts(storage);
}

StorageLock::~StorageLock() {
    ::close(_file);
}

} // namespace zanderly::platform
