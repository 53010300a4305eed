/*
 * These tests cover what the player is told, and what happens to the file, when the server's
 * database cannot be used. One test spoils a real database and runs the sandbox program on it as a
 * child process, judging it by its exit status and terminal output. The others work in this
 * process: they build a StartFault from a caught or handmade exception and check its texts, its
 * answers and the move aside. Where a real database is needed, keepAVillage makes it and has
 * closed it again before the file is changed.
 */
#include "sandbox/StartFault.h"
#include "PlayerServer.h"
#include "base/Text.h"
#include "platform/Folder.h"
#include "support/FreePort.h"
#include "support/TemporaryFolder.h"
#include "support/TestGame.h"

#include <gmock/gmock.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <thread>

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

namespace zanderly::sandbox {
namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

/// A storage folder whose server has kept a player and a village, as after a game.
void keepAVillage(const fs::path& storage) {
    // The server lives only as long as this function, so callers get a database file that is no
    // longer open here.
    PlayerServer server(storage / "server");
    ASSERT_TRUE(server.logIn("phone"));
}

// What is left of one run of the child process once it has been reaped.
struct Ended {
    /// The exit status, or none if it was still serving when it was stopped.
    std::optional<int> status;
    // Standard output and standard error together, up to the point where reading stopped.
    std::string told;
};

/// `zanderly-sandbox --serve` on the folder, where no window can be opened: how it ends and what its terminal says.
Ended serveOn(const fs::path& storage) {
    // The program is looked for beside the test's own executable, so the working directory does
    // not matter, but both must be built into one directory.
    const fs::path program = fs::read_symlink("/proc/self/exe").parent_path() / "zanderly-sandbox";
    int output[2];
    if (::pipe(output) != 0)
        return {};
    const std::string port = std::to_string(freePort());
    const pid_t child = ::fork();
    // The child sends both of its streams into the one pipe. If the program cannot be started, the
    // child ends with 127, which the expected status 1 keeps apart from a refusal to serve.
    if (child == 0) {
        ::dup2(output[1], STDOUT_FILENO);
        ::dup2(output[1], STDERR_FILENO);
        ::close(output[0]);
        ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
        ::execl(program.c_str(), program.c_str(), "--serve", "--port", port.c_str(), "--storage", storage.c_str(),
                static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::close(output[1]);
    Ended ended;
    char piece[4096];
    // Safeguards against a hang only: the server ends, or says that it serves, well before them.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(2);
    // Reading stops at the deadline, at the words that mean success, or at the end of the output.
    // That end can be seen only because the parent has closed its own writing end; otherwise the
    // pipe would still have a writer after the child is gone.
    while (std::chrono::steady_clock::now() < deadline && !text::contains(ended.told, "Serving at")) {
        pollfd reading{.fd = output[0], .events = POLLIN, .revents = 0};
        // Waiting a second at most lets the deadline be looked at even while the child says
        // nothing.
        if (::poll(&reading, 1, 1000) != 1)
            continue;
        const ssize_t count = ::read(output[0], piece, sizeof piece);
        if (count <= 0)
            break;
        // The pieces are joined before the search, so "Serving at" is found even when two reads
        // split it.
        ended.told.append(piece, static_cast<std::size_t>(count));
    }
    // A child that serves has no reason to end by itself, and waitpid would wait for it.
    if (text::contains(ended.told, "Serving at"))
        ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    // A child ended by SIGKILL has not exited in this sense, so its status stays empty and cannot
    // equal 1.
    if (WIFEXITED(status))
        ended.status = WEXITSTATUS(status);
    ::close(output[0]);
    return ended;
}

// Overwrites bytes in the middle of an existing file. Opening for both reading and writing keeps
// the rest of the content, where writing alone would empty the file first; it also creates no file
// that is missing.
void writeAt(const fs::path& file, std::uintmax_t offset, std::string_view bytes) {
    std::fstream stream(file, std::ios::in | std::ios::out | std::ios::binary);
    stream.seekp(static_cast<std::streamoff>(offset));
    stream.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// One way to spoil a good database, with the words that must then appear.
struct Case {
    const char* name;
    // Called with the path of a closed database, which it may change, empty or replace.
    std::function<void(const fs::path& database)> spoil;
    /// What the terminal says of it besides the file's name.
    const char* said;
};

// Each entry starts from a fresh good database, so the damage does not add up. The last one passes
// the length 4 explicitly, because a string built from the bare literal would end at its first
// zero byte.
const std::vector<Case> kCases = {
    {"damaged", [](const fs::path& db) { writeAt(db, 0, std::string(200, 'x')); }, "(file is not a database)"},
    {"empty", [](const fs::path& db) { fs::resize_file(db, 0); }, "(it is empty)"},
    {"half-cut", [](const fs::path& db) { fs::resize_file(db, fs::file_size(db) / 2); },
     "(database disk image is malformed)"},
    {"a folder",
     [](const fs::path& db) {
         // The file has to go first, as a folder cannot be created under a name that a file holds.
         fs::remove(db);
         fs::create_directory(db);
     },
     "there is a folder"},
    {"newer", [](const fs::path& db) { writeAt(db, 60, std::string("\0\0\0\x63", 4)); },
     "comes from a newer version of the game"},
};

TEST(StartFaultTest, AServerDatabaseThatCannotServeIsToldInTheGamesWordsWithWhatToDoAndNeverTakenForANewOne) {
    for (const Case& each : kCases) {
        const TemporaryFolder folder;
        keepAVillage(folder.path());
        const fs::path database = folder.path() / "server" / "server.db";
        // As a file copied while the game was closed: its log taken into it.
        for (const char* log : {"-wal", "-shm"})
            ASSERT_FALSE(fs::exists(database.string() + log)) << each.name;
        each.spoil(database);

        const Ended ended = serveOn(folder.path());
        // Status 1 rules out both a server that went on serving, which leaves no status, and a
        // program that could not be started, which gives 127.
        EXPECT_EQ(ended.status, 1) << each.name << " must not start a new village over it:\n" << ended.told;
        // The last part expects the move command with the path in single quotes and a second
        // quoted path begun after it; where that one leads is left open here.
        EXPECT_THAT(ended.told, AllOf(HasSubstr("Your village cannot be opened: "), HasSubstr(database.string()),
                                      HasSubstr(each.said), HasSubstr("mv '" + database.string() + "' '")))
            << each.name;
        EXPECT_TRUE(fs::exists(database)) << "the file is kept until the player chooses: " << each.name;
    }
}

TEST(StartFaultTest, TheWindowSpeaksThePlayersLanguageAndMovingAsideKeepsTheFileAndStartsAnew) {
    const TemporaryFolder folder;
    keepAVillage(folder.path());
    // The option is stored in the same folder that StartFault::of is given below, and the German
    // texts expected there depend on it.
    platform::Folder(folder.path()).writeText("options", R"({"language": "DE_DE"})");
    const fs::path database = folder.path() / "server" / "server.db";
    fs::resize_file(database, 0);
    const ServerOptions options{.package = TestGame::withSamples().packageRoot, .saves = folder.path() / "server"};
    try {
        const LocalServer server(options);
        // FAIL returns from the test, so the catch block is entered only when the constructor
        // throws.
        FAIL() << "an empty file was taken for a new one";
    } catch (const std::exception& error) {
        const std::optional<StartFault> fault = StartFault::of(error, folder.path(), options.package);
        ASSERT_TRUE(fault);
        EXPECT_EQ(fault->fault(), StorageFault::Damaged);
        EXPECT_EQ(fault->title(), "Dein Dorf lässt sich nicht öffnen");
        // Both paths must stand in the message, and no "%p" may be left in it.
        EXPECT_THAT(fault->message(), AllOf(HasSubstr("Die Datei, in der dein Dorf steht, " + database.string()),
                                            HasSubstr(fault->aside().string()), Not(HasSubstr("%p"))));
        std::vector<std::string> answers;
        for (const auto& [choice, label] : fault->answers())
            answers.push_back(label);
        EXPECT_THAT(answers, testing::ElementsAre("Beiseitelegen und neu beginnen", "Beenden"));
        EXPECT_THAT(fault->terminalText(), HasSubstr(fault->message()));

        // The size of 0 afterwards matches the file emptied above: it was kept as it was, not
        // repaired or replaced.
        fault->moveAside();
        EXPECT_TRUE(fs::exists(fault->aside()));
        EXPECT_EQ(fs::file_size(fault->aside()), 0U);
    }
    // The same folder serves again, since nothing is left under the database's old name.
    PlayerServer again(folder.path() / "server");
    EXPECT_TRUE(again.logIn("phone")) << "a new village, on a new file";
}

TEST(StartFaultTest, TheTerminalsCommandMovesTheFileAsideWhateverLettersItsPathHolds) {
    const TemporaryFolder folder;
    // The folder's name mixes what a shell treats specially: a single quote would end a
    // single-quoted word, $HOME would be expanded within double quotes, and the space would split
    // an unquoted path.
    const fs::path database = folder.path() / "Zoë's \"village\" $HOME" / "server.db";
    fs::create_directories(database.parent_path());
    // The unnamed stream is closed at the end of this statement, so the text is on disk before the
    // file is moved.
    std::ofstream(database) << "not a database";
    const std::optional<StartFault> fault =
        StartFault::of(DatabaseError("file is not a database", StorageFault::Damaged, database), folder.path(),
                       TestGame::withSamples().packageRoot);
    ASSERT_TRUE(fault);
    const std::string told = fault->terminalText();
    const std::size_t command = told.find("  mv ");
    ASSERT_NE(command, std::string::npos) << told;
    // Takes the line up to its line break. Without one, find returns npos, the length becomes
    // larger than the rest, and substr stops at the end of the text.
    const std::string line = told.substr(command, told.find('\n', command) - command);
    // The line goes to a shell on purpose: it is what the player is told to run.
    EXPECT_EQ(std::system(line.c_str()), 0) << line; // NOLINT(bugprone-command-processor)
    EXPECT_FALSE(fs::exists(database)) << line;
    EXPECT_TRUE(fs::exists(fault->aside())) << line;
}

TEST(StartFaultTest, AFaultThatThePlayerCanMendIsTriedAgainAndNothingIsMovedAside) {
    const TemporaryFolder folder;
    const ServerOptions options{.package = TestGame::withSamples().packageRoot, .saves = folder.path() / "server"};
    for (const StorageFault kind : {StorageFault::Full, StorageFault::ReadOnlyFile}) {
        // Both kinds get the same error text, so the different treatment can come only from the
        // kind and not from the words.
        const DatabaseError error("The server's database failed to run a statement: database or disk is full", kind,
                                  options.saves / "server.db");
        const std::optional<StartFault> fault = StartFault::of(error, folder.path(), options.package);
        ASSERT_TRUE(fault);
        EXPECT_FALSE(fault->mayMoveAside());
        // Asserted rather than expected, because the next line reads the first answer.
        ASSERT_EQ(fault->answers().size(), 2U);
        EXPECT_EQ(fault->answers()[0].first, StartFault::Choice::TryAgain);
        EXPECT_THAT(fault->message(), HasSubstr((options.saves / "server.db").string()));
        EXPECT_THAT(fault->terminalText(), Not(HasSubstr("mv ")));
    }
    // An exception that is not about storage gives no StartFault at all.
    EXPECT_FALSE(StartFault::of(std::runtime_error("There is no village \"x\""), folder.path(), options.package))
        << "what is no fault of the files is said as it was";
}

} // namespace
} // namespace zanderly::sandbox
