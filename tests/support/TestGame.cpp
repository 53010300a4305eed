/*
 * Runs the game inside a test against a local server in the same process. `startServer` builds the
 * server and points the build settings at it, `launch` installs the device, extensions and store
 * and starts the app, and `playUntil` steps frames until a condition holds. Requests reach the
 * server through `answer`, or through an HTTP front when the game runs over sockets. `kill` takes
 * down the game but leaves the server, so `restart` carries on with the same one. Logged problems,
 * content errors and unknown messages gather until `takeProblems` hands them out.
 */
#include "support/TestGame.h"

#include "app/Main.h"
#include "base/Text.h"
#include "link/ContentError.h"
#include "link/session/ClientToServer.h"
#include "platform/desktop/extensions/DesktopDownloads.h"
#include "sandbox/AnalyticsLog.h"
#include "sandbox/VillageKeeper.h"
#include "sandbox/server/HttpFront.h"
#include "sandbox/store/StandInStore.h"
#include "sandbox/store/StoreKeys.h"
#include "shell/BuildConfig.h"
#include "shell/G.h"
#include "vexlin/Log.h"

#include <thread>

namespace zanderly {
namespace {

constexpr std::string_view kScriptedUrl = "http://sandbox.test/";
// Sixty seconds on the platform's clock, not in real time.
constexpr platform::Millis kPatience = 60'000;

} // namespace

PlatformOptions TestGame::withSamples(PlatformOptions options) {
    // A binary at /build/bin/tests gives /build/package: one step up to its folder, one more to
    // that folder's parent.
    if (options.packageRoot.empty())
        options.packageRoot = std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "package";
    return options;
}

TestGame::TestGame(TestPlatform& platform, bool overSockets) : _platform(platform), _overSockets(overSockets) {
    // This callback and `onRequest` hold `this`, so the destructor takes both back.
    vexlin::Log::setProblemCallback([this](const std::string& line) { _problems.push_back(line); });
    _platform.http.onRequest = [this](ScriptedHttp::Exchange& exchange) { answer(exchange); };
}

TestGame::~TestGame() {
    _platform.http.onRequest = nullptr;
    // The keeper refers to the server, which as a member lives until after this body.
    _keeper.reset();
    _store = nullptr;
    G::destroy();
    Object::drainReleased();
    // Removed last, so that problems logged while the game is torn down still have somewhere to
    // go.
    vexlin::Log::setProblemCallback({});
}

void TestGame::startServer(const std::string& village) {
    // The front refers to the server, so it has to go before the server is replaced.
    _front.reset();
    // A server thread may not look at the manual clock while the test moves it.
    const auto clock = [&time = _platform.clock, fixed = _overSockets] {
        // Milliseconds to seconds: 1500 becomes 1.5.
        return static_cast<double>(fixed ? time.wallTimeAtStart : time.wallTime()) / 1000;
    };
    // The keys outlive a single server, because the store installed at launch uses the same pair
    // whose public key the server gets.
    if (!_storeKeys)
        _storeKeys = std::make_shared<const sandbox::StoreKeys>();
    // As a server's process ends before the next one starts, the old server lets go of its records first.
    takeUnknownMessages();
    _server.reset();
    _records.emplace(platform::storage().root());
    _server =
        std::make_unique<sandbox::LocalServer>(sandbox::ServerOptions{.package = withSamples().packageRoot,
                                                                      .saves = platform::storage().nativePath("server"),
                                                                      .village = village,
                                                                      .clock = clock,
                                                                      .storeKey = _storeKeys->publicKey(),
                                                                      .finishedTutorial = !_tutorial,
                                                                      .history = _history});
    // The front has to exist before the address is known, since over sockets it is the front that
    // supplies it.
    if (_overSockets)
        _front = std::make_unique<sandbox::HttpFront>(*_server);
    const std::string url = _front ? _front->url() : std::string(kScriptedUrl);
    _server->setBaseUrl(url);
    BuildConfig::settings().serverAddress = url;
    BuildConfig::settings().assetsUrl = url + "assets/";
}

void TestGame::answer(ScriptedHttp::Exchange& exchange) {
    const platform::HttpRequest& request = exchange.request;
    // A request to any other address stays open for the test to answer.
    if (!request.url.starts_with(kScriptedUrl))
        return;
    const sandbox::LocalServer::Reply reply = request.method == platform::HttpMethod::Post
                                                  ? _server->post(request.body)
                                                  : _server->get(request.url.substr(kScriptedUrl.size()));
    // A long run lets go of the requests that have ended or been given up, so a later answer looks its request up.
    if (reply.heldPoll) {
        // Tried again on every frame until the server has something to say. Only the latest held
        // poll is kept. The server is asked only while the request is open, so no answer is taken
        // from it for a request that was given up; once answered, the request is closed and this
        // does nothing more.
        _heldPoll = [this, id = exchange.id(), poll = *reply.heldPoll] {
            ScriptedHttp::Exchange* const held = _platform.http.find(id);
            if (const auto body = held && held->isOpen() ? _server->answerPoll(poll) : std::nullopt)
                held->respond(*body);
        };
    } else if (reply.delay > 0ms) {
        // The reply is copied into the callback, as the local one is gone by the time the delay is
        // over.
        platform::loop().afterUnowned(reply.delay.count(), [&http = _platform.http, id = exchange.id(), reply] {
            if (ScriptedHttp::Exchange* const slow = http.find(id))
                slow->respond(reply.wholeBody(), reply.status);
        });
    } else {
        exchange.respond(reply.wholeBody(), reply.status);
    }
}

void TestGame::launch() {
    if (!_server)
        startServer();
    _device = make<TestDevice>();
    // The extensions and listeners are installed before the app starts, so that they are there for
    // its first calls.
    platform::extensions().install(TestDevice::kIdentifier, _device);
    platform::extensions().install(platform::DesktopDownloads::kIdentifier, make<platform::DesktopDownloads>());
    sandbox::AnalyticsLog::install();
    _store = sandbox::StandInStore::install(_storeKeys, _server->setting("store"), false);
    platform::loop().frameEnter.addUnowned([this] {
        if (_heldPoll)
            _heldPoll();
    });
    G::contentErrorReported.addUnowned(
        [this](const link::ContentError& error) { _problems.push_back(error.toString()); });
    app::Main::launch();
    // Emptied by the exchange, so a relaunch against the same server does not tell the records
    // again.
    if (const auto records = std::exchange(_records, std::nullopt))
        records->tell();
    _keeper = make<sandbox::VillageKeeper>(*_server);
}

void TestGame::takeUnknownMessages() {
    if (!_server)
        return;
    for (const std::string& name : _server->takeUnknownMessages())
        _problems.push_back("The local server knows no message " + name);
}

std::vector<std::string> TestGame::takeProblems() {
    takeUnknownMessages();
    // Takes the traced lines and later the problems out of their stores, so a second call reports
    // only what is new.
    for (const std::string& line : std::exchange(_platform.system.traced, {})) {
        if (line.starts_with("Missing asset") || line.starts_with("Missing text style"))
            _problems.push_back(line);
    }
    return std::exchange(_problems, {});
}

void TestGame::playUntil(const std::function<bool()>& condition) {
    // The condition is tested before each frame, so one that already holds plays none.
    for (const platform::Millis end = _platform.clock.now() + kPatience; !condition(); _platform.frame()) {
        // Its answer will never come.
        if (const std::vector<std::string> unknown =
                _server ? _server->takeUnknownMessages() : std::vector<std::string>();
            !unknown.empty())
            throw std::runtime_error("The local server knows no message " + text::join(unknown, ", "));
        if (_platform.clock.now() > end)
            throw std::runtime_error(text::format("The game never got there. Dialog: {}. Errors: {}. Problems: {}",
                                                  _device && _device->showing ? _device->showing->message : "",
                                                  text::join(_platform.takeErrors(), "; "),
                                                  text::join(takeProblems(), "; ")));
        // Replies over sockets come from server threads that need real time, which stepping the
        // manual clock does not give them.
        if (_overSockets)
            std::this_thread::sleep_for(10ms);
    }
}

void TestGame::awaitLoad() {
    // Counted first, because the loading bar can still be complete from the load before. With one
    // load heard so far, this waits for the second.
    const int earlier = _server->heardCounts()["game_loaded"];
    playUntil([&] { return G::main->isLoadingBarCompleted && _server->heardCounts()["game_loaded"] > earlier; });
    _platform.frame(2);
}

void TestGame::start(const std::string& village) {
    startServer(village);
    launch();
    awaitLoad();
}

void TestGame::quit() {
    // Lets the game's exit listeners run within a turn of the loop; `kill` alone gives them no
    // such notice.
    platform::loop().runTurn([] { platform::loop().exiting.dispatch(); });
    kill();
}

void TestGame::kill() {
    _keeper = nullptr;
    _device = nullptr;
    _store = nullptr;
    // Dropped with the game, whose request it would answer.
    _heldPoll = nullptr;
    G::destroy();
    // Released objects are destroyed while the old platform still stands, before it is restarted.
    Object::drainReleased();
    _platform.restartPlatform();
}

void TestGame::restart(std::chrono::milliseconds away) {
    quit();
    // Moved while no game is running, so the time away is not played frame by frame.
    _platform.clock.elapsed += away.count();
    launch();
    awaitLoad();
}

void TestGame::reload() {
    // Nothing reloads before the next frame, so `awaitLoad` still takes its count of earlier loads
    // in time.
    G::c2s->reloadOnNextFrame();
    awaitLoad();
}

} // namespace zanderly
