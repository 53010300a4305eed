#include "Screens.h"
#include "base/Json.h"
#include "base/Text.h"
#include "behaviours/animals/ControllerAnimal.h"
#include "economy/costs/CostUtil.h"
#include "economy/draws/VisualDraw.h"
#include "gui/atlas/GUITextureManager.h"
#include "link/Content.h"
#include "platform/Workers.h"
#include "platform/tween/Tweens.h"
#include "quests/core/QuestManager.h"
#include "quests/questlines/Questline.h"
#include "script/initializers/Initializer.h"
#include "script/interfaces/IInterfaceDescriptor.h"
#include "script/language/Stack.h"
#include "script/schedules/MacroManager.h"
#include "script/schedules/Schedule.h"
#include "shell/G.h"
#include "shell/T.h"
#include "support/TestGame.h"
#include "ui/ingame_hud/IngameHud.h"
#include "ui/ingame_hud/time/SpeedUpBoost.h"
#include "ui/popups/PopupEntry.h"
#include "ui/popups/PopupManager.h"
#include "ui/popups/general/MissingRequirementsPopup.h"
#include "world/objects/WorldObject.h"
#include "world/objects/WorldObjectManager.h"

#include <benchmark/benchmark.h>

namespace zanderly {
namespace {

using Opener = std::function<void()>;

quests::Questline& firstQuestline() {
    const auto& active = G::questMgr->activeQuestlines();
    if (active.empty())
        throw std::runtime_error("The village has no questline under way");
    return *active.front();
}

world::WorldObject& firstAnimal() {
    for (const Ref<world::WorldObject>& each : G::objects->all())
        if (each->controller<behaviours::ControllerAnimal>())
            return *each;
    throw std::runtime_error("The village has no animal");
}

std::string firstDialog() {
    return G::cnt->getTable(T::DIALOGS)[0]["id"].toText();
}

/// The first schedule of the village that is waiting for its time to run out.
Ref<script::Schedule> firstWaiting() {
    for (const Ref<world::WorldObject>& each : G::objects->all())
        if (const Ref<script::Schedule> schedule = G::macros->getScheduleForTarget(each->getUId());
            schedule && schedule->getTimeout())
            return schedule;
    throw std::runtime_error("Nothing in the village waits for its time");
}

/// An action as the screen of an object of the village offers it.
struct Offer {
    Ref<script::IInterfaceDescriptor> descriptor;
    Ref<script::Initializer> initializer;
};

/// The first object whose screen offers that action now, tried one of each kind.
Offer firstOffer(std::string_view initializerId) {
    std::set<std::string> tried;
    for (const Ref<world::WorldObject>& each : G::objects->all()) {
        if (!tried.insert(each->getData()["id"].toText()).second)
            continue;
        if (const Ref<script::IInterfaceDescriptor> descriptor = each->getInterfaceDescriptor())
            for (const Ref<script::Initializer>& initializer : descriptor->getActiveInitializers())
                if (initializer->getId() == initializerId)
                    return {descriptor, initializer};
    }
    throw std::runtime_error(text::format("Nothing in the village offers \"{}\"", initializerId));
}

/// The first warehouse upgrade that the village cannot pay for. Only a shortfall that the player can buy keeps the
/// popup up: one beyond the player's gems sends them on to the premium shop.
Value unaffordableUpgrade() {
    for (const Value row : G::cnt->getTable(T::WAREHOUSE_UPGRADES).items())
        if (!economy::CostUtil::canAffordList(row["cost"]))
            return row["cost"];
    throw std::runtime_error("The village can pay for every warehouse upgrade");
}

/// A draw of the first action of content that the slot machine presents, made from the action's arguments as the
/// script makes it once the action has started.
Ref<economy::VisualDraw> slotMachineDraw() {
    for (const Value action : G::cnt->getTable(T::USER_ACTIONS).items()) {
        const Ref<script::Stack> stack = make<script::Stack>();
        stack->pushMultiple(action["args"]);
        const auto popup = economy::VisualDraw::popupFor(stack->peek("visual").textOr());
        if (popup && *popup == ui::PopupEnum::SLOT_MACHINE_DRAW_POPUP) {
            const Value definition = stack->pop("draws");
            stack->pop("visual");
            return make<economy::VisualDraw>(definition, *stack);
        }
    }
    throw std::runtime_error("No action of content draws on the slot machine");
}

/// The popup that a controller of that kind of object opens, as content gives it.
Value popupOfController(std::string_view kind) {
    for (const Value controller : G::cnt->getData(T::TEMPLATE, kind)["controllers"].items())
        if (controller.has("popup"))
            return controller["popup"];
    throw std::runtime_error("No controller of it opens a popup");
}

/// The first collection and its first element, as a drop of one of them announces it.
Value collectionDrop() {
    const Value row = G::cnt->getTable(T::COLLECTIONS)[0];
    const std::string element = row["elements"][0].toText();
    return Value::list({row["id"], Value::record({{element, Value::record({{"old", 0}, {"current", 1}})}})});
}

/// Popups that the game opens with arguments that no object of the village hands over when tapped: each is given what
/// the game would give it. Popups without arguments open by name, and those of an object's own screen by performing
/// the object's interface, so neither needs a line here.
const std::map<std::string, Opener, std::less<>>& argumentOpeners() {
    namespace Popup = ui::PopupEnum;
    static const std::map<std::string, Opener, std::less<>> openers{
        {std::string(Popup::LEVEL_UP_POPUP), [] { G::popwMgr->addPopup(Popup::LEVEL_UP_POPUP, 5); }},
        {std::string(Popup::PREMIUM_SHOP_POPUP),
         [] { G::popwMgr->addPopup(Popup::PREMIUM_SHOP_POPUP, std::string()); }},
        {std::string(Popup::ANIMAL_LEVEL_UP_POPUP),
         [] { G::popwMgr->addPopup(Popup::ANIMAL_LEVEL_UP_POPUP, std::string("hedgehog"), 2, 1); }},
        {std::string(Popup::TUTORIAL_COMPLETE_POPUP),
         [] { G::popwMgr->addPopup(Popup::TUTORIAL_COMPLETE_POPUP, json::decode(R"([["gold", 50]])")); }},
        {std::string(Popup::QUESTLINE_POPUP), [] { G::popwMgr->addPopup(Popup::QUESTLINE_POPUP, firstQuestline()); }},
        {std::string(Popup::QUEST_DETAIL_POPUP),
         [] {
             quests::Questline& questline = firstQuestline();
             G::popwMgr->addPopup(Popup::QUEST_DETAIL_POPUP, questline.quests().front(), questline);
         }},
        {std::string(Popup::QUEST_COMPLETED_POPUP),
         [] { G::popwMgr->addPopupWithList(Popup::QUEST_COMPLETED_POPUP, popupOfController("lost_parcel")["args"]); }},
        {std::string(Popup::QUESTLINE_TIMEOUT_POPUP),
         [] { G::popwMgr->addPopup(Popup::QUESTLINE_TIMEOUT_POPUP, firstQuestline().data()); }},
        {std::string(Popup::QUESTLINE_COMPLETED_POPUP),
         [] {
             quests::Questline& questline = firstQuestline();
             G::popwMgr->addPopup(Popup::QUESTLINE_COMPLETED_POPUP, questline.data(), questline.getQuestIcon());
         }},
        {std::string(Popup::COLLECTION_DROP_POPUP),
         [] { G::popwMgr->addPopupWithList(Popup::COLLECTION_DROP_POPUP, collectionDrop()); }},
        {std::string(Popup::ANIMAL_INFO_POPUP), [] { G::popwMgr->addPopup(Popup::ANIMAL_INFO_POPUP, firstAnimal()); }},
        {std::string(Popup::ANIMAL_ESCAPE_POPUP),
         [] { G::popwMgr->addPopup(Popup::ANIMAL_ESCAPE_POPUP, firstAnimal(), script::Initializers()); }},
        {std::string(Popup::DISCOVER_ANIMAL_POPUP),
         [] { G::popwMgr->addPopup(Popup::DISCOVER_ANIMAL_POPUP, firstAnimal(), script::Initializers()); }},
        {std::string(Popup::DIALOG_POPUP), [] { G::popwMgr->addPopup(Popup::DIALOG_POPUP, firstDialog()); }},
        {std::string(Popup::QUESTLINE_DIALOG_POPUP),
         [] { G::popwMgr->addPopup(Popup::QUESTLINE_DIALOG_POPUP, firstDialog()); }},
        {std::string(Popup::MISSING_REQUIREMENTS_POPUP),
         [] { ui::MissingRequirementsPopup::fromCost(unaffordableUpgrade()); }},
        {std::string(Popup::SLOT_MACHINE_DRAW_POPUP),
         [] { G::popwMgr->addPopup(Popup::SLOT_MACHINE_DRAW_POPUP, slotMachineDraw()); }},
        {std::string(Popup::SELL_PROPERTY_POPUP),
         [] {
             G::popwMgr->addPopup(Popup::SELL_PROPERTY_POPUP, std::string("wheat"),
                                  std::function<void(int, const Value&)>([](int, const Value&) {}));
         }},
    };
    return openers;
}

using Preparation = std::function<Opener(TestPlatform&)>;

/// Popups whose arguments the village holds only once something has been done in it, the way a player would: each
/// does that once, outside the measured openings, and opens the popup with what it holds then.
const std::map<std::string, Preparation, std::less<>>& preparedOpeners() {
    namespace Popup = ui::PopupEnum;
    static const std::map<std::string, Preparation, std::less<>> openers{
        // As the release button of a sheltered animal's panel opens it.
        {std::string(Popup::ANIMAL_RELEASE_POPUP),
         [](TestPlatform&) -> Opener {
             const Offer release = firstOffer(behaviours::ControllerAnimal::RELEASE_ANIMAL);
             const Weak<world::WorldObject> animal = release.descriptor->getTarget();
             return [animal, initializer = release.initializer] {
                 G::popwMgr->addPopup(Popup::ANIMAL_RELEASE_POPUP, animal.lock(), initializer);
             };
         }},
        // Nothing in the game opens it, but heroes' panels make boosts of their jobs' waits: a hero is sent on the
        // longest of them, which outlasts the measuring.
        {std::string(Popup::SPEED_UP_POPUP),
         [](TestPlatform& platform) -> Opener {
             const Offer job = firstOffer("do_the_rounds");
             job.initializer->perform(job.descriptor->getInteractable());
             platform.settle();
             const Weak<script::Schedule> schedule = firstWaiting();
             return [schedule] {
                 if (!schedule || !schedule->getTimeout())
                     throw std::runtime_error("The job is done before the measuring ends");
                 G::popwMgr->addPopup(Popup::SPEED_UP_POPUP, make<ui::SpeedUpBoost>(*schedule.lock()));
             };
         }},
    };
    return openers;
}

/// As many frames as the rewards that an object's action dropped may take to be picked up.
constexpr int kMostPickUpFrames = 300;

void closeEverything(TestPlatform& platform) {
    G::popwMgr->removeAllVisiblePopups();
    G::popwMgr->clearPopupQueue();
    ui::IngameHud::destroyCurrent();
    platform.settle();
    // Popups wait while rewards are in the air, as they do for the player.
    for (int frames = 0; G::popwMgr->getLocked() && frames < kMostPickUpFrames; ++frames)
        platform.frame();
}

/// The first object of the village whose own screen is that popup, tried one of each kind.
Opener objectOpening(std::string_view name, TestPlatform& platform) {
    std::set<std::string> tried;
    for (const Ref<world::WorldObject>& each : G::objects->all()) {
        const std::string kind = each->getData()["id"].toText();
        if (!tried.insert(kind).second || !each->getInterfaceDescriptor())
            continue;
        each->getInterfaceDescriptor()->perform();
        platform.frame();
        const bool opens = G::popwMgr->getCurrentPopupType() == name;
        closeEverything(platform);
        if (opens) {
            const Weak<world::WorldObject> object = each;
            return [object] { object.lock()->getInterfaceDescriptor()->perform(); };
        }
    }
    return nullptr;
}

Opener openerOf(const std::string& name, TestPlatform& platform) {
    if (const auto found = argumentOpeners().find(name); found != argumentOpeners().end())
        return found->second;
    if (const auto found = preparedOpeners().find(name); found != preparedOpeners().end())
        return found->second(platform);
    if (ui::PopupClass::find(name)->accepts(Value::list()))
        return [name] { G::popwMgr->addPopup(name); };
    return objectOpening(name, platform);
}

/// As many frames as an entrance may take: ten seconds of them, counted once the pictures are decoded.
constexpr int kMostEntranceFrames = 300;

/// Runs frames until the popup has loaded its pictures and come to rest; but a popup that animates until the player
/// acts, such as a spinning reel, is left animating once it has had the frames of an entrance.
void letItShow(TestPlatform& platform) {
    for (int frames = 0; frames < kMostEntranceFrames; ++frames) {
        if (!platform.runUntil([] { return !platform::workers().isBusy(); }))
            throw std::runtime_error("Its pictures are not decoded");
        platform.frame();
        if (!platform::tweens().isBusy() && !platform::workers().isBusy())
            return;
    }
}

/// Builds a popup of `grown` and draws its first frame; closing it is not measured. The game decodes pictures on its
/// workers, while the popup shows and waits for them; here they are decoded on the game's thread. So the sheets that
/// the first opening loaded are kept for the measured ones, and the first, with its decoding, is reported apart.
void open(benchmark::State& state, const std::string& name) {
    TestPlatform platform{TestGame::withSamples({.size = {1920, 1080}})};
    TestGame game{platform};
    game.start("grown");
    Opener show;
    std::chrono::steady_clock::time_point started;
    try {
        show = openerOf(name, platform);
        if (!show) {
            state.SkipWithError("Nothing in the village opens it: give it an opener");
            return;
        }
        started = std::chrono::steady_clock::now();
        show();
    } catch (const std::exception& error) {
        state.SkipWithError(error.what());
        return;
    }
    platform.frame();
    state.counters["first_ms"] =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
    letItShow(platform);
    for (const Ref<gui::GUITexture>& texture : gui::GUITextureManager::current()->loadedTextures())
        texture->keepForever();
    closeEverything(platform);
    for (auto _ : state) {
        try {
            show();
        } catch (const std::exception& error) {
            state.SkipWithError(error.what());
            break;
        }
        platform.frame();
        state.PauseTiming();
        const std::string shown = G::popwMgr->getCurrentPopupType();
        closeEverything(platform);
        if (shown != name) {
            state.SkipWithError(("It showed \"" + shown + "\" instead").c_str());
            break;
        }
        // A popup that asks for itself again once closed would be built at the next opening, or not at all.
        if (const std::string left = G::popwMgr->getCurrentPopupType(); !left.empty()) {
            state.SkipWithError(("\"" + left + "\" shows again once closed").c_str());
            break;
        }
        state.ResumeTiming();
    }
    if (const auto problems = game.takeProblems(); !problems.empty())
        state.SkipWithError(problems.front().c_str());
}

} // namespace

void registerPopupBenchmarks() {
    for (const std::string& name : ui::PopupClass::names())
        benchmark::RegisterBenchmark(("popup/open/" + name).c_str(), [name](benchmark::State& state) {
            open(state, name);
        })->Unit(benchmark::kMillisecond);
}

} // namespace zanderly
