// The start-up, which happens once. What every load repeats is in MainGame.cpp.

#include "app/Main.h"

#include "app/EngineLibraries.h"
#include "app/Splashes.h"
#include "app/StartUpOwned.h"
#include "base/Errors.h"
#include "extensions/Device.h"
#include "extensions/Preferences.h"
#include "gui/atlas/GUITextureManager.h"
#include "gui/images/GUIAssets.h"
#include "gui/images/LoadingManager.h"
#include "gui/text/FontAtlasManager.h"
#include "gui/text/GUITextField.h"
#include "gui/text/TextUtil.h"
#include "link/LanguageManager.h"
#include "link/Notice.h"
#include "link/analytics/AnalyticsManager.h"
#include "link/assets/AssetsDownloadManager.h"
#include "link/session/AppActivationMonitor.h"
#include "link/session/ClientToServer.h"
#include "link/session/ServerKey.h"
#include "platform/Loop.h"
#include "platform/Stage.h"
#include "platform/Storage.h"
#include "platform/net/LoaderQueue.h"
#include "shell/BuildConfig.h"
#include "shell/Common.h"
#include "shell/Config.h"
#include "shell/EventBus.h"
#include "shell/G.h"
#include "shell/Options.h"
#include "shell/events/LoadingEvents.h"
#include "shell/logging/Logger.h"
#include "shell/logging/LoggerInitializer.h"
#include "shell/sound/MusicManager.h"
#include "social/IdentityManager.h"
#include "ui/loading/MobileLoader.h"
#include "vexlin/Device.h"
#include "vexlin/Events.h"
#include "vexlin/Log.h"
#include "vexlin/sound/AudibleRenderer.h"
#include "views/Layers.h"
#include "views/intro/Intro.h"

