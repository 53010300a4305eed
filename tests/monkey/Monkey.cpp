#include "monkey/Monkey.h"

#include "app/Main.h"
#include "behaviours/animals/ControllerAnimal.h"
#include "behaviours/economy/ControllerOwnership.h"
#include "gui/MobileUIScale.h"
#include "gui/buttons/GUITrigger.h"
#include "gui/buttons/TriggerBase.h"
#include "interaction/placement/Placeable.h"
#include "interaction/placement/PlaceablePositioning.h"
#include "interaction/placement/Placement.h"
#include "link/Content.h"
#include "monkey/VillageRules.h"
#include "platform/gpu/Gpu.h"
#include "quests/core/QuestManager.h"
#include "quests/questlines/Questline.h"
#include "quests/tutorial/Tutorial.h"
#include "quests/tutorial/TutorialChain.h"
#include "quests/tutorial/steps/TutorialStep.h"
#include "sandbox/network/StandInGamesService.h"
#include "sandbox/network/StandInNetwork.h"
#include "sandbox/snapshot/Snapshot.h"
#include "script/initializers/Initializer.h"
#include "script/interfaces/IInterfaceDescriptor.h"
#include "script/properties/PlayerProperties.h"
#include "shell/G.h"
#include "shell/GameState.h"
#include "shell/TimeManager.h"
#include "support/Screen.h"
#include "ui/hud/shop/ItemSlot.h"
#include "ui/hud/shop/ShopPanel.h"
#include "ui/ingame_hud/IngameHud.h"
#include "ui/ingame_hud/buttons/InitializerButton.h"
#include "ui/popups/PopupManager.h"
#include "vexlin/Events.h"
#include "vexlin/scene/Node.h"
#include "world/camera/Camera.h"
#include "world/objects/WorldObject.h"
#include "world/objects/WorldObjectManager.h"
#include "world/tiles/Tile.h"
#include "world/tiles/TileMap.h"
#include "world/tiles/TransformationUtil.h"
#include "world/village/VisitManager.h"

#include <algorithm>
#include <regex>

