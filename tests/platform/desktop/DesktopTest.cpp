/*
 * Drives the desktop side of the platform: options, the storage lock, signals that ask to close,
 * the app's run and the opening of addresses. What depends on a process dying happens in forked
 * children, which report through pipes: a byte says that the lock is held, and a redirected error
 * stream carries the last words. The parent reads from the pipe before it kills or reaps a child,
 * so neither side relies on timing. Tests that change environment variables copy the old values
 * first and put them back.
 */
#include "platform/Folder.h"
#include "platform/Loop.h"
#include "platform/Stage.h"
#include "platform/desktop/CloseOnSignal.h"
#include "platform/desktop/CommandLine.h"
#include "platform/desktop/DesktopApp.h"
#include "platform/desktop/DesktopSystem.h"
#include "platform/desktop/StorageLock.h"
#include "platform/tween/Tweens.h"
#include "support/PlatformTest.h"
#include "support/TemporaryFolder.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

#include <pwd.h>
#include <sys/wait.h>
#include <unistd.h>

namespace zanderly::platform {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Puts the program's name in front, where `argv[0]` belongs, so callers list the options alone.
// False means that help was shown and the game should not start.
bool parse(CommandLine& commandLine, std::vector<const char*> arguments, std::ostream& help = std::cout) {
    arguments.insert(arguments.begin(), "game");
    return commandLine.parse(static_cast<int>(arguments.size()), arguments.data(), help);
}

TEST(CommandLineTest, ReadsOptionsAndShowsHelp) {
    std::string village = "starter";
    CommandLine commandLine("game", "A game");
    // The option writes into `village` itself when the line is parsed, so the variable has to live
    // as long as the parsing.
    commandLine.addOption("--village", "NAME", village, "Which village");
    EXPECT_TRUE(parse(commandLine, {"--size", "1280x720", "--village", "grown", "--storage", "my files"}));
    EXPECT_EQ(commandLine.options().size.height, 720);
    EXPECT_EQ(commandLine.options().storage, "my files");
    EXPECT_EQ(village, "grown");

    std::ostringstream help;
    EXPECT_FALSE(parse(commandLine, {"--help"}, help));
    EXPECT_THAT(help.str(), HasSubstr("--village NAME"));
}

TEST(CommandLineTest, FindsTheHomeFolderInTheUsersAccountWhenNoVariableNamesIt) {
    // Copied into strings, because the pointers from `getenv` need not survive a change of the
    // environment. Empty stands for a variable with nothing to restore.
    const std::string home = std::getenv("HOME") ? std::getenv("HOME") : "";
    const std::string data = std::getenv("XDG_DATA_HOME") ? std::getenv("XDG_DATA_HOME") : "";
    ::unsetenv("HOME");
    ::unsetenv("XDG_DATA_HOME");
    CommandLine commandLine("game", "A game");
    EXPECT_TRUE(parse(commandLine, {}));
    EXPECT_EQ(commandLine.options().storage,
              std::filesystem::path(getpwuid(getuid())->pw_dir) / ".local/share/zanderly");
    if (!home.empty())
        ::setenv("HOME", home.c_str(), 1);
    if (!data.empty())
        ::setenv("XDG_DATA_HOME", data.c_str(), 1);
}

TEST(CommandLineTest, RefusesBadOptions) {
    // A missing height, zero sides, a third number, trailing letters, a number beyond 32 bits, an
    // option without its value and an unknown option. Each gets a fresh `CommandLine`, so nothing
    // carries over from the one before.
    for (const char* argument : {"--size=800", "--size=0x0", "--size=800x600x1", "--size=800x600px",
                                 "--size=99999999999x600", "--size", "--colour"}) {
        CommandLine commandLine("game", "A game");
        EXPECT_THROW(parse(commandLine, {argument}), std::runtime_error) << argument;
    }
}

TEST(StorageLockTest, HoldsTheFolderUntilItsHolderEndsHoweverThatHappens) {
    const TemporaryFolder storage;
    {
        const StorageLock first(storage.path());
        // A second lock is refused within one process too. The block then ends, which frees the
        // folder for the child.
        EXPECT_THROW(StorageLock{storage.path()}, std::runtime_error);
    }
    int told[2];
    ASSERT_EQ(pipe(told), 0);
    const pid_t child = fork();
    if (child == 0) {
        const StorageLock held(storage.path());
        // Written once the lock is held; the parent blocks in `read` until then, so its own
        // attempt cannot come first.
        const char byte = 1;
        (void)!write(told[1], &byte, 1);
        // The child waits here to be killed. SIGKILL runs no destructors, so what releases the
        // lock is the end of the process.
        pause();
    }
    char byte = 0;
    ASSERT_EQ(read(told[0], &byte, 1), 1);
    EXPECT_THROW(StorageLock{storage.path()}, std::runtime_error);
    kill(child, SIGKILL);
    // Reaping the child makes sure that it has ended before the lock is tried again.
    waitpid(child, nullptr, 0);
    EXPECT_NO_THROW(StorageLock{storage.path()});
}

TEST(StorageLockTest, WaitsForTheLockOfAGameThatWasKilledToBeLetGo) {
    const TemporaryFolder storage;
    int told[2];
    ASSERT_EQ(pipe(told), 0);
    const pid_t child = fork();
    if (child == 0) {
        const StorageLock held(storage.path());
        // The lock outlives its holder for a moment, as while the kernel tears a killed game down.
        if (fork() == 0) {
            // The grandchild inherits what its parent has open and so keeps the lock for a second
            // after the kill. `_exit` leaves without running the destructor of the copied `held`.
            sleep(1);
            ::_exit(0);
        }
        // Sent after the inner fork, so the grandchild exists before the parent kills the child.
        const char byte = 1;
        (void)!write(told[1], &byte, 1);
        pause();
    }
    char byte = 0;
    ASSERT_EQ(read(told[0], &byte, 1), 1);
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    // `waitpid` reaps the child but not the grandchild, so the lock may still be taken here, and
    // the constructor has to wait instead of refusing at once.
    EXPECT_NO_THROW(StorageLock{storage.path()});
}

TEST(StorageLockTest, SaysInTheGamesWordsThatAFileStandsWhereTheFolderShouldBe) {
    const TemporaryFolder folder;
    const std::filesystem::path file = folder.path() / "notes";
    std::ofstream(file) << "a file";
    // The file stands at the storage path itself, then at its parent; both messages name the file
    // and the option that picks another folder.
    for (const std::filesystem::path& storage : {file, file / "zanderly"}) {
        try {
            const StorageLock lock(storage);
            ADD_FAILURE() << storage;
        } catch (const std::runtime_error& error) {
            EXPECT_THAT(error.what(), testing::AllOf(HasSubstr(file.string() + " is a file"), HasSubstr("--storage"),
                                                     testing::Not(HasSubstr("filesystem error"))));
        }
    }
}

TEST(StorageLockTest, ClearsTheDraftsThatAGameKilledWhileWritingLeftAndNothingElse) {
    const TemporaryFolder folder;
    const Folder storage(folder.path());
    storage.writeText("options", "{}");
    storage.writeText("app_preferences", "kept");
    // Near misses that have to stay: a draft's ending with more behind it, files of the server's
    // folder, and a six-character ending with no file `stray` beside it. `app_preferences.backup`
    // is the closest, since `backup` has six letters too and its file exists.
    const std::vector<std::string> kept = {"app_preferences",    "app_preferences.backup", "options",
                                           "options.Ab12Cd.txt", "server/.lock",           "server/server.db.Zq81Lm",
                                           "stray.Zq81Lm"};
    // Two shapes of draft: a file's name with six characters added, and one marked `.draft-`,
    // which goes even where no finished file exists, as with `daily/2.json`. The one below
    // `server` is expected to stay.
    const std::vector<std::string> left = {"options.Ab12Cd", "options.draft-x0Y9zQ", "server/daily/1.json.draft-A1b2C3",
                                           "daily/2.json.draft-abcdef"};
    for (const std::vector<std::string>& names : {kept, left})
        for (const std::string& name : names)
            if (!storage.exists(name))
                storage.writeText(name, "x");
    // A kill between writing a draft and its taking the file's place.
    const StorageLock lock(folder.path());
    for (const std::string& name : kept)
        EXPECT_TRUE(storage.exists(name)) << name;
    EXPECT_FALSE(storage.exists("options.Ab12Cd"));
    EXPECT_FALSE(storage.exists("options.draft-x0Y9zQ"));
    EXPECT_FALSE(storage.exists("daily/2.json.draft-abcdef"));
    EXPECT_TRUE(storage.exists("server/daily/1.json.draft-A1b2C3")) << "the server's folder has a lock of its own";
}

struct Ending {
    int status;
    std::string told;
};

/// How a child ends that raises the signal `times` times while guarded, and then once more without: its exit status, or
/// minus the signal that ended it, and what it wrote to its error stream. It exits with 7 once it has heard the first
/// signal as a pending close, and with 8 if it hears none.
Ending endingOfChildThatRaises(int signal, int times) {
    int output[2];
    if (pipe(output) != 0)
        return {-1, ""};
    const pid_t child = fork();
    if (child == 0) {
        dup2(output[1], STDERR_FILENO);
        struct sigaction ignoring {};
        // Ignoring the signal is what the guard should restore: the last `raise` then does nothing
        // and the child exits with 7. With the default handler back, SIGTERM would end it instead
        // and give -15.
        ignoring.sa_handler = SIG_IGN;
        sigaction(signal, &ignoring, nullptr); // The handler before it, which comes back after it.
        {
            const CloseOnSignal guard;
            for (int each = 0; each < times; ++each)
                raise(signal);
            // The first `take` hears the close and clears it, so a second one finds nothing.
            if (!CloseOnSignal::isPending() || !CloseOnSignal::take() || CloseOnSignal::take())
                ::_exit(8);
        }
        raise(signal);
        ::_exit(7);
    }
    // The read below ends when the last writing end closes, so the parent gives up its own first.
    close(output[1]);
    std::string told;
    char piece[256];
    // Emptied before `waitpid`, as a child blocked on a full pipe would never end.
    for (ssize_t count = 0; (count = read(output[0], piece, sizeof(piece))) > 0;)
        told.append(piece, static_cast<std::size_t>(count));
    close(output[0]);
    int status = 0;
    waitpid(child, &status, 0);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status), told};
}

