#pragma once

#include "platform/desktop/extensions/DesktopDevice.h"
#include "sandbox/ServerRecordsCheck.h"
#include "sandbox/server/LocalServer.h"
#include "support/TestPlatform.h"

namespace zanderly::sandbox {
class HttpFront;
class StandInStore;
class StoreKeys;
class VillageKeeper;
} // namespace zanderly::sandbox

namespace zanderly {

/// A desktop's device whose dialog boxes wait for the test to `choose`.
class TestDevice : public platform::DesktopDevice {
public:
    /// Presses the first button of the box that is showing; throws if there is none.
    void choose() { answer(std::exchange(showing, std::nullopt).value().buttons.at(0)); }
    /// The same, but its cancel button if it has one.
    void dismiss() {
        const Dialog dialog = std::exchange(showing, std::nullopt).value();
        answer(dialog.cancel.empty() ? dialog.buttons.at(0) : dialog.cancel);
    }

    /// Escape on the box, or the window's close, or a signal while it is up: what a box that marks no button for them
    /// hears.
    void escape() {
        showing.reset();
        answer(std::nullopt);
    }

    std::optional<Dialog> showing;

private:
    void show(const Dialog& dialog) override { showing = dialog; }
};

/// The whole client and the local server on a test platform. Tests derive from `Journey`; benchmarks use this directly.
class TestGame {
public:
    /// The options with the built sample package, unless they name another.
    static PlatformOptions withSamples(PlatformOptions options = {});

    explicit TestGame(TestPlatform& platform, bool overSockets = false);
    ~TestGame();

    /// Only the server, so that a test can set it up before `launch`.
    void startServer(const std::string& village = "starter");
    /// Starts the client, and the server if that has not happened, and returns at once.
    void launch();
    /// Runs frames until the condition holds; throws if it has not after a minute of the game's time.
    void playUntil(const std::function<bool()>& condition);
    /// Runs frames until the loading screen has completed and the server has been told.
    void awaitLoad();
    /// From nothing to a village that can be played.
    void start(const std::string& village = "starter");

    /// Ends the client as closing its window does. Hold none of its objects across this.
    void quit();
    /// Ends the client at once, as a kill does: nothing is saved at the exit. Hold none of its objects across this.
    void kill();
    /// Quits, lets that much time pass, and starts again over the same files.
    void restart(std::chrono::milliseconds away = 0ms);
    /// Reloads the running game, as a lost connection does.
    void reload();

    /// Lets the next server that starts lead its village through the tutorial, as a new player's is. Otherwise every
    /// village starts with the tutorial behind it, so that what a test plays is not held up by it.
    void withTutorial() { _tutorial = true; }
    /// Lets the next server that starts give a sample village its past, as a player finds it: the friends who accepted
    /// its invitations, and a day of the calendar waiting. Otherwise a village starts with the default friends alone
    /// and nothing on the calendar, so that no book opens on its own in a test that does not play it.
    void withHistory() { _history = true; }

    sandbox::LocalServer& server() { return *_server; }
    TestDevice& device() const { return *_device; }
    /// The stand-in store, whose questions wait for the test's answer.
    sandbox::StandInStore& store() const { return *_store; }

    /// The content errors and missing files so far, which then count as expected.
    std::vector<std::string> takeProblems();

private:
    void answer(ScriptedHttp::Exchange& exchange);
    /// A message that the local server does not know is a mistake of the game's or of the test's: it counts as a
    /// problem.
    void takeUnknownMessages();

    TestPlatform& _platform;
    bool _overSockets;
    bool _tutorial = false;
    bool _history = false;
    std::unique_ptr<sandbox::LocalServer> _server;
    /// Told at the first launch after the server started, as a start of the sandbox tells it.
    std::optional<sandbox::ServerRecordsCheck> _records;
    std::unique_ptr<sandbox::HttpFront> _front;
    Ref<sandbox::VillageKeeper> _keeper;
    Ref<TestDevice> _device;
    std::shared_ptr<const sandbox::StoreKeys> _storeKeys;
    Ref<sandbox::StandInStore> _store;
    std::function<void()> _heldPoll;
    std::vector<std::string> _problems;
};

} // namespace zanderly
