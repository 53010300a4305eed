#include "platform/Loop.h"
#include "platform/Stage.h"
#include "platform/desktop/CommandLine.h"
#include "platform/desktop/DesktopApp.h"
#include "platform/desktop/DesktopSystem.h"
#include "platform/desktop/EndOnSignal.h"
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

bool parse(CommandLine& commandLine, std::vector<const char*> arguments, std::ostream& help = std::cout) {
    arguments.insert(arguments.begin(), "game");
    return commandLine.parse(static_cast<int>(arguments.size()), arguments.data(), help);
}

TEST(CommandLineTest, ReadsOptionsAndShowsHelp) {
    std::string village = "starter";
    CommandLine commandLine("game", "A game");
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
        EXPECT_THROW(StorageLock{storage.path()}, std::runtime_error);
    }
    int told[2];
    ASSERT_EQ(pipe(told), 0);
    const pid_t child = fork();
    if (child == 0) {
        const StorageLock held(storage.path());
        const char byte = 1;
        (void)!write(told[1], &byte, 1);
        pause();
    }
    char byte = 0;
    ASSERT_EQ(read(told[0], &byte, 1), 1);
    EXPECT_THROW(StorageLock{storage.path()}, std::runtime_error);
    kill(child, SIGKILL);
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
            sleep(1);
            ::_exit(0);
        }
        const char byte = 1;
        (void)!write(told[1], &byte, 1);
        pause();
    }
    char byte = 0;
    ASSERT_EQ(read(told[0], &byte, 1), 1);
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    EXPECT_NO_THROW(StorageLock{storage.path()});
}

TEST(StorageLockTest, SaysInTheGamesWordsThatAFileStandsWhereTheFolderShouldBe) {
    const TemporaryFolder folder;
    const std::filesystem::path file = folder.path() / "notes";
    std::ofstream(file) << "a file";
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

/// How a child that raises the signal ends: its exit status, or minus the signal that ended it.
int endingOfChildThatRaises(int signal, bool guarded) {
    const pid_t child = fork();
    if (child == 0) {
        struct sigaction ignoring {};
        ignoring.sa_handler = SIG_IGN;
        sigaction(signal, &ignoring, nullptr); // As a loop that would only hear it later.
        std::optional<EndOnSignal> guard;
        if (guarded)
            guard.emplace();
        raise(signal);
        guard.reset();
        raise(signal);
        ::_exit(7);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
}

TEST(EndOnSignalTest, EndsTheProgramOnlyWhileItLives) {
    for (const int signal : {SIGTERM, SIGINT}) {
        EXPECT_EQ(endingOfChildThatRaises(signal, true), 0) << signal;
        EXPECT_EQ(endingOfChildThatRaises(signal, false), 7) << "the handler before it comes back";
    }
}

class DesktopAppTest : public testing::Test {
protected:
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
    loop().invoked.add(owner.get(), [&](const std::vector<std::string>& arguments) { heard = arguments; });
    loop().exiting.add(owner.get(), [&] { heard.emplace_back("exiting"); });
    delayedCall(owner.get(), 0.8, [&] { heard.emplace_back("settled"); });
    EXPECT_EQ(app.run([&] { return !heard.empty(); }), 0);
    EXPECT_THAT(heard, ElementsAre("game://invite", "settled", "exiting"));
    EXPECT_THAT(storage().readText("shot.png"), HasSubstr("PNG"));
}

TEST_F(DesktopAppTest, AGameThatGivesUpEndsWithItsCodeAndNoPicture) {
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
    EXPECT_THAT(said, HasSubstr("Cannot open mailto:help@example.org:"));
    EXPECT_THAT(said, testing::Not(HasSubstr("Player")));
}

} // namespace
} // namespace zanderly::platform