TEST(CloseOnSignalTest, AFirstSignalAsksToCloseAndASecondEndsAtOnceSayingWhatIsLost) {
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
        const Ending first = endingOfChildThatRaises(signal, 1);
        EXPECT_EQ(first.status, 7) << "heard as a close, taken once, and the handler before it came back: " << signal;
        EXPECT_EQ(first.told, "");
        const Ending second = endingOfChildThatRaises(signal, 2);
        // An exit status and not a death by signal, so 143 for SIGTERM: the guard ends the process
        // itself after writing its message.
        EXPECT_EQ(second.status, 128 + signal);
        EXPECT_THAT(second.told, HasSubstr("what it had not saved is lost"));
    }
}

class DesktopAppTest : public testing::Test {
protected:
    // Declared before `app`, which takes its paths from it, and so destroyed after it.
    TemporaryFolder folder;
    DesktopApp app{{.size = {320, 240},
                    .package = folder.path(),
                    .storage = folder.path(),
                    .screenshot = folder.path() / "shot.png",
                    .link = "game://invite"}};
    const Ref<TestOwner> owner = make<TestOwner>();
};

TEST_F(DesktopAppTest, SavesAScreenshotOnceReadyAndSettled) {
    std::vector<std::string> heard;
    // The link from the options arrives here and fills `heard`, which makes the condition given to
    // `run` true. The delayed call still comes before the exit, so the app waits for pending work
    // once it is ready.
    loop().invoked.add(owner.get(), [&](const std::vector<std::string>& arguments) { heard = arguments; });
    loop().exiting.add(owner.get(), [&] { heard.emplace_back("exiting"); });
    delayedCall(owner.get(), 0.8, [&] { heard.emplace_back("settled"); });
    EXPECT_EQ(app.run([&] { return !heard.empty(); }), 0);
    EXPECT_THAT(heard, ElementsAre("game://invite", "settled", "exiting"));
    EXPECT_THAT(storage().readText("shot.png"), HasSubstr("PNG"));
}