namespace zanderly::monkey {
namespace {

using platform::KeyCode;
using platform::stage;

constexpr platform::WindowSize kWindows[] = {{1024, 768}, {1280, 720}, {1920, 1080}, {800, 600}, {1400, 600}};
constexpr KeyCode kKeys[] = {KeyCode::Back, KeyCode::Z, KeyCode::X, KeyCode::F2, KeyCode::F3};

/// After so many moves on one popup, the monkey starts to look for the way out, as a player soon does.
constexpr int kStepsBeforeLeaving = 6;
/// Between checks that the player can still get back to the map.
constexpr int kStepsBetweenInputChecks = 500;
/// The requests of the run that stay on record, the latest; a held poll is answered from one of them.
constexpr std::size_t kExchangesKept = 32;
/// Far more than are ever open at once, so that a record that grows with the run is caught within a short one.
constexpr std::size_t kMostExchangesHeld = 128;

/// The stage's tabs of the shop, at a scale of 1.
constexpr Point kTopTab{410, 198};
constexpr double kTabSpacing = 159;
/// The way a finger pulls a picture out of the shop before it goes onto the map.
constexpr Point kOutOfTheShop{400, 0};
/// What the shop leaves of the map, in shares of the stage.
constexpr Rect kBesideTheShop{0.55, 0.2, 0.4, 0.6};
constexpr Rect kMostOfTheMap{0.1, 0.15, 0.8, 0.7};
constexpr platform::Millis kLiftingPress = 1200;
/// Around the tile, so that a bigger object fits too.
constexpr int kFreeReach = 1;
/// Now and then a player puts the game aside for longer than the longest timed questline lasts.
constexpr platform::Millis kAWeekAndMore = 8LL * 24 * 3600 * 1000;
constexpr platform::Millis kHalfADay = 12LL * 3600 * 1000;
constexpr int kWeeksAwayOneIn = 6;
/// The touches of one visit to a sheltered animal: enough to open it, give it its care and let it go.
constexpr int kCareOnAVisit = 8;

/// The village of a new player, which the tutorial leads.
constexpr std::string_view kNewVillage = "starter";

/// Tutorial steps that end by themselves: a timer, drops that collect themselves, what the tutorial does on its own.
constexpr std::string_view kSelfEndingSteps[] = {"time_finish", "action_finish", "wait", "give_reward", "popup_show"};

/// The tutorial's steps on the screen, or only those that keep touches from the game.
std::vector<Ref<quests::TutorialStep>> shownTutorialSteps(bool onlyLocking) {
    std::vector<Ref<quests::TutorialStep>> steps;
    if (!G::tutorial)
        return steps;
    for (const Ref<quests::TutorialChain>& chain : G::tutorial->runningChains()) {
        if (const Ref<quests::TutorialStep> step = chain->shownStep(); step && (step->locksInput() || !onlyLocking))
            steps.push_back(step);
    }
    return steps;
}

std::vector<Ref<quests::TutorialStep>> lockingTutorialSteps() {
    return shownTutorialSteps(true);
}

/// The points of the screen, its target first, at which the step lets a touch through.
std::vector<Point> pointsLetThrough(quests::TutorialStep& step) {
    std::vector<Point> points;
    if (const std::optional<Point> target = step.getTargetPosition())
        points.push_back(*target);
    for (const Ref<gui::GUIContainer>& element : screen::elements()) {
        if (const std::optional<Point> point = screen::findPointOn(*element))
            points.push_back(*point);
    }
    std::erase_if(points, [&](Point point) {
        return std::ranges::all_of(
            std::initializer_list<std::string_view>{platform::TouchEvent::kBegin, platform::TouchEvent::kTap},
            [&](std::string_view type) {
                return step.checkLock({type, point});
            });
    });
    return points;
}

/// Whether a step that keeps touches lets one on the screen through, or ends by itself.
bool leadsOn(quests::TutorialStep& step) {
    if (std::ranges::find(kSelfEndingSteps, step.row()["type"][0].textOr()) != std::end(kSelfEndingSteps))
        return true;
    return !pointsLetThrough(step).empty();
}

/// What a touch can work: a button, or anything else that answers a tap, as the card of a quest does.
bool isControl(const Ref<gui::GUIContainer>& element) {
    return element.as<gui::TriggerBase>() || element->node().hasListeners(vexlin::events::kTouchTap);
}

std::string controlName(const gui::GUIContainer& control) {
    return control.containerId.empty() ? std::string() : "control " + control.containerId;
}

std::string objectName(const world::WorldObject& object) {
    return "object " + object.getData()["id"].textOr();
}

std::string jobName(const ui::InitializerButton& button) {
    return button.getInitializer() ? "job " + button.getInitializer()->getId().textOr() : std::string();
}

/// An animal that a shelter keeps, which can be cared for and, once it trusts the village, released.
bool isSheltered(const world::WorldObject& object) {
    return object.controller<behaviours::ControllerAnimal>() && object.controller<behaviours::ControllerOwnership>();
}

/// The social network and the games service of the sandbox, which ask by the system's dialog boxes.
void installStandIns() {
    sandbox::StandInNetwork::install(true);
    sandbox::StandInGamesService::install(true);
}

void failOn(const std::vector<std::string>& faults) {
    if (!faults.empty())
        throw std::runtime_error(text::join(faults, "\n"));
}

} // namespace

const std::vector<Monkey::Move>& Monkey::moves() {
    static const std::vector<Move> all = {
        {"tap a control", 220, &Monkey::tapControl},
        {"tap an object", 200, &Monkey::tapObject},
        {"tap anywhere", 60, &Monkey::tapAnywhere},
        {"drag a job", 160, &Monkey::dragJob},
        {"care for an animal", 20, &Monkey::careForAnAnimal},
        {"buy from the shop", 60, &Monkey::buyFromShop},
        {"move an object", 30, &Monkey::moveObject},
        {"drag anywhere", 50, &Monkey::dragAnywhere},
        {"long press", 20, &Monkey::longPress},
        {"pinch", 15, &Monkey::pinch},
        {"key", 25, &Monkey::pressKey},
        {"idle", 100, &Monkey::idle},
        {"long wait", 15, &Monkey::waitLong},
        {"resize", 10, &Monkey::resize},
        {"deactivate", 8, &Monkey::leaveAndReturn},
        {"lose the context", 4, &Monkey::loseContext},
        {"drop the connection", 4, &Monkey::dropConnection},
        {"visit", 4, &Monkey::visit},
        {"restart", 6, &Monkey::restart},
        {"follow the tutorial", 60, &Monkey::followTutorial},
        {"read a book", 90, &Monkey::readBook},
        {"type in a form", 30, &Monkey::typeInForm},
        {"log in", 6, &Monkey::logIn},
        {"buy gems", 12, &Monkey::buyGems},
        {"answer the store", 10, &Monkey::answerStore},
        {"open a link", 6, &Monkey::openLink},
        {"answer a dialog", 10, &Monkey::answerDialog},
    };
    return all;
}

Monkey::Monkey(std::uint32_t seed, std::string village, const Continuation& from)
    : _random(seed), _village(std::move(village)), _platform(TestGame::withSamples({.storageRoot = from.storage})) {
    _platform.clock.elapsed = from.time;
    // As a player would find it: the new village is led by the tutorial, and the grown one has been through it. Each
    // has its past: friends who accepted its invitations, and a day of the calendar waiting.
    if (_village == kNewVillage)
        _game.withTutorial();
    _game.withHistory();
}

void Monkey::start() {
    installStandIns();
    _game.start(_village);
    _secrets.listen();
    _reach.listWhatExists(_village, _village == kNewVillage);
}

void Monkey::relaunch() {
    installStandIns();
    _game.launch();
    _secrets.listen();
}

const Monkey::Move& Monkey::choose() {
    static const Move leaving{"leave a popup", 0, &Monkey::leavePopup};
    if (_stepsOnPopup >= kStepsBeforeLeaving && oneIn(2))
        return leaving;
    std::size_t total = 0;
    for (const Move& move : moves())
        total += move.weight;
    auto move = moves().begin();
    for (int ticket = below(total); ticket >= move->weight; ++move)
        ticket -= move->weight;
    return *move;
}

std::string_view Monkey::step() {
    const Move& move = choose();
    try {
        (this->*move.play)();
        _platform.frame(1 + below(12));
        check();
        if (++_steps % kStepsBetweenInputChecks == 0)
            makeSureInputWorks();
    } catch (const std::exception& error) {
        throw std::runtime_error(text::format("{}: {}", move.name, error.what()));
    }
    return move.name;
}

void Monkey::playUntil(const std::function<bool()>& condition) {
    _game.playUntil([&] {
        // Mostly the way out; now and then the first choice, which may be to leave the game.
        if (_game.device().showing)
            oneIn(8) ? _game.device().choose() : _game.device().dismiss();
        return platform::loop().exitCode() || condition();
    });
}

void Monkey::awaitLoad() {
    try {
        playUntil([] { return G::main->isLoadingBarCompleted; });
    } catch (const std::exception& error) {
        throw std::runtime_error(
            text::format("{} The loading screen shows: {}", error.what(), text::join(screen::texts(), " | ")));
    }
}

void Monkey::check() {
    awaitLoad();
    if (platform::loop().exitCode())
        reopen();
    failOn(_platform.takeErrors());
    // A token that the server mails is as secret as a password.
    const std::vector<std::string> mails = _game.server().mails();
    for (const std::string& mail : std::span(mails).subspan(std::min(_mailsSeen, mails.size()))) {
        std::smatch found;
        if (std::regex_search(mail, found, std::regex("token=([a-z0-9]{8})")))
            _secrets.keep(found[1].str());
    }
    _mailsSeen = mails.size();
    failOn(_secrets.leaks());
    failOn(_game.takeProblems());
    failOn(brokenRules());
    _platform.http.forgetEnded(kExchangesKept);
    if (_platform.http.exchanges.size() > kMostExchangesHeld)
        throw std::runtime_error(
            text::format("The run holds {} requests on record, and hours of play would run out of memory",
                         _platform.http.exchanges.size()));
    _reach.look();

    const auto note = [this](std::string_view kind, const std::string& name, std::string& last) {
        if (std::exchange(last, name) != name && !name.empty())
            ++_reached[text::format("{} {}", kind, name)];
    };
    const auto panel = ui::IngameHud::getCurrentIngameHud();
    note("panel", panel ? panel->getDescriptor()->getInteractable()->getData()["id"].textOr() : "", _lastPanel);
    const std::string popup = G::popwMgr->getCurrentPopupType();
    _stepsOnPopup = popup.empty() || popup != _lastPopup ? 0 : _stepsOnPopup + 1;
    _lastPopup = popup;
    noteActions();
}

void Monkey::noteActions() {
    const int count = _game.server().heardCounts()["macro_start"];
    const std::vector<Value> latest = _game.server().heard("macro_start");
    const auto fresh = std::min<std::ptrdiff_t>(count - std::exchange(_actionsHeard, count), std::ssize(latest));
    for (const Value& action : std::span(latest).last(fresh))
        ++_reached["action " +
                   (action["initializer_id"].isText() ? action["initializer_id"].toText() : "of a schedule")];
}

std::map<std::string, int> Monkey::reached() {
    std::map<std::string, int> counts = _reached;
    for (const auto& [what, count] : _reach.counts())
        counts[what] = count;
    for (const auto& [action, count] : _game.server().heardCounts())
        counts["message " + action] = count;
    return counts;
}

Point Monkey::anywhere() {
    return {1.0 * below(stage().width()), 1.0 * below(stage().height())};
}

Point Monkey::middle() const {
    return {stage().width() / 2.0, stage().height() / 2.0};
}

bool Monkey::isCovered() {
    return G::popwMgr->showsWindow() || ui::IngameHud::getCurrentIngameHud();
}

Point Monkey::onAnObject() {
    if (isCovered())
        return anywhere();
    // Half the time, a kind of object touched least; otherwise, as scenery is plentiful, objects with controllers
    // are preferred.
    const world::WorldObjects all = G::objects->all();
    const world::WorldObjects least = leastTried<world::WorldObject>(all, objectName);
    Ref<world::WorldObject> object = least[below(least.size())];
    if (least.size() == all.size())
        for (int tries = 0; tries < 4 && object->getData()["controllers"].empty(); ++tries)
            object = all[below(all.size())];
    tried(objectName(*object));
    return lookAt(object).value_or(anywhere());
}

std::optional<Point> Monkey::lookAt(const Ref<world::WorldObject>& object) {
    G::camera->centerOnWorldObject(object);
    _platform.frame();
    return screen::findPointOn(*object);
}

Point Monkey::freeGround(const Rect& within) {
    constexpr int kLooks = 30;
    const Rect area{within.x * stage().width(), within.y * stage().height(), within.width * stage().width(),
                    within.height * stage().height()};
    const auto isFree = [](world::TileCoords coords) {
        for (int column = coords.column - kFreeReach; column <= coords.column + kFreeReach; ++column)
            for (int row = coords.row - kFreeReach; row <= coords.row + kFreeReach; ++row)
                if (const Ref<world::Tile> tile = G::getTile(column, row); !tile || !tile->isEmpty())
                    return false;
        return true;
    };
    for (int look = 0; look < kLooks; ++look) {
        const Point at = area.topLeft() + Point{1.0 * below(area.width), 1.0 * below(area.height)};
        const world::TileCoords coords =
            world::TransformationUtil::getTileCoordsUnderPoint(world::TransformationUtil::stageToWorld(at));
        if (isFree(coords))
            return world::TransformationUtil::tileCoordsToStage(coords);
    }
    const std::span<const Ref<world::Tile>> tiles = world::TileMap::current()->tiles();
    for (int look = 0; look < kLooks; ++look) {
        // The coordinates, not the tile: the frame below may reload the village and let its tiles go.
        const world::TileCoords coords = tiles[below(tiles.size())]->coords;
        if (!isFree(coords))
            continue;
        const Point shift =
            world::TransformationUtil::stageToWorld(area.center()) - world::TransformationUtil::stageToWorld(middle());
        G::camera->setCenterPosition(world::TransformationUtil::tileCoordsToWorld(coords) - shift);
        _platform.frame();
        return world::TransformationUtil::tileCoordsToStage(coords);
    }
    return area.center();
}

void Monkey::tapControl() {
    std::vector<Ref<gui::GUIContainer>> controls = screen::elements();
    std::erase_if(controls, [](const Ref<gui::GUIContainer>& element) { return !isControl(element); });
    auto found = onOneOf(leastTried<gui::GUIContainer>(controls, controlName));
    if (!found)
        found = onOneOf(controls);
    if (!found)
        return tapAnywhere();
    tried(controlName(*found->first));
    _platform.tap(found->second);
}

void Monkey::followTutorial() {
    if (!leadOnInTutorial(false))
        tapControl();
}

bool Monkey::leadOnInTutorial(bool evenWhereFree) {
    const std::vector<Ref<quests::TutorialStep>> steps = shownTutorialSteps(!evenWhereFree);
    if (steps.empty())
        return false;
    quests::TutorialStep& step = *steps[below(steps.size())];
    // A step that holds no input takes any touch, so only its target leads on.
    std::vector<Point> points = pointsLetThrough(step);
    if (!step.locksInput()) {
        const std::optional<Point> target = step.getTargetPosition();
        points = target ? std::vector<Point>{*target} : std::vector<Point>{};
    }
    if (points.empty()) {
        idle();
        return true;
    }
    // A job is dragged onto what the step points at; anything else is tapped.
    const Point from = points[below(points.size())];
    if (step.row()["type"][0] == "initializers")
        if (const std::optional<Point> target = step.getTargetPosition(); target && *target != from) {
            _platform.drag(from, *target, 4);
            return true;
        }
    _platform.tap(from);
    return true;
}

void Monkey::dragJob() {
    if (!ui::IngameHud::getCurrentIngameHud()) {
        tapObject();
        _platform.wait(kAWhile);
    }
    const Ref<ui::IngameHud> panel = ui::IngameHud::getCurrentIngameHud();
    const Point onto = panel && !oneIn(6) ? panel->position() : anywhere();
    // The job tried least, half the time: care that an animal needs is not lost among the rest.
    const std::vector<Ref<ui::InitializerButton>> jobs = screen::all<ui::InitializerButton>();
    auto found = onOneOf(leastTried<ui::InitializerButton>(jobs, jobName));
    if (!found)
        found = onOneOf(jobs);
    if (found)
        tried(jobName(*found->first));
    _platform.drag(found ? found->second : anywhere(), onto, 4);
}

void Monkey::careForAnAnimal() {
    if (isCovered())
        return leavePopup();
    world::WorldObjects animals = G::objects->all();
    std::erase_if(animals, [](const Ref<world::WorldObject>& each) { return !isSheltered(*each); });
    if (animals.empty())
        return tapObject();
    // One visit: the animal is opened again whenever a job closes it, given each of its jobs in turn, and let go
    // once it may.
    const Ref<world::WorldObject> animal = animals[below(animals.size())];
    for (int visit = 0; visit < kCareOnAVisit; ++visit) {
        const Ref<ui::IngameHud> panel = ui::IngameHud::getCurrentIngameHud();
        if (!panel || panel->getDescriptor()->getTarget() != animal) {
            if (isCovered())
                return;
            if (const std::optional<Point> at = lookAt(animal))
                _platform.tap(*at);
            _platform.wait(kAWhile);
            continue;
        }
        if (screen::has("release"))
            if (const std::optional<Point> at = screen::findPointOn(*screen::control("release")))
                return _platform.tap(*at);
        const auto found = onOneOf(leastTried<ui::InitializerButton>(screen::all<ui::InitializerButton>(), jobName));
        if (!found)
            return;
        tried(jobName(*found->first));
        _platform.drag(found->second, panel->position(), 4);
        _platform.wait(kAWhile);
    }
}

Ref<ui::ShopPanel> Monkey::shop() {
    const std::vector<Ref<ui::ShopPanel>> shops = screen::all<ui::ShopPanel>();
    return shops.empty() ? nullptr : shops.front();
}

void Monkey::toggleShop() {
    for (const Ref<gui::GUIContainer>& child : shop()->children())
        if (child.as<gui::GUITrigger>())
            _platform.tap(screen::findPointOn(*child).value_or(anywhere()));
    _platform.wait(kAWhile);
}

void Monkey::buyFromShop() {
    if (isCovered() || !shop())
        return leavePopup();
    if (!shop()->isFullyOut())
        toggleShop();
    const double scale = G::uiScale->scale();
    const int tabs = static_cast<int>(G::cnt->getTable("shop_tabs").size());
    _platform.tap((kTopTab + Point{0, below(tabs) * kTabSpacing}) * scale);
    _platform.wait(kAWhile);

    // A slot takes its touches by its rectangle, which the list's mask cuts.
    const Rect everything{0, 0, 1.0 * stage().width(), 1.0 * stage().height()};
    std::vector<Ref<ui::ItemSlot>> slots = screen::all<ui::ItemSlot>();
    std::erase_if(slots,
                  [&](const Ref<ui::ItemSlot>& slot) { return !everything.contains(slot->node().derivedPosition()); });
    if (slots.empty())
        return;
    const Point from = slots[below(slots.size())]->node().derivedPosition();
    const Point to = freeGround(kBesideTheShop);
    _platform.touchDown(from);
    for (const Point along : {from + Point{40, 0}, from + kOutOfTheShop * scale, to}) {
        _platform.touchMove(along);
        _platform.frame();
    }
    _platform.touchUp(to);
    _platform.wait(kAWhile);
    finishPlacement(kBesideTheShop);
}

void Monkey::moveObject() {
    if (isCovered())
        return leavePopup();
    if (shop() && shop()->isMostlyOut())
        toggleShop();
    world::WorldObjects movable = G::objects->all();
    std::erase_if(movable,
                  [](const Ref<world::WorldObject>& object) { return !interaction::Placement::canEdit(*object); });
    if (movable.empty())
        return;
    const std::optional<Point> at = lookAt(movable[below(movable.size())]);
    if (!at)
        return;
    const Point to = freeGround(kMostOfTheMap);
    _platform.touchDown(*at);
    _platform.wait(std::chrono::milliseconds(kLiftingPress));
    _platform.touchMove(to);
    _platform.frame();
    _platform.touchUp(to);
    _platform.wait(kAWhile);
    finishPlacement(kMostOfTheMap);
}

void Monkey::finishPlacement(const Rect& within) {
    constexpr int kTries = 4;
    for (int tries = 0; tries < kTries; ++tries) {
        const Ref<interaction::Placeable> ghost = G::placement->getPlaceable();
        if (!ghost || !ghost->getPositioning().isColliding())
            break;
        _platform.tap(freeGround(within));
        _platform.wait(500ms);
    }
    if (!G::placement->getPlaceable())
        return;
    const std::vector<Ref<gui::GUIContainer>> controls = screen::elements();
    const auto button = std::ranges::find_if(controls, [choice = oneIn(5) ? "cancel" : "accept"](const auto& control) {
        return control->containerId == choice;
    });
    if (button != controls.end())
        if (const std::optional<Point> point = screen::findPointOn(**button))
            _platform.tap(*point);
    _platform.wait(kAWhile);
}

void Monkey::dragAnywhere() {
    const Point from = anywhere();
    _platform.drag(from, anywhere(), 4);
}

void Monkey::longPress() {
    const Point at = below(2) ? onAnObject() : onAny<gui::TriggerBase>();
    _platform.touchDown(at);
    _platform.wait(std::chrono::milliseconds(below(1500)));
    const Point to = at + (anywhere() - middle()) * 0.3;
    _platform.touchMove(to);
    _platform.frame(2);
    _platform.touchUp(to);
}

void Monkey::pinch() {
    const Point ends[] = {anywhere(), anywhere()};
    for (const int finger : {0, 1})
        _platform.touchDown(anywhere(), finger + 2);
    for (const int finger : {0, 1}) {
        _platform.touchMove(ends[finger], finger + 2);
        _platform.frame();
    }
    for (const int finger : {0, 1})
        _platform.touchUp(ends[finger], finger + 2);
}

void Monkey::pressKey() {
    _platform.pressKey(kKeys[below(std::size(kKeys))]);
}

/// Tries the back key first, as a player does, though it leaves a popup open; its close button shuts it.
void Monkey::leavePopup() {
    _platform.pressKey(KeyCode::Back);
    _platform.wait(kAWhile);
    if (G::popwMgr->showsWindow() && screen::has("close"))
        if (const std::optional<Point> point = screen::findPointOn(*screen::control("close")))
            _platform.tap(*point);
}

void Monkey::resize() {
    const platform::WindowSize size = kWindows[below(std::size(kWindows))];
    _platform.resize(size.width, size.height);
}

void Monkey::leaveAndReturn() {
    _platform.setActive(false);
    // Now and then the game is put aside for long: a week for the grown village, so that its timed plotline runs out,
    // and half a day for the new one, long enough for a neglected animal to be taken, short of what its story waits.
    const platform::Millis longAway = _village == kNewVillage ? kHalfADay : kAWeekAndMore;
    _platform.clock.elapsed += oneIn(kWeeksAwayOneIn) ? longAway : below(below(2) ? 10'000 : 3'600'000);
    _platform.setActive(true);
    _platform.wait(kAWhile);
}

void Monkey::loseContext() {
    platform::gpu().loseContext();
    _platform.frame(3);
}

void Monkey::dropConnection() {
    _game.server().interfere({.target = below(2) ? "macro_start" : "long_poll", .drop = true});
}

void Monkey::visit() {
    if (G::stateMgr->isInVisitMode())
        G::visitMgr->goHome();
    else if (G::stateMgr->isInNormalMode() && !G::popwMgr->showsWindow() && !ui::IngameHud::getCurrentIngameHud())
        G::visitMgr->visit("neighbour");
    _platform.wait(2s);
}

void Monkey::reopen() {
    ++_reached["closed by the player"];
    _game.quit();
    relaunch();
    awaitLoad();
}

void Monkey::restart() {
    makeSureInputWorks();
    const platform::Millis away = below(below(2) ? 60'000 : 30'000'000);
    // A timed questline that runs out meanwhile pays what it owes as the game starts.
    const double backAt = G::timeMgr->getCurrentTime() + away / 1000.0;
    const bool paysAtStart = G::questMgr && std::ranges::any_of(G::questMgr->activeQuestlines(), [&](const auto& line) {
                                 return line->isTimed() && line->getTimeout() <= backAt;
                             });
    // Experience earned whose drop was not picked up yet reaches its level as the game starts, with its rewards.
    const bool levelsAtStart = levelWaitsForPickup(sandbox::snapshotPlayerState()["properties"]);
    _game.quit();
    std::vector<std::string> before = census(_game.server().village());
    _platform.clock.elapsed += away;
    relaunch();
    // As it stands up, before whatever fell due while the game was closed has happened.
    std::vector<std::string> after;
    const ListenerId listening = G::villageInited.addUnowned(
        [&after] { after = census(sandbox::snapshotPlayerState()); }, ListenOptions().once());
    awaitLoad();
    G::villageInited.remove(listening);
    if (paysAtStart || levelsAtStart)
        for (std::vector<std::string>* lines : {&before, &after})
            std::erase_if(*lines, [](const std::string& line) { return isPropertyLine(line); });
    std::vector<std::string> changes;
    std::ranges::set_difference(before, after, std::back_inserter(changes));
    for (std::string& line : changes)
        line.insert(0, "- ");
    const std::size_t lost = changes.size();
    std::ranges::set_difference(after, before, std::back_inserter(changes));
    for (std::string& line : std::span(changes).subspan(lost))
        line.insert(0, "+ ");
    if (!changes.empty())
        changes.insert(changes.begin(), text::format("A restart of {} ms changed the village:", away));
    failOn(changes);
}

/// Whatever is open can be left, after which a swipe moves the map. While the tutorial holds the input, it shows the
/// way on instead.
void Monkey::makeSureInputWorks() {
    constexpr int kAttempts = 200;
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        _platform.wait(600ms);
        if (const auto steps = lockingTutorialSteps(); !steps.empty()) {
            if (std::ranges::all_of(steps, [](const Ref<quests::TutorialStep>& step) { return leadsOn(*step); }))
                return;
            below(3) ? tapControl() : tapAnywhere();
            check();
            continue;
        }
        const Point before = G::camera->getCenterPosition();
        dragAnywhere();
        if (G::camera->getCenterPosition() != before)
            return;
        below(3) ? tapControl() : tapAnywhere();
        check();
    }
    const std::string tutorial =
        lockingTutorialSteps().empty() ? "" : " by a tutorial step, " + lockingTutorialSteps().front()->getStepId();
    throw std::runtime_error("The input is blocked" + tutorial + ". Texts: " + text::join(screen::texts(), " | "));
}

} // namespace zanderly::monkey
