#pragma once

#include "base/Signal.h"
#include "base/Value.h"

namespace zanderly {

namespace economy {
class AlertsManager;
class AnimalShelters;
class DailyRewardChainsManager;
class DropManager;
class IAPManager;
class Packets;
class Statistics;
} // namespace economy

namespace gui {
class FontAtlasManager;
class MobileUIScale;
class SwipeUtil;
} // namespace gui

namespace interaction {
class ComponentIndex;
class EditModeTimeSwitcher;
class LockManager;
class Placement;
} // namespace interaction

namespace link {
class AnalyticsManager;
class AssetManager;
class ClientToServer;
class Content;
struct ContentError;
class Dispatcher;
class LanguageManager;
} // namespace link

namespace quests {
class QuestManager;
class Tutorial;
} // namespace quests

namespace script {
class BehaviourManager;
class ClientActionCache;
class MacroManager;
class PlayerProperties;
class Uris;
} // namespace script

namespace shell {
class Application;
class Config;
class EventBus;
class GameState;
class NativeDialogManager;
class Options;
class Screens;
class SoundEffectManager;
class TimeManager;
class UserInputManager;
} // namespace shell

namespace social {
class Authorization;
class FriendsManager;
class Identity;
class IdentityManager;
class RankingsManager;
class InboxManager;
class InvitationsManager;
class InvokeManager;
class WrappersManager;
} // namespace social

namespace ui {
class HUD;
class PopupManager;
} // namespace ui

namespace vexlin {
class Device;
} // namespace vexlin

namespace views {
class Layers;
} // namespace views

namespace world {
class Camera;
class CategoryCache;
class EditorManager;
class ExpansionManager;
class GameManager;
class ObjectRemovalCache;
class OwnershipsManager;
class PathFinder;
class Player;
class Stash;
class Tile;
struct TileCoords;
class TileMap;
class VillageManager;
class VisitManager;
class WorldObjectManager;
} // namespace world

/// The registry through which the parts of the game reach each other. Read a field at each use: a reload replaces some.
/// Who makes each field, when, and for how long: app/GameSetup.cpp, which also makes, in the same order, what one
/// folder alone uses and its owner holds.
struct G {
    G() = delete;

    /// Builds the services. Needs the platform's runtime.
    static void create();
    /// Lets go of everything, so that `create` can begin afresh.
    static void destroy();
    /// Whether `initNeeded` builds the HUD and the popup manager: a unit test that does not try them leaves them out.
    enum class Screens : std::uint8_t { Built, Left };
    /// Builds the world's managers and the screens that outlive a reload. Needs the player state and the content.
    static void initNeeded(Screens screens = Screens::Built);
    /// Builds and starts what lives from one initialisation of the game to the next.
    static void prepareManagers();

    /// Reports a problem of the content or the protocol, of a kind in `InfoType`. The game goes on.
    static void handleContentError(std::string_view infoType, const Value& infoData);

    // Empty outside the map.
    static Ref<world::Tile> getTile(int column, int row);
    static Ref<world::Tile> getTileByCoords(world::TileCoords coords);

    // Services that live as long as the process. A reload replaces `eventBus`.
    static Ref<shell::Config> cfg;
    /// The screens, as the rest of the game asks for them.
    static Ref<shell::Screens> screens;
    static Ref<link::Content> cnt;
    static Ref<link::ClientToServer> c2s;
    static Ref<link::Dispatcher> dispatcher;
    static Ref<shell::Options> options;
    static Ref<world::GameManager> gameMgr;
    static Ref<link::LanguageManager> languageMgr;
    static Ref<shell::TimeManager> timeMgr;
    static Ref<link::AssetManager> assetMgr;
    static Ref<shell::GameState> stateMgr;
    static Ref<shell::NativeDialogManager> dialogMgr;
    static Ref<script::BehaviourManager> behaviours;
    static Ref<social::IdentityManager> identityMgr;
    static Ref<social::InvokeManager> invokeMgr;
    static Ref<social::InboxManager> inboxMgr;
    static Ref<link::AnalyticsManager> analyticsMgr;
    static Ref<shell::EventBus> eventBus;
    static Ref<gui::MobileUIScale> uiScale;
    static Ref<economy::DailyRewardChainsManager> dailyRewardChainsMgr;
    static Ref<gui::FontAtlasManager> fontAtlasMgr;
    static Ref<world::PathFinder> pathFinder;

    // Built once by `initNeeded`; a reload empties and refills them. Each initialisation replaces `property`.
    static Ref<world::Stash> stash;
    static Ref<script::ClientActionCache> clientActions;
    static Ref<world::WorldObjectManager> objects;
    static Ref<world::OwnershipsManager> ownerships;
    static Ref<world::CategoryCache> categories;
    static Ref<world::ExpansionManager> expansions;
    static Ref<world::VillageManager> village;
    static Ref<script::MacroManager> macros;
    static Ref<quests::Tutorial> tutorial;
    static Ref<social::Authorization> authorization;
    static Ref<world::Player> player;
    static Ref<script::PlayerProperties> property;
    static Ref<interaction::LockManager> unlockMgr;
    static Ref<world::ObjectRemovalCache> removals;
    static Ref<economy::AlertsManager> alertsMgr;
    static Ref<social::RankingsManager> rankingsMgr;
    static Ref<economy::AnimalShelters> shelters;
    static Ref<social::WrappersManager> wrappersMgr;
    static Ref<social::InvitationsManager> invitationsMgr;
    static Ref<social::FriendsManager> friendsMgr;
    static Ref<shell::SoundEffectManager> sndEffectMgr;
    static Ref<ui::PopupManager> popwMgr;
    static Ref<ui::HUD> gui;
    static Ref<interaction::Placement> placement;
    static Ref<interaction::EditModeTimeSwitcher> editModeSwitcher;
    static Ref<interaction::ComponentIndex> components;
    static Ref<shell::UserInputManager> inputMgr;
    static Ref<gui::SwipeUtil> swipeUtil;
    static Ref<economy::Packets> packets;
    /// Made anew by each content load; the purchases under way pass from one to the next.
    static Ref<economy::IAPManager> iapMgr;

    // Built anew at every initialisation.
    static Ref<economy::Statistics> statistics;
    static Ref<economy::DropManager> dropMgr;
    static Ref<script::Uris> uris;
    static Ref<world::VisitManager> visitMgr;
    static Ref<quests::QuestManager> questMgr;

    // Set during start-up, or as the server's replies arrive.
    static Ref<shell::Application> main;
    static Ref<vexlin::Device> device;
    static Ref<views::Layers> layers;
    static Ref<world::Camera> camera;
    static Ref<social::Identity> identity;
    static Ref<world::EditorManager> editorMgr;
    static Value playerState;

    static bool contentInit;        ///< Content is installed; false again during a reload.
    static bool hasBeenInitialized; ///< The game has been initialised at least once.

    static Signal<> enterFrame;
    /// All world objects of the player state exist.
    static Signal<> villageInited;
    /// Nothing in the game listens; tests and tools do.
    static Signal<const link::ContentError&> contentErrorReported;
};

} // namespace zanderly