TEST_F(DesktopAppTest, AGameThatGivesUpEndsWithItsCodeAndNoPicture) {
    // The condition stays false, so the run can end through `quit` alone; its code comes back and
    // no screenshot is taken.
    loop().post(owner.get(), [] { loop().quit(3); });
    EXPECT_EQ(app.run([] { return false; }), 3);
    EXPECT_FALSE(storage().exists("shot.png"));
}

TEST(DesktopSystemTest, SaysWhyAnAddressCannotBeOpenedWithoutTheMailItCarries) {
    const TemporaryFolder empty;
    const char* const path = std::getenv("PATH");
    const std::string saved = path ? path : "";
    ::setenv("PATH", empty.path().c_str(), 1);
    testing::internal::CaptureStderr();
    const bool opened = DesktopSystem(false).open("mailto:help@example.org?subject=Help&body=Player%2012");
    const std::string said = testing::internal::GetCapturedStderr();
    ::setenv("PATH", saved.c_str(), 1);
    EXPECT_FALSE(opened);
    // The colon right after the address shows that everything from the question mark on was left
    // out.
    EXPECT_THAT(said, HasSubstr("Cannot open mailto:help@example.org:"));
    EXPECT_THAT(said, testing::Not(HasSubstr("Player")));
}

} // namespace
} // namespace zanderly::platform
