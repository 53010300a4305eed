// What the registry holds, who makes it, in which order and for how long. Each service may use only those made
// before it. Code elsewhere reads a field at each use, since some are replaced:
//
//   create()           the services of the process, below, among them those that only start-up uses
//                      (`StartUpOwned`) and the sequence of the seeded draws; a reload replaces `eventBus`
//   Main.cpp           `main`, at launch; `device` and `layers` with the first GPU context, and installs the
//                      layers as the world's (`world::WorldLayers`); the assets' download manager when the game
//                      starts. The steps of the start-up that it waits for are its own (Main.h)
//   the replies        `playerState` with each player state, which `main` is told of; `identity` with each
//                      identity; `iapMgr`, `editorMgr` and `contentInit` with each content (`link::Content`)
//   initNeeded()       once, at the first initialisation, with `camera` (MainGame.cpp): the world's managers and
//                      the screens that outlive a reload, which a reload empties and the next initialisation refills;
//                      each initialisation replaces `property`
//   prepareManagers()  at every initialisation: what lives until the next one, with `visitMgr` (MainGame.cpp)
//   destroy()          everything, the village first, so that `create` can begin afresh; with the services of the
//                      process, the profanity words that the first name check of the run read
//
// What only one folder uses is held by its owner and not by the registry, yet made and let go of here in its place:
// the content that the toolkit and the shell read, the toolkit's context and what touches do to the village
// (`gui::ToolkitContent::installed`, `shell::ShellContent::installed`, `gui::ToolkitContext::installed`,
// `shell::TouchWorld::installed`), the interpreter's host (`script::ScriptHost`), the busy indicator (`link::Spinner`),
// the GUI's textures, the music, the achievements, and from the first initialisation the world's managers by id
// (`shell::Managers`), the tile map, the show-me, the social network's sharing and the rating, each through its class's
// `current()`; and the assets' download manager, which Main.cpp makes. The session holds the signal of a session opened
// and the demand for a newer client, and they go with it.

#include "app/ContentForToolkit.h"
#include "app/GameForToolkit.h"
#include "app/ScriptHostForGame.h"
#include "app/StartUpOwned.h"
#include "behaviours/heroes/BanterEventManager.h"
#include "economy/AnimalShelters.h"
#include "economy/LevelChecker.h"
#include "economy/Statistics.h"
#include "economy/alerts/AlertsManager.h"
#include "economy/costs/Packets.h"
#include "economy/daily/DailyRewardChainsManager.h"
#include "economy/drops/DropManager.h"
#include "economy/purchases/IAPManager.h"
#include "extensions/Bridge.h"
#include "gui/MobileUIScale.h"
#include "gui/ToolkitContent.h"
#include "gui/ToolkitContext.h"
#include "gui/atlas/GUITextureManager.h"
#include "gui/images/LoadingManager.h"
#include "gui/scroll/SwipeUtil.h"
#include "gui/text/FontAtlasManager.h"
#include "interaction/components/AssetComponents.h"
#include "interaction/components/ComponentIndex.h"
#include "interaction/locks/LockManager.h"
#include "interaction/placement/EditModeTimeSwitcher.h"
#include "interaction/placement/Placement.h"
#include "interaction/touches/WorldTouches.h"
#include "link/Content.h"
#include "link/LanguageManager.h"
#include "link/NotificationManager.h"
#include "link/Spinner.h"
#include "link/analytics/AnalyticsManager.h"
#include "link/assets/AssetManager.h"
#include "link/assets/AssetsDownloadManager.h"
#include "link/session/ClientToServer.h"
#include "link/session/Dispatcher.h"
#include "quests/achievements/AchievementManager.h"
#include "quests/core/QuestManager.h"
#include "quests/showme/ShowMe.h"
#include "quests/tutorial/Tutorial.h"
#include "script/BehaviourManager.h"
#include "script/UId.h"
#include "script/properties/PlayerForAnalytics.h"
#include "script/properties/PlayerProperties.h"
#include "script/schedules/ClientActionCache.h"
#include "script/schedules/MacroManager.h"
#include "script/targets/TargetGame.h"
#include "script/uris/Uris.h"
#include "shell/ConcurrentRandom.h"
#include "shell/Config.h"
#include "shell/EventBus.h"
#include "shell/G.h"
#include "shell/GameState.h"
#include "shell/NativeDialogManager.h"
#include "shell/Options.h"
#include "shell/ShellContent.h"
#include "shell/TimeManager.h"
#include "shell/input/TouchWorld.h"
#include "shell/input/UserInputManager.h"
#include "shell/logging/Logger.h"
#include "shell/managers/Managers.h"
#include "shell/sound/MusicManager.h"
#include "shell/sound/SoundEffectManager.h"
#include "social/IdentityManager.h"
#include "social/RankingsManager.h"
#include "social/accounts/Authorization.h"
#include "social/friends/FriendsManager.h"
#include "social/friends/InvitationsManager.h"
#include "social/inbox/InboxManager.h"
#include "social/invoke/InvokeManager.h"
#include "social/rating/RatingManager.h"
#include "social/validation/ProfanityFilter.h"
#include "social/wrappers/SocialManager.h"
#include "social/wrappers/WrappersManager.h"
#include "ui/GameScreens.h"
#include "ui/hud/HUD.h"
#include "ui/popups/PopupManager.h"
#include "views/animation/AnimationEventHandler.h"
#include "views/objects/AssetParts.h"
#include "world/WorldLayers.h"
#include "world/categories/CategoryCache.h"
#include "world/expansions/ExpansionManager.h"
#include "world/expansions/MapObjects.h"
#include "world/objects/ObjectRemovalCache.h"
#include "world/objects/Stash.h"
#include "world/objects/WorldObjectManager.h"
#include "world/ownerships/OwnershipsManager.h"
#include "world/paths/PathFinder.h"
#include "world/tiles/TileMap.h"
#include "world/village/EditorManager.h"
#include "world/village/GameManager.h"
#include "world/village/Player.h"
#include "world/village/VisitManager.h"

