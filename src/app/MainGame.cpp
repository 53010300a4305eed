// Building one game and taking it down again. The order of the lines is the contract between the managers.

#include "app/Main.h"
#include "app/StartUpOwned.h"
#include "quests/core/QuestManager.h"
#include "quests/tutorial/Tutorial.h"

#include "behaviours/heroes/BanterEventManager.h"
#include "economy/LevelChecker.h"
#include "economy/alerts/AlertsManager.h"
#include "economy/daily/DailyRewardChainsManager.h"
#include "economy/drops/DropManager.h"
#include "gui/text/FontAtlasManager.h"
#include "interaction/placement/EditModeTimeSwitcher.h"
#include "link/Content.h"
#include "link/LanguageManager.h"
#include "link/session/ClientToServer.h"
#include "platform/Loop.h"
#include "script/BehaviourManager.h"
#include "script/properties/PlayerProperties.h"
#include "script/targets/IdTargets.h"
#include "script/uris/Uris.h"
#include "shell/Enums.h"
#include "shell/EventBus.h"
#include "shell/G.h"
#include "shell/GameState.h"
#include "shell/input/UserInputManager.h"
#include "shell/logging/Logger.h"
#include "social/accounts/Authorization.h"
#include "social/friends/FriendsManager.h"
#include "social/friends/InvitationsManager.h"
#include "social/inbox/InboxManager.h"
#include "ui/ingame_hud/IngameHud.h"
#include "ui/loading/MobileLoader.h"
#include "ui/popups/PopupManager.h"
#include "vexlin/Device.h"
#include "vexlin/textures/TextureManager.h"
#include "world/camera/Camera.h"
#include "world/categories/CategoryCache.h"
#include "world/paths/PathFinder.h"
#include "world/tiles/TileMap.h"
#include "world/village/GameManager.h"
#include "world/village/VisitManager.h"

namespace zanderly::app {

using namespace shell;
namespace {

/// Sheets that every village needs, in the order in which they are asked for.
constexpr std::uint32_t kCommonTextures[] = {9, 7};

// Wraps each unlocked id in a target and stores the list under animal_articles/unlocked; with
// nothing unlocked, the list is empty. reload() destroys the URI tree, so init() has to store the
// list anew.
void persistUnlockedArticles() {
    std::vector<Ref<script::ITarget>> articles;
    for (const Value id : G::property->getValue(GameEnum::UNLOCKED_ARTICLES).items())
        articles.push_back(make<script::TargetAnimalArticle>(id.toText()));
    G::uris->persist({"animal_articles", "unlocked"}, articles);
}

} // namespace

// Does what the first game alone needs, around the init() that a reloaded game needs too.
void Main::startIniting() {
    Logger::warn("Initializing game.");
    G::c2s->setErrorHandlingDuringLoader();
    for (const std::uint32_t texture : kCommonTextures)
        G::device->textureMgr().loadTexture(texture);
    // Until the loading bar completes, the input manager is not initialised and the clear colour
    // stays green. Added before init(), so that a completion during it is not missed.
    loadingBarCompleted.addOnce(this, [] {
        G::inputMgr->init();
        G::device->setClearColor(0, 0, 0);
    });
    // Set before the building starts, so that a tryToInit() called in the midst of it returns.
    G::hasBeenInitialized = true;
    G::camera = make<world::Camera>();
    G::gameMgr->prepare();
    G::initNeeded();
    G::editModeSwitcher->setTimes(G::cnt->getParameter("edit_mode_switch_delay_time").toNumber(),
                                  G::cnt->getParameter("edit_mode_switch_wait_time").toNumber());
    init();
    // Only now, so that gameStarted() answers false while the first game is still being built.
    _gameStarted = true;
    Logger::warn("Showing game.");
    platform::loop().activated.add(G::gameMgr.get(), &world::GameManager::onActivate);
    platform::loop().deactivated.add(G::gameMgr.get(), &world::GameManager::onDeactivate);
}

// Behaviours and managers have to stand before initGame() is handed the player's objects,
// expansions, macros and schedule. The daily rewards, the banter and the unlocked articles follow
// once that game exists.
void Main::init() {
    Logger::warn("Core init.");
    G::behaviours->init();
    G::prepareManagers();
    Logger::warn("Managers created.");
    // reload() does not clean the visit manager; each game gets a new one here.
    G::visitMgr = make<world::VisitManager>();
    const Value state = G::playerState;
    G::gameMgr->initGame({state["objects"], state["available_expansions"], state["macros"], state["schedule"]});
    G::dailyRewardChainsMgr->init();
    StartUpOwned::banter->init();
    persistUnlockedArticles();
    Logger::warn("Game created.");
    Logger::warn("Core init finished.");
}

// Takes the old game down step by step and reconnects last, so that the new session does not meet
// managers that still hold the old village.
void Main::reload() {
    Logger::warn("RELOAD");
    G::dropMgr->clean();
    G::eventBus = G::eventBus->successor();
    G::popwMgr->clear();
    G::inputMgr->resetTouchPoints();
    ui::IngameHud::clean();
    G::pathFinder->walkableMarked = false;
    // Both flags describe the old session's data. Left true, they would make the next game look
    // ready before its own state and content arrive.
    playerStateArrived = false;
    G::contentInit = false;
    G::gameMgr->destroyVillage();
    G::categories->uninitialize();
    world::TileMap::current()->uninitialize();
    G::tutorial->uninitialize();
    // A reload can come while there is no quest manager.
    if (G::questMgr)
        G::questMgr->clean();
    StartUpOwned::banter->clean();
    G::uris->destroy();
    G::gameMgr->resetLayers();
    G::camera->reset();
    // Asked for before the reconnection below, just as startCommunication() does it before
    // initCommunication().
    G::c2s->requestStateOnSession();
    isLoadingBarCompleted = false;
    StartUpOwned::levelCheck->clean();
    G::dailyRewardChainsMgr->clean();
    G::alertsMgr->clean();
    G::stateMgr->init();
    G::authorization->clean();
    G::invitationsMgr->clean();
    G::friendsMgr->clean();
    G::inboxMgr->clean();
    G::fontAtlasMgr->setLanguage(G::languageMgr->currentLanguage());
    G::c2s->resetAndReconnect([] { ui::MobileLoader::createWaitingForVillageInit(); });
}

} // namespace zanderly::app
