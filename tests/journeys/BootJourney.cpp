/*
 * Plays the client's start, reload and update paths against a sandbox server running beside it. A
 * test sets up the server, by pushes and by interference with named requests, before launching or
 * provoking the reload that meets it. It then lets time run until loading ends or a dialog shows,
 * and reads the outcome from the server's count of heard actions and downloads. Those counts run
 * on across restarts and reloads within a test, so an expected number includes the first start.
 * The last tests leave the journey aside and check a missing package and the port of the HTTP
 * front directly.
 */
#include "app/Main.h"
#include "link/Content.h"
#include "link/LanguageManager.h"
#include "link/session/ClientToServer.h"
#include "sandbox/server/HttpFront.h"
#include "sandbox/server/LocalServer.h"
#include "shell/Config.h"
#include "shell/logging/Logger.h"
#include "support/Journey.h"
#include "support/TemporaryFolder.h"

namespace zanderly {
namespace {

using platform::storage;
using testing::HasSubstr;

class BootJourney : public Journey {
protected:
    using Journey::Journey;

    // Waits for the dialog before choosing, so it can follow straight after the step that causes
    // the failure. A test that calls it thereby also asserts that a dialog came up.
    void answerDialog() {
        playUntil([this] { return device().showing.has_value(); });
        device().choose();
    }
};

/// A copy of the sample package without its art, as a store would ship it.
struct BarePackage {
    // Names are compared for the top level of the package alone; what lies deeper is copied whole.
    BarePackage() {
        for (const auto& entry : std::filesystem::directory_iterator(TestGame::withSamples().packageRoot))
            if (entry.path().filename() != "our_assets" && entry.path().filename() != "popups_assets")
                copy(entry.path(), folder.path() / entry.path().filename(), std::filesystem::copy_options::recursive);
    }

