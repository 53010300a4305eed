#include "app/Main.h"
#include "gui/text/GUIInputTextField.h"
#include "journeys/BookJourney.h"
#include "journeys/PanelJourney.h"
#include "journeys/ShopJourney.h"
#include "journeys/TutorialJourney.h"
#include "link/Content.h"
#include "link/LockitUtil.h"
#include "platform/desktop/StorageLock.h"
#include "platform/desktop/extensions/DesktopDownloads.h"
#include "sandbox/AnalyticsLog.h"
#include "sandbox/server/Database.h"
#include "shell/BuildConfig.h"
#include "shell/TextIds.h"
#include "support/FreePort.h"
#include "support/TemporaryFolder.h"
#include "ui/accounts/EditablePropertyContainer.h"

#include <csignal>
#include <thread>

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

namespace zanderly {
namespace {

/// Only a safeguard against a hang: every wait below ends on what it waits for, however slow the machine.
constexpr auto kLongestWait = std::chrono::minutes(5);

/// `zanderly-sandbox --serve`, in a process of its own, over a storage folder that outlives it.
class ServerProcess {
public:
    ServerProcess(const std::filesystem::path& storage, int port, const std::string& village = "grown") {
        const std::filesystem::path program =
            std::filesystem::read_symlink("/proc/self/exe").parent_path() / "zanderly-sandbox";
        int output[2];
        if (::pipe(output) != 0)
            throw std::runtime_error("No pipe for the server's output");
        std::cout.flush();
        _pid = ::fork();
        if (_pid == 0) {
            ::dup2(output[1], STDOUT_FILENO);
            ::dup2(output[1], STDERR_FILENO);
            ::close(output[0]);
            const std::string portText = std::to_string(port);
            ::execl(program.c_str(), program.c_str(), "--serve", "--village", village.c_str(), "--port",
                    portText.c_str(), "--storage", storage.c_str(), static_cast<char*>(nullptr));
            ::_exit(127);
        }
        ::close(output[1]);
        _output = output[0];
        // The server says where it serves once it listens: reading up to that line waits exactly as long as it takes.
        char byte = 0;
        while (!_said.ends_with('\n') && ::read(_output, &byte, 1) == 1)
            _said += byte;
        _firstLine = _said;
    }
    ~ServerProcess() {
        stop();
        ::close(_output);
    }
    ServerProcess(const ServerProcess&) = delete;
    ServerProcess& operator=(const ServerProcess&) = delete;

    const std::string& firstLine() const { return _firstLine; }

    /// Whether the server has said the words, reading what it says as it comes, for as long as a slow machine needs.
    bool says(std::string_view words) {
        for (const auto end = std::chrono::steady_clock::now() + kLongestWait;
             _said.find(words) == std::string::npos;) {
            pollfd ready{.fd = _output, .events = POLLIN, .revents = 0};
            char chunk[256];
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
            if (left.count() <= 0 || ::poll(&ready, 1, static_cast<int>(left.count())) <= 0)
                return false;
            const ssize_t read = ::read(_output, chunk, sizeof(chunk));
            if (read <= 0)
                return false;
            _said.append(chunk, static_cast<std::size_t>(read));
        }
        return true;
    }