namespace zanderly {

using app::StartUpOwned;

namespace {

template <class... Fields>
void clear(Fields&... fields) {
    ((fields = Fields()), ...);
}

} // namespace

void G::create() {
    extensions::Bridges::open();
    screens = make<ui::GameScreens>();
    cfg = make<shell::Config>();
    cnt = make<link::Content>();
    // What each content makes anew or readies, in the order in which its install has always done it.
    economy::IAPManager::renewWithContent(*cnt);
    world::EditorManager::renewWithContent(*cnt);
    world::distributeMapObjectsAtEachInstall(*cnt);
    const auto content = make<app::ContentForToolkit>();
    gui::ToolkitContent::install(content);
    shell::ShellContent::install(content);
    views::AssetParts::install(make<interaction::AssetComponents>());
    gui::ToolkitContext::install(make<app::GameForToolkit>());
    shell::TouchWorld::install(make<interaction::WorldTouches>());
    link::Spinner::setCurrent(make<link::Spinner>());
    c2s = make<link::ClientToServer>();
    // In the order in which the envelope has always listed them.
    quests::QuestManager::addToEnvelope(*c2s);
    economy::AlertsManager::addToEnvelope(*c2s);
    economy::DropManager::addToEnvelope(*c2s);
    dispatcher = make<link::Dispatcher>();
    options = make<shell::Options>();
    StartUpOwned::loading = make<gui::LoadingManager>();
    gameMgr = make<world::GameManager>();
    languageMgr = make<link::LanguageManager>();
    timeMgr = make<shell::TimeManager>();
    assetMgr = make<link::AssetManager>();
    shell::MusicManager::setCurrent(make<shell::MusicManager>());
    stateMgr = make<shell::GameState>(shell::GameState::Village{
        .showGrid = [](bool visible) { gameMgr->setGridVisibility(visible); },
        .visit = [](std::string_view mode, const Value& data) { visitMgr->showVisited(mode, data); },
        .comeHome = [](const Value& data) { visitMgr->showHome(data); },
    });
    StartUpOwned::notifications = make<link::NotificationManager>();
    gui::GUITextureManager::setCurrent(make<gui::GUITextureManager>(*StartUpOwned::loading));
    dialogMgr = make<shell::NativeDialogManager>();
    behaviours = make<script::BehaviourManager>();
    script::ScriptHost::install(make<app::ScriptHostForGame>());
    identityMgr = make<social::IdentityManager>();
    invokeMgr = make<social::InvokeManager>();
    inboxMgr = make<social::InboxManager>();
    analyticsMgr = make<link::AnalyticsManager>(*make<script::PlayerForAnalytics>());
    dailyRewardChainsMgr = make<economy::DailyRewardChainsManager>();
    StartUpOwned::banter = make<behaviours::BanterEventManager>();
    eventBus = make<shell::EventBus>();
    uiScale = make<gui::MobileUIScale>();
    StartUpOwned::levelCheck = make<economy::LevelChecker>();
    shell::ConcurrentRandom::open();
    fontAtlasMgr = make<gui::FontAtlasManager>();
    languageMgr->languageSwitched.add(fontAtlasMgr.get(), &gui::FontAtlasManager::unloadFontAtlas);
    quests::AchievementManager::setCurrent(make<quests::AchievementManager>());
    pathFinder = make<world::PathFinder>();
}

void G::initNeeded(Screens screens) {
    shell::Managers::setCurrent(make<shell::Managers>());
    world::TileMap::setCurrent(make<world::TileMap>());
    stash = make<world::Stash>();
    clientActions = make<script::ClientActionCache>();
    objects = make<world::WorldObjectManager>();
    ownerships = make<world::OwnershipsManager>();
    categories = make<world::CategoryCache>();
    expansions = make<world::ExpansionManager>();
    village = make<world::VillageManager>();
    macros = make<script::MacroManager>();
    tutorial = make<quests::Tutorial>();
    quests::ShowMe::setCurrent(make<quests::ShowMe>());
    stateMgr->init();
    authorization = make<social::Authorization>();
    player = make<world::Player>();
    property = make<script::PlayerProperties>(*make<script::TargetGame>());
    unlockMgr = make<interaction::LockManager>();
    removals = make<world::ObjectRemovalCache>();
    alertsMgr = make<economy::AlertsManager>();
    rankingsMgr = make<social::RankingsManager>();
    shelters = make<economy::AnimalShelters>();
    wrappersMgr = make<social::WrappersManager>();
    social::SocialManager::setCurrent(make<social::SocialManager>());
    invitationsMgr = make<social::InvitationsManager>();
    friendsMgr = make<social::FriendsManager>();
    social::RatingManager::setCurrent(make<social::RatingManager>());
    sndEffectMgr = make<shell::SoundEffectManager>();
    if (screens == Screens::Built) {
        popwMgr = make<ui::PopupManager>();
        gui = make<ui::HUD>();
    }
    placement = make<interaction::Placement>();
    editModeSwitcher = make<interaction::EditModeTimeSwitcher>();
    components = make<interaction::ComponentIndex>();
    inputMgr = make<shell::UserInputManager>();
    swipeUtil = make<gui::SwipeUtil>();
    packets = make<economy::Packets>();
}

void G::prepareManagers() {
    statistics = make<economy::Statistics>();
    world::TileMap::current()->initialize();
    categories->initialize();
    tutorial->initialize();
    dropMgr = make<economy::DropManager>();
    uris = make<script::Uris>();
    // Before the quests, which ask for prices.
    packets->initialize();
    quests::AchievementManager::current()->init();
    questMgr = make<quests::QuestManager>();
    questMgr->init();
    views::AnimationEventHandler::init();
    StartUpOwned::levelCheck->init();
    alertsMgr->init();
    inboxMgr->init();
    authorization->init();
    friendsMgr->init();
    invitationsMgr->init();
    social::RatingManager::current()->init();
}

void G::destroy() {
    // What shows over an object may hold it until it is destroyed.
    if (village)
        gameMgr->destroyVillage();
    shell::Logger::removeAllLoggers();
    script::UId::resetCounters();
    clear(enterFrame, villageInited, contentErrorReported);
    clear(cfg, cnt);
    gui::ToolkitContent::install({});
    shell::ShellContent::install({});
    gui::ToolkitContext::install({});
    shell::TouchWorld::install({});
    // The session takes its signal of a session opened and its demand for a newer client with it.
    clear(c2s, dispatcher, options, StartUpOwned::loading, gameMgr, languageMgr, timeMgr, assetMgr);
    shell::MusicManager::setCurrent({});
    clear(stateMgr, StartUpOwned::notifications);
    gui::GUITextureManager::setCurrent({});
    script::ScriptHost::install({});
    clear(dialogMgr, behaviours, identityMgr, analyticsMgr, StartUpOwned::banter, eventBus, uiScale,
          StartUpOwned::levelCheck, dailyRewardChainsMgr);
    shell::ConcurrentRandom::close();
    clear(fontAtlasMgr, pathFinder);
    link::Spinner::setCurrent({});
    quests::AchievementManager::setCurrent({});
    social::ProfanityFilter::forgetWords();
    shell::Managers::setCurrent({});
    world::TileMap::setCurrent({});
    clear(stash, clientActions, objects, ownerships, categories, expansions, village, macros, tutorial);
    quests::ShowMe::setCurrent({});
    clear(authorization, player, property, unlockMgr, removals, alertsMgr, rankingsMgr, shelters, sndEffectMgr, popwMgr,
          gui, placement, editModeSwitcher, components, inputMgr, swipeUtil, packets, iapMgr);
    clear(statistics, dropMgr, uris, visitMgr, questMgr);
    clear(invokeMgr, wrappersMgr);
    social::SocialManager::setCurrent({});
    clear(invitationsMgr, friendsMgr, inboxMgr);
    social::RatingManager::setCurrent({});
    clear(main, screens, device, layers);
    world::WorldLayers::install({});
    link::AssetsDownloadManager::setCurrent({});
    clear(camera, identity, editorMgr);
    clear(playerState, contentInit, hasBeenInitialized);
    // Last, after every view, since a view hands its parts back to it when it is destroyed.
    views::AssetParts::install({});
    extensions::Bridges::close();
}

} // namespace zanderly