    TemporaryFolder folder;
};

// The order of the bases matters: BarePackage is built first, so the folder exists and is filled
// before its path goes to the journey. With the bases swapped, folder.path() would be read from a
// member not yet constructed.
class DownloadedArtJourney : private BarePackage, public BootJourney {
protected:
    DownloadedArtJourney() : BootJourney({.realHttp = true, .packageRoot = folder.path()}) {}
};

struct Transcript : shell::ILogger {
    void log(shell::LogLevel, const std::string& line) override { all += line + '\n'; }
    std::string all;
};

TEST_F(BootJourney, AFirstStartAsksForEverythingOnceAndLogsNoSecret) {
    const Ref<Transcript> transcript = make<Transcript>();
    shell::Logger::addLogger(transcript);
    start();
    for (const char* action :
         {"login", "get_state", "vnode_identity/get", "achievements/get", "get_content", "game_loaded"})
        EXPECT_EQ(server().heard(action).size(), 1u) << action;
    // The first start must manage with the content it already has, without a download.
    EXPECT_EQ(server().downloads(".amf"), 0);
    EXPECT_GT(stock("gold"), 0);

    // Three places are searched together for the secret: the logger's lines, the system's trace
    // and the analytics file. The two HasSubstr checks below prove that text was really gathered,
    // as an empty transcript would pass the last check too.
    const std::string written = transcript->all + text::join(system.traced, "\n") + storage().readText("analytics.log");
    EXPECT_THAT(written, HasSubstr("Showing game."));
    EXPECT_THAT(storage().readText("analytics.log"), HasSubstr("startSession"));
    EXPECT_THAT(written, testing::Not(HasSubstr(G::cfg->clientSecret())));
}

TEST_F(BootJourney, NewContentIsDownloadedOnceUnlessItsCacheIsTamperedWith) {
    startServer();
    server().setContentRevision(7);
    // The spoiled download raises the dialog, and the choice there fetches the content again. That
    // makes the 2 downloads expected after the restart, which itself adds none.
    server().interfere({.target = ".amf", .corrupt = true});
    launch();
    answerDialog();
    awaitLoad();
    const std::string player = G::cfg->getPlayerId();

    restart();
    EXPECT_EQ(G::cfg->getPlayerId(), player);
    EXPECT_EQ(server().downloads(".amf"), 2);

    // Extra bytes at the end of the cached file must be noticed at the next start, which raises
    // the count from 2 to 3.
    storage().append("content/sample.amf", asBytes("more"));
    restart();
    EXPECT_EQ(server().downloads(".amf"), 3);
}

TEST_F(DownloadedArtJourney, ThePackIsDownloadedOverSocketsVerifiedAndKept) {
    start();
    EXPECT_TRUE(storage().exists("asset_exp.zip"));
    restart();
    EXPECT_EQ(server().downloads(".zip"), 1);
}

TEST_F(BootJourney, AServerLostBeforeTheLoadingScreenIsAskedAgain) {
    startServer();
    // One drop for each of three requests of the start, so three dialogs have to be answered
    // before loading can end.
    for (const char* action : {"login", "get_state", "get_content"})
        server().interfere({.target = action, .drop = true});
    launch();
    for (int failure = 0; failure < 3; ++failure)
        answerDialog();
    awaitLoad();
    EXPECT_EQ(server().heard("game_loaded").size(), 1u);
}

TEST_F(BootJourney, AServerLostInPlayReloadsAndLostAgainWhileLoadingAsks) {
    start();
    // Both drops are in place before the push sets things going: losing the poll starts a reload,
    // and losing get_state during that reload brings up the dialog.
    server().interfere({.target = "long_poll", .drop = true});
    server().interfere({.target = "get_state", .drop = true});
    server().push("mapping", nullptr);
    answerDialog();
    EXPECT_FALSE(G::main->isLoadingBarCompleted);
    awaitLoad();
    // Three logins: the start, the reload after the lost poll, and the attempt after the dialog.
    // The second of them never finished loading, hence 2 for game_loaded.
    EXPECT_EQ(server().heard("login").size(), 3u);
    EXPECT_EQ(server().heard("game_loaded").size(), 2u);
}

TEST_F(BootJourney, AfterAStayInTheBackgroundFailuresWhileLoadingReloadWithoutAsking) {
    start("grown");
    // This is what sets the case apart from the one before, where a loss while loading asked the
    // player. Here four requests are lost in a row and no dialog may show.
    setActive(false);
    for (const char* action : {"long_poll", "login", "get_state", "get_content"})
        server().interfere({.target = action, .drop = true});
    server().push("mapping", nullptr);
    awaitLoad();
    EXPECT_FALSE(device().showing);
    EXPECT_EQ(server().heard("game_loaded").size(), 2u);
    EXPECT_EQ(stock("level"), 8);
}

TEST_F(BootJourney, AnotherStateIsLoadedEvenIfTheServerIsLostOnTheWay) {
    start("grown");
    // A failed selection must leave the running game alone, so the login count stays at 1.
    server().push("select_state", Value::record({{"status", "failure"}}));
    wait(1s);
    EXPECT_EQ(server().heard("login").size(), 1u);

    server().interfere({.target = "get_content", .drop = true});
    server().push("select_state", Value::record({{"status", "success"}}));
    awaitLoad();
    // Time for a surplus reload to show itself in the counts below.
    wait(1s);
    EXPECT_EQ(server().heard("login").size(), 3u);
    EXPECT_EQ(server().heard("game_loaded").size(), 2u);
}

TEST_F(BootJourney, AnUpdateRequiredDuringAReloadKeepsTheGameDown) {
    start();
    G::c2s->reloadOnNextFrame();
    // The delay holds the reload open: the frame starts it, and the update notice is pushed while
    // the reply to get_state is still due. Five seconds then leave ample time for the late reply
    // to finish the loading, which it must not.
    server().interfere({.target = "get_state", .delay = 200ms});
    frame();
    server().push("update_required", Value::record({{"download_url", "https://store.example/zanderly"}}));
    wait(5s);
    EXPECT_TRUE(device().showing);
    EXPECT_FALSE(G::main->isLoadingBarCompleted);
}

TEST_F(BootJourney, ARequiredUpdateStopsTheGameAndOffersTheDownload) {
    startServer();
    server().push("update_required", Value::record({{"download_url", "https://store.example/zanderly"}}));
    launch();
    answerDialog();
    wait(5s);
    EXPECT_THAT(system.opened, testing::ElementsAre("https://store.example/zanderly"));
    EXPECT_FALSE(G::hasBeenInitialized);
}

TEST_F(BootJourney, AChangeOfLanguageReloadsAndLasts) {
    start();
    // Kept as a copy, since the reload replaces the texts it is compared with after the restart.
    const std::string english = G::cnt->getLockit(46);
    G::languageMgr->setLanguageChanged(true);
    G::languageMgr->attemptLanguageChange("de_de");
    awaitLoad();
    restart();
    EXPECT_NE(G::cnt->getLockit(46), english);
}

TEST_F(BootJourney, APushArrivesByLongPollOrRidesOnTheNextReply) {
    start();
    // An action the client doesn't know is reported as a problem with its name, which serves here
    // as proof of arrival. Taking the problems also empties the list, so the second check sees its
    // own push alone.
    server().push("first_unknown", nullptr);
    frame(2);
    EXPECT_THAT(takeProblems(), testing::ElementsAre(HasSubstr("first_unknown")));

    server().push("second_unknown", nullptr);
    G::main->loadingBarCompleted.dispatch();
    frame(2);
    EXPECT_THAT(takeProblems(), testing::ElementsAre(HasSubstr("second_unknown")));
}

TEST_F(BootJourney, TheServerRefusesAWrongSecretOrSession) {
    start();
    // The id is the real one, so the secret alone is at fault. Doubled braces are how the format
    // string writes single ones.
    const auto login =
        text::format(R"({{"action":"login","id":"{}","data":{{"secret":"guess"}}}})", G::cfg->getPlayerId());
    EXPECT_THAT(server().post(login).body, HasSubstr("invalid_authentication"));
    EXPECT_EQ(server().post(R"({"type":"player","action":"get_state","sid":"guess"})").status, 403);
    EXPECT_EQ(server().get("content/../../server/server.json").status, 404);
}

class MissingPackage : public PlatformTest {
protected:
    // The child folder is never created, so the path names nothing.
    MissingPackage() : PlatformTest({.packageRoot = TemporaryFolder().path() / "never_installed"}) {}
};

TEST_F(MissingPackage, StartsNeitherTheClientNorTheServerAndSaysWhy) {
    const std::string missing = platform::package().root().string();
    EXPECT_THAT([] { app::Main::launch(); },
                testing::ThrowsMessage<std::runtime_error>("There is no game package folder at " + missing));
    EXPECT_THAT([&] { sandbox::LocalServer({.package = missing, .saves = storage().nativePath("server")}); },
                testing::ThrowsMessage<std::runtime_error>("There is no game package folder at " + missing));

    // A folder that exists gets past the first check and fails on the next one, with a different
    // message.
    const TemporaryFolder bare;
    EXPECT_THAT([&] { sandbox::LocalServer({.package = bare.path(), .saves = storage().nativePath("server")}); },
                testing::ThrowsMessage<std::runtime_error>(
                    HasSubstr(bare.path().string() + " has no sample server beside it")));
}

TEST(LocalServerPort, ServesOnTheAskedPortAloneAndAgainAfterARestart) {
    const TemporaryFolder saves;
    sandbox::LocalServer server({.package = TestGame::withSamples().packageRoot, .saves = saves.path()});
    // Declared outside the block, as the number must outlive the first front. Leaving the block
    // destroys that front and frees the port for the second.
    int port = 0;
    {
        const sandbox::HttpFront first(server);
        port = first.port();
        EXPECT_EQ(first.url(), text::format("http://127.0.0.1:{}/", port));
        EXPECT_THAT([&] { sandbox::HttpFront(server, port); },
                    testing::ThrowsMessage<std::runtime_error>(HasSubstr(text::format("127.0.0.1:{}", port))));
    }
    const sandbox::HttpFront again(server, port);
    EXPECT_EQ(again.port(), port);
}

} // namespace
} // namespace zanderly
