// The registry's fields. Start-up fills and empties them (app/GameSetup.cpp); its functions that reach into the game
// stand beside what they reach: the tiles in world/tiles/TileMap.cpp, a content error in link/ContentError.cpp.

#include "shell/G.h"

namespace zanderly {

// The order of these definitions, not of the declarations in the header, decides what happens at
// process exit: the statics are destroyed in reverse, from the signals at the bottom back up to
// `cfg`.
Ref<shell::Config> G::cfg;
Ref<link::Content> G::cnt;
Ref<link::ClientToServer> G::c2s;
Ref<link::Dispatcher> G::dispatcher;
Ref<shell::Options> G::options;
Ref<world::GameManager> G::gameMgr;
Ref<link::LanguageManager> G::languageMgr;
Ref<shell::TimeManager> G::timeMgr;
Ref<link::AssetManager> G::assetMgr;
// Its `init` listens on the bus that `eventBus` holds at that moment. Once the bus is replaced,
// `init` has to run again, or mode requests on the new bus do not reach it.
Ref<shell::GameState> G::stateMgr;
Ref<shell::NativeDialogManager> G::dialogMgr;
Ref<script::BehaviourManager> G::behaviours;
Ref<social::IdentityManager> G::identityMgr;
Ref<social::InvokeManager> G::invokeMgr;
Ref<link::AnalyticsManager> G::analyticsMgr;
// A bus made by `successor` starts with the old one's filters but without its queue or listeners,
// so whoever listens must register again.
Ref<shell::EventBus> G::eventBus;
Ref<gui::MobileUIScale> G::uiScale;
Ref<economy::DailyRewardChainsManager> G::dailyRewardChainsMgr;
Ref<gui::FontAtlasManager> G::fontAtlasMgr;
Ref<world::PathFinder> G::pathFinder;
Ref<social::Authorization> G::authorization;
Ref<world::Stash> G::stash;
Ref<script::ClientActionCache> G::clientActions;
Ref<world::WorldObjectManager> G::objects;
Ref<world::OwnershipsManager> G::ownerships;
Ref<world::CategoryCache> G::categories;
Ref<world::ExpansionManager> G::expansions;
Ref<world::VillageManager> G::village;
Ref<script::MacroManager> G::macros;
Ref<quests::Tutorial> G::tutorial;
Ref<world::Player> G::player;
Ref<script::PlayerProperties> G::property;
Ref<interaction::LockManager> G::unlockMgr;
Ref<world::ObjectRemovalCache> G::removals;
Ref<economy::AlertsManager> G::alertsMgr;
Ref<social::RankingsManager> G::rankingsMgr;
Ref<economy::AnimalShelters> G::shelters;
Ref<social::WrappersManager> G::wrappersMgr;
Ref<social::InvitationsManager> G::invitationsMgr;
Ref<social::FriendsManager> G::friendsMgr;
Ref<social::InboxManager> G::inboxMgr;
Ref<shell::SoundEffectManager> G::sndEffectMgr;
Ref<ui::PopupManager> G::popwMgr;
Ref<ui::HUD> G::gui;
Ref<interaction::Placement> G::placement;
Ref<interaction::EditModeTimeSwitcher> G::editModeSwitcher;
Ref<interaction::ComponentIndex> G::components;
Ref<shell::UserInputManager> G::inputMgr;
Ref<gui::SwipeUtil> G::swipeUtil;
Ref<economy::Packets> G::packets;
Ref<economy::IAPManager> G::iapMgr;
Ref<economy::Statistics> G::statistics;
Ref<economy::DropManager> G::dropMgr;
Ref<script::Uris> G::uris;
Ref<world::VisitManager> G::visitMgr;
Ref<quests::QuestManager> G::questMgr;
Ref<shell::Application> G::main;
// May still be empty when a native dialog is asked for: NativeDialogManager tests it first, and
// without it shows the box without regard to popups.
Ref<shell::Screens> G::screens;
Ref<vexlin::Device> G::device;
Ref<views::Layers> G::layers;
Ref<world::Camera> G::camera;
Ref<social::Identity> G::identity;
Ref<world::EditorManager> G::editorMgr;
Value G::playerState;

// Static storage starts at zero, so both flags read false before any code sets them.
bool G::contentInit;
bool G::hasBeenInitialized;

// The signals are held by value, so they need no `create` before a listener is added. Native
// dialogs depend on this one: a box that is due appears only when it next fires.
Signal<> G::enterFrame;
Signal<> G::villageInited;
Signal<const link::ContentError&> G::contentErrorReported;

} // namespace zanderly