    /// How the process ended, once it has.
    int exitStatus() {
        int status = 0;
        ::waitpid(std::exchange(_pid, 0), &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    /// As a kill at any moment would.
    void stop() {
        if (_pid <= 0)
            return;
        ::kill(_pid, SIGKILL);
        ::waitpid(std::exchange(_pid, 0), nullptr, 0);
    }

private:
    pid_t _pid = 0;
    /// Kept open, so that whatever the server says later is heard and never breaks its pipe.
    int _output = -1;
    std::string _firstLine;
    std::string _said;
};

class OverSockets : public Journey {
protected:
    OverSockets() : Journey({.realHttp = true}) {}
};

/// The client in this process, against a server that it reaches only through its address.
class ServeJourney : public Shopping<Reading<OverSockets>> {
protected:
    ~ServeJourney() override { BuildConfig::settings().serverKeyFile.clear(); }

    void serve(const std::string& village = "grown") {
        _process.reset();
        _process = std::make_unique<ServerProcess>(_serverStorage.path(), _port, village);
        ASSERT_THAT(_process->firstLine(), testing::HasSubstr("Serving at " + url()));
    }

    std::string url() const { return text::format("http://127.0.0.1:{}/", _port); }

    void launchAgainstServer() {
        BuildConfig::settings().serverAddress = url();
        BuildConfig::settings().assetsUrl = url() + "assets/";
        // The server keeps another storage folder than the client, as with --key.
        BuildConfig::settings().serverKeyFile = (_serverStorage.path() / "server" / "key").string();
        _dialogs = make<TestDevice>();
        platform::extensions().install(TestDevice::kIdentifier, _dialogs);
        platform::extensions().install(platform::DesktopDownloads::kIdentifier, make<platform::DesktopDownloads>());
        sandbox::AnalyticsLog::install();
        app::Main::launch();
        awaitPlay();
    }

    TestDevice& dialogs() const { return *_dialogs; }

    void awaitPlay() {
        await([this] { return G::main->isLoadingBarCompleted || dialogs().showing; });
        ASSERT_FALSE(dialogs().showing) << dialogs().showing->message;
        settle();
    }

    void await(const std::function<bool()>& condition) {
        for (const auto end = std::chrono::steady_clock::now() + kLongestWait; !condition(); frame()) {
            if (std::chrono::steady_clock::now() > end)
                throw std::runtime_error(text::format("The game never got there. Dialog: {}. Errors: {}",
                                                      dialogs().showing ? dialogs().showing->message : "",
                                                      text::join(takeErrors(), "; ")));
            std::this_thread::sleep_for(5ms);
        }
    }

    /// How many accounts the server's file holds, read from outside the server.
    std::int64_t accounts() const {
        const auto database = sandbox::Database::openToRead(_serverStorage.path() / "server" / "server.db");
        return std::get<std::int64_t>(database->scalar("SELECT count(*) FROM accounts").value());
    }

    TemporaryFolder _serverStorage;
    int _port = freePort();
    std::unique_ptr<ServerProcess> _process;
    Ref<TestDevice> _dialogs;
};

TEST_F(ServeJourney, LogsInBuysAndComesBackAfterTheServerRestarts) {
    serve();
    launchAgainstServer();
    const double gold = stock("gold");
    ASSERT_GT(gold, 0) << "the village came from the server";
    const std::int64_t before = accounts();
    // The grown village's first start opens the calendar on the day that waits.
    await([] { return openBook() != nullptr; });
    tap(dim());
    settle();
    lookAtFreeLand();
    ASSERT_TRUE(buy("lantern", 44, 44));
    EXPECT_LT(stock("gold"), gold);

    _process->stop();
    await([this] { return dialogs().showing.has_value(); });
    serve();
    dialogs().choose();
    // A server of one's own keeps no village: the player is told at once that the one played there is gone.
    await([this] { return G::main->isLoadingBarCompleted && dialogs().showing; });
    EXPECT_EQ(dialogs().showing->title, G::cnt->getLockit(TextIds::NEW_VILLAGE_GIVEN));
    EXPECT_EQ(dialogs().showing->message,
              link::LockitUtil::getTextWithParameters(G::cnt->getLockit(TextIds::SERVER_KEEPS_NO_VILLAGE), {url()}));
    dialogs().choose();
    settle();
    EXPECT_EQ(accounts(), before) << "the client came back to its own account";
    EXPECT_EQ(stock("gold"), gold) << "the village is the one first given";

    // Given the same village again with nothing played, the game has nothing new to say.
    _process->stop();
    await([this] { return dialogs().showing.has_value(); });
    serve();
    dialogs().choose();
    awaitPlay();
}

TEST_F(ServeJourney, ASecondGameOnTheSameStorageSaysThatItIsInUseAndStops) {
    serve();
    ServerProcess second(_serverStorage.path(), freePort());
    ASSERT_THAT(second.firstLine(), testing::HasSubstr("is in use by another game"));
    EXPECT_EQ(second.exitStatus(), EXIT_FAILURE);

    _process->stop();
    serve();
}

TEST_F(ServeJourney, AServerOfOnesOwnSharesTheStorageFolderWithItsClient) {
    // Held as `zanderly --server` holds it: both programs left to their default folder take the same one.
    const platform::StorageLock client(_serverStorage.path());
    serve();
}

TEST_F(ServeJourney, NamesTheMailOfARegistrationOnItsTerminalAtOnce) {
    serve();
    launchAgainstServer();
    await([] { return openBook() != nullptr; });
    tap(dim());
    settle();
    tapTab("user_profile");
    if (openBook()->getCurrentPageIndex() != 0) {
        tap(bookmark(0));
        awaitTurn();
    }
    // The address field of the registration, on the profile's side of the spread.
    const double middle = onBook({}).x;
    const std::vector<Ref<ui::EditablePropertyContainer>> fields = screen::all<ui::EditablePropertyContainer>();
    const auto address = std::ranges::find_if(fields, [&](const auto& field) { return field->derivedX() < middle; });
    ASSERT_NE(address, fields.end());
    tap((*address)->input);
    typeText("ann@example.com");
    pressKey(platform::KeyCode::Enter);
    frame();
    tapButtonOf(G::cnt->getLockit(TextIds::REGISTER));
    // Its output goes to a pipe here, as it does where a terminal's output is kept in a file.
    EXPECT_TRUE(_process->says("The local server mailed ann@example.com: ")) << _process->firstLine();
}

/// The tutorial, played by touch against a server of one's own.
class ServeTutorialJourney : public TutorialWatching<sample::PanelTouches<ServeJourney>> {
protected:
    /// Long enough, in the time of the machine, for the messages under way to reach the server.
    void letMessagesArrive() {
        for (int turn = 0; turn < 50; ++turn) {
            frame();
            std::this_thread::sleep_for(10ms);
        }
    }
};

TEST_F(ServeTutorialJourney, AfterTheServerStartsAgainTheTutorialFollowsTheVillageItGives) {
    serve("starter");
    launchAgainstServer();
    tapTarget("first_harvest");
    ASSERT_TRUE(isPanelOpen());
    dragIn("sow_wheat");
    wait(10s);
    settle();
    ASSERT_TRUE(G::tutorial->chain("harvest_in")) << "the wheat is ripe";
    letMessagesArrive();

    _process->stop();
    await([this] { return dialogs().showing.has_value(); });
    serve("starter");
    dialogs().choose();
    await([this] { return G::main->isLoadingBarCompleted && dialogs().showing; });
    EXPECT_EQ(dialogs().showing->title, G::cnt->getLockit(TextIds::NEW_VILLAGE_GIVEN));
    dialogs().choose();
    settle();
    // The server keeps what the tutorial told it, but gives the village as it was first given: no card says that the
    // wheat is ripe over a field that bears none, and the first lesson starts over at that field.
    EXPECT_FALSE(G::tutorial->chain("harvest_in"));
    ASSERT_TRUE(G::tutorial->chain("first_harvest"));
    EXPECT_EQ(shown("first_harvest").getStepId(), "harvest_tap");
    EXPECT_NO_THROW(hand("harvest_tap"));
    screenshot("serve-restarted-tutorial-starts-at-the-field");
    tapTarget("first_harvest");
    EXPECT_TRUE(isPanelOpen());
}

} // namespace
} // namespace zanderly