namespace zanderly::app {

using namespace shell;
namespace {

constexpr std::uint32_t kMeadowGreen = 0x4F9F2C;
/// The maker's splash stands on cream: where it leaves a strip of a very wide window, the strip matches.
constexpr std::uint32_t kSplashCream = 0xFFFAEC;

// The device takes fractions where the stage takes bytes, so this is kMeadowGreen again: 0x4F is
// 79, and 79 / 255 is 0.31; 0x9F gives 0.62 and 0x2C gives 0.17. Change both together, or the
// green shifts when the GPU takes over from the splash.
void clearToMeadowGreen() {
    G::device->setClearColor(0.31, 0.62, 0.17);
}

void configurePositionalSound() {
    constexpr double kDistanceFactor = 0.00009;
    constexpr double kEpsilon = 0.07;
    constexpr double kVolumeFactor = 9;
    const double dpi = platform::stage().dpi();
    // The distance factor grows with the square of the density: 0.9 at 100 dpi, 3.6 at 200.
    vexlin::AudibleRenderer::setConstants(kDistanceFactor * dpi * dpi, kEpsilon, kVolumeFactor);
}

[[noreturn]] void refusePackage(std::string_view reason) {
    throw std::runtime_error(
        text::format("{} is no usable game package: {}", platform::package().root().string(), reason));
}

} // namespace

// The package is checked before the registry is created, so a missing folder or configuration file
// ends the launch early. A DecodeError from G::create() or start() becomes a refusal that names
// the package; other exceptions pass through unchanged.
void Main::launch() {
    if (!platform::package().isThere())
        throw std::runtime_error(
            text::format("There is no game package folder at {}", platform::package().root().string()));
    if (!platform::package().exists(Config::FLASH_VARS_PATH))
        refusePackage(text::format("it lacks {}", Config::FLASH_VARS_PATH));
    link::ServerKey::present();
    try {
        G::create();
        const Ref<Main> main = make<Main>();
        G::main = main;
        main->start();
    } catch (const DecodeError& error) {
        refusePackage(error.what());
    }
}

void Main::start() {
    platform::stage().setKeepAwake(true);
    LoggerInitializer::initialize(BuildConfig::settings().loggingEnabled);
    configurePositionalSound();
    if (G::options->newInstall())
        G::analyticsMgr->sendApplicationInstallEvent();

    platform::stage().setColor(kSplashCream);
    _splashes = make<Splashes>();
    _splashes->ready.addOnce(this, &Main::tellThenCommunicate);
    readConfiguration();
    // The program starts in the foreground, so no activation opens the first session.
    G::analyticsMgr->startSession();
    G::languageMgr->init();
}

void Main::readConfiguration() {
    // launch() has made sure that the file exists; if it yields no value, the configuration is an
    // empty Value.
    G::cfg->setExternalConfiguration(Common::loadFromAMF(Config::FLASH_VARS_PATH).value_or(Value()));
    G::analyticsMgr->sendPlayerId(G::cfg->getPlayerId());
    // The terminal has heard it already; a player who starts the game from a menu sees only the screen.
    if (std::string damage = extensions::Device::preferences().readDamage(); !damage.empty())
        tellBeforeStart(std::move(damage));
}

// Until communication starts, messages wait in _toTell and are shown one after another. From then
// on nothing reads that list again, so a message goes up at once.
void Main::tellBeforeStart(std::string message) {
    if (_communicating)
        link::showNotice(Common::getAppName(), std::move(message), "OK", [] {});
    else
        _toTell.push_back(std::move(message));
}

// Comes back through the OK button until the list is empty, and only then connects. With two
// messages it runs three times: two dialogs, then the connection and the maker's splash.
void Main::tellThenCommunicate() {
    if (_toTell.empty()) {
        // Set before the connection starts, so that a message raised within startCommunication()
        // is shown instead of left in the list.
        _communicating = true;
        startCommunication();
        _splashes->showMaker();
        G::analyticsMgr->sendSplashShow();
        return;
    }
    // The dialogs go up on a frame.
    platform::loop().frameEnter.add(this, &Main::handleFrame);
    std::string message = std::move(_toTell.front());
    _toTell.erase(_toTell.begin());
    // The weak reference keeps a dialog from holding the application alive: if that is gone, OK
    // does nothing.
    link::showNotice(Common::getAppName(), std::move(message), "OK", [main = Weak<Main>(this)] {
        if (main)
            main->tellThenCommunicate();
    });
}

void Main::startCommunication() {
    Logger::warn("Starting communication.");
    G::c2s->requestStateOnSession();
    G::c2s->setActivationMonitor(*make<link::AppActivationMonitor>());
    G::c2s->initCommunication();
    G::c2s->addActivationListeners();
    G::c2s->setErrorHandlingBeforeLoader();
    // Stays for good, unlike the addOnce() in startIniting(), so a loading completed after a
    // reload is reported too.
    loadingBarCompleted.add(this, [] { G::c2s->game_loaded(); });
    createRenderer();
    platform::loop().frameEnter.add(this, &Main::handleFrame);
}

// Passes the loop's frames to G::enterFrame, on which the steps from continueInit() to startGame()
// wait; unhooked from the loop, the start-up would halt between them.
void Main::handleFrame() {
    G::enterFrame.dispatch();
}

// The device comes first because the layers are built on it, and the world's layers are installed
// from those. The GPU context is not asked for until startGame().
void Main::createRenderer() {
    Logger::warn("Added main to stage.");
    G::device = make<vexlin::Device>(extensions::Device::totalRAM());
    G::layers = make<views::Layers>(*G::device);
    world::WorldLayers::install(G::layers);
    gui::TextUtil::init();
}

// These three follow each other a frame apart, so that the title splash is on the screen before the heavy work.

void Main::continueInit() {
    platform::stage().setColor(kMeadowGreen);
    _splashes->showTitle();
    G::enterFrame.addOnce(this, &Main::startMainLoader);
}

void Main::startMainLoader() {
    StartUpOwned::loading->mainLoader().load();
    Logger::warn("Started main loader.");
    G::enterFrame.addOnce(this, &Main::startMusic);
}

void Main::startMusic() {
    shell::MusicManager::current()->initMusicAndAmbientStartList();
    Logger::warn("Started music.");
    G::enterFrame.addOnce(this, &Main::startGame);
}

// Sets off two branches that may end in either order: the GPU context, which leads to the intro,
// and the asset download, which leads to the libraries. They meet in tryToInit(). Each listener is
// added before its request, so an answer that comes at once is not missed.
void Main::startGame() {
    Logger::warn("Starting engines in 3... 2... 1...");
    G::device->addSingleTimeListener(vexlin::events::kContextCreated, this, &Main::handleContextCreated);
    G::device->requestContext3d();
    vexlin::Log::setCallback([](const std::string& line) { Logger::warn(line); });
    G::eventBus->addEventListener(AssetsDownloadEvent::ASSETS_DOWNLOADED, this, &Main::continueStarting);
    link::AssetsDownloadManager::setCurrent(make<link::AssetsDownloadManager>());
    link::AssetsDownloadManager::current()->init();
}

void Main::handleContextCreated() {
    G::device->addListener(vexlin::events::kContextRecreated, this, &Main::handleContextRecreated);
    // No tryToInit() here: the intro has yet to play, so _introFinished is unset, and the intro's
    // end makes the attempt.
    _rendererReady = true;
    Logger::warn("Context3d created.");
    _splashes->hide();
    clearToMeadowGreen();
    G::layers->render();
    platform::loop().frameExit.add(G::layers.get(), &views::Layers::render);

    G::eventBus->addEventListener(IntroEvent::INTRO_FINISHED, this, &Main::handleIntroFinished);
    _intro = make<views::Intro>();
    _intro->play();
}

// Libraries still being installed are started again from the beginning. If none were begun, the
// ASSETS_DOWNLOADED event will start them, and once installed they are not loaded again.
void Main::handleContextRecreated() {
    Logger::warn("Context3d recreated. Reloading.");
    StartUpOwned::loading->stopEverything();
    gui::GUIAssets::reset();
    gui::GUITextField::revalidateAll();
    // A loading screen that ended during the intro would declare a game loaded that has not begun.
    if (_introFinished)
        ui::MobileLoader::createWaitingForTextures();
    // The loss has dropped the renderer's loaders.
    if (_libraries && !_librariesInstalled)
        continueStarting();
}

void Main::handleIntroFinished() {
    Logger::warn("Intro finished");
    ui::MobileLoader::createWaitingForTextures();
    ui::MobileLoader::createWaitingForVillageInit();
    clearToMeadowGreen();
    // tryToInit() may build the whole game within its call, so it waits a frame after the loading
    // screens are asked for.
    G::enterFrame.addOnce(this, [this] {
        _introFinished = true;
        tryToInit();
    });
}

void Main::continueStarting() {
    // Friends, invitations and the rating prompt read the player's identity as they start.
    G::identityMgr->onUserChanged.add(this, &Main::tryToInit);
    _libraries = make<EngineLibraries>();
    _libraries->installed.addOnce(this, [this] {
        _librariesInstalled = true;
        Logger::warn("All engine files loaded.");
        tryToInit();
    });
    _libraries->failed.addOnce(this, [](const std::string& reason) {
        // Comes first because refusePackage() throws and never returns.
        platform::loop().quit(EXIT_FAILURE);
        refusePackage(reason);
    });
}

// Called at the intro's end, once the libraries are installed and when the user changes; a call
// that finds a condition unmet just returns. If the intro ends before the libraries are in, their
// installed signal makes the next attempt. G::hasBeenInitialized, set in startIniting(), keeps a
// later change of user from building a second game.
void Main::tryToInit() {
    const bool ready =
        _introFinished && _librariesInstalled && G::contentInit && playerStateArrived && _rendererReady && G::identity;
    if (!ready || G::c2s->newVersionAvailable || G::hasBeenInitialized)
        return;
    gui::GUITextureManager::current()->preloadTextures();
    G::fontAtlasMgr->setLanguage(G::languageMgr->currentLanguage());
    startIniting();
}

} // namespace zanderly::app
