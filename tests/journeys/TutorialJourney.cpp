#include "journeys/TutorialJourney.h"
#include "base/Json.h"
#include "base/Text.h"
#include "economy/drops/DropManager.h"
#include "extensions/Device.h"
#include "extensions/Preferences.h"
#include "journeys/BookJourney.h"
#include "journeys/PanelJourney.h"
#include "journeys/ShopJourney.h"
#include "link/Content.h"
#include "platform/InputEvents.h"
#include "platform/Stage.h"
#include "platform/Storage.h"
#include "quests/core/QuestManager.h"
#include "quests/questlines/Questline.h"
#include "quests/tutorial/Tutorial.h"
#include "quests/tutorial/TutorialChain.h"
#include "quests/tutorial/TutorialContext.h"
#include "quests/tutorial/hud/TutorialHints.h"
#include "quests/tutorial/hud/TutorialSummary.h"
#include "quests/tutorial/steps/GUIElementFinder.h"
#include "quests/tutorial/steps/TutorialStep.h"
#include "shell/BuildConfig.h"
#include "shell/Config.h"
#include "shell/Enums.h"
#include "shell/GameState.h"
#include "shell/TextIds.h"
#include "support/Journey.h"
#include "ui/books/GridSection.h"
#include "ui/books/HudBooks.h"
#include "ui/ingame_hud/IngameHud.h"
#include "ui/popups/PopupEnum.h"
#include "ui/popups/PopupManager.h"
#include "ui/widgets/rewards/PriceTag.h"
#include "vexlin/Device.h"
#include "views/Layers.h"
#include "views/objects/WorldObjectView.h"
#include "world/objects/WorldObject.h"
#include "world/objects/WorldObjectManager.h"
#include "world/village/VisitManager.h"

#include <cmath>
#include <numbers>

namespace zanderly::sample {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

/// Whether the node lies within the other.
bool within(const vexlin::Node& node, const vexlin::Node& around) {
    for (Ref<vexlin::Node> up = node.parent(); up; up = up->parent()) {
        if (up.get() == &around)
            return true;
    }
    return false;
}

/// The tutorial's overlay lies clear of every control and text of the screen in front: the open popup, if there is
/// one, and otherwise all below the overlay.
void expectClear(const gui::GUIContainer& part, std::string_view what) {
    ASSERT_TRUE(part.getBounds()) << what;
    const Rect around = *part.getBounds();
    const Ref<gui::GUIContainer> popup = G::popwMgr->currentPopupContainer();
    for (const Ref<gui::GUIContainer>& element : screen::elements()) {
        // The dim behind a book lies under all of the screen.
        if ((!element.as<gui::IText>() && element->containerId.empty()) || element->containerId == ui::HudBooks::DIM_ID)
            continue;
        const bool behind = popup && !within(element->node(), popup->node());
        const std::optional<Rect> bounds = element->getBounds();
        if (!behind && !within(element->node(), *G::layers->tutorialLayer) && bounds && !bounds->isEmpty()) {
            EXPECT_FALSE(around.intersects(*bounds))
                << what << " covers \"" << element->containerId << "\" at " << bounds->x << ", " << bounds->y << " of "
                << around.x << ", " << around.y;
        }
    }
}

/// The cloud that holds the wording.
const gui::GUIContainer& cloudOf(std::string_view wording) {
    const Ref<gui::GUIContainer> words = screen::text(wording);
    const Ref<gui::GUIContainer> cloud = gui::GUIContainer::of(*words->node().parent());
    if (!cloud)
        throw std::runtime_error(text::format("\"{}\" stands in no cloud", wording));
    return *cloud;
}

/// A new player on the starter village, led by the tutorial from the first harvest to the farewell and beyond.
class TutorialJourney : public TutorialWatching<Reading<Shopping<PanelTouches<Journey>>>> {
protected:
    TutorialJourney() { withTutorial(); }

    std::vector<std::string> saves() { return TutorialWatching::saves(1s); }

    void playFirstHarvest() {
        tapTarget("first_harvest");
        ASSERT_TRUE(isPanelOpen());
        dragIn("sow_wheat");
        wait(10s);
        tapTarget("harvest_in");
        wait(10s);
        settle();
    }

    /// Ends the game as a kill does, a second after the last touch, and starts it again over the same files.
    void killAndStart() {
        wait(1s);
        kill();
        launch();
        awaitLoad();
        settle();
    }

    /// Whatever step a chain shows after a start points where the player can see and touch: each of its hands and
    /// clouds lies whole on the screen, and a step that holds the touches has some.
    static void expectAWayOn(std::string_view where) {
        const Rect stage{0, 0, static_cast<double>(platform::stage().width()),
                         static_cast<double>(platform::stage().height())};
        for (const Ref<quests::TutorialChain>& chain : G::tutorial->runningChains()) {
            const Ref<quests::TutorialStep> step = chain->shownStep();
            if (!step)
                continue;
            const auto hints = screen::control(step->getHintsContainerId()).as<quests::TutorialHints>();
            ASSERT_TRUE(hints) << where;
            // A step that keeps touches from the game shows the player what it waits for.
            EXPECT_TRUE(!step->locksInput() || !hints->hints().empty())
                << where << ": " << step->getStepId() << " holds the touches and shows nothing";
            for (const Ref<quests::TutorialHint>& hint : hints->hints()) {
                const std::optional<Rect> bounds = hint->getBounds();
                EXPECT_TRUE(hint->visible() && bounds && stage.contains(*bounds))
                    << where << ": " << step->getStepId() << " points off the screen";
            }
        }
    }

    /// Taps the stray dog, lets its discovery popup go and waits for its panel.
    void rescueTheDog() {
        tap(object("wild_dog"));
        wait(2s);
        if (currentPopup() == "discoverAnimalPopup") {
            tapBesidePopup();
            wait(1s);
        }
    }

    void playFarewell() {
        awaitPopup("tutorialCompletePopup");
        tap(screen::control("accept"));
        wait(10s);
        settle();
    }
};

/// Every count the server hears while a new player plays the chains of the first minutes through, in order.
const std::vector<std::string> kSaved{"first_harvest 1", "first_harvest 3", "first_harvest 4", "harvest_in 0",
                                      "harvest_in 1",    "harvest_in 2",    "shop_way 0",      "shop 0",
                                      "shop_way 1",      "shop 1",          "shop 2",          "farewell 0",
                                      "farewell 1",      "farewell 2",      "farewell 3",      "level_up 0",
                                      "farewell 4",      "level_up 1",      "level_up 2"};

TEST_F(TutorialJourney, LeadsANewPlayerByTouchFromTheFirstFieldToTheStory) {
    start("starter");
    ASSERT_TRUE(overlayShown());
    EXPECT_FALSE(G::questMgr->activeQuestline("village_walk")) << "the story waits for the tutorial";
    // While the field is asked for, nothing else answers.
    tap(screen::control("shop"));
    settle();
    EXPECT_FALSE(G::tutorial->chain("shop"));
    EXPECT_EQ(G::tutorial->chain("first_harvest")->doneCount(), 0U);

    playFirstHarvest();
    EXPECT_FALSE(G::tutorial->chain("first_harvest"));
    EXPECT_EQ(stock("wheat"), 6);
    playShop();
    EXPECT_TRUE(objectAt(46, 46)) << "the new field stands where it was put down";
    playFarewell();
    awaitPopup(ui::PopupEnum::LEVEL_UP_POPUP);
    ASSERT_TRUE(G::tutorial->chain("level_up"));
    tapBesidePopup();
    settle();
    tap(screen::text(TextIds::COLLECT));
    wait(3s);
    settle();

    EXPECT_THAT(saves(), ElementsAreArray(kSaved));
    EXPECT_EQ(analyticsSteps(), 14) << "one for each main step shown and done: the level-up popup has no close to show";
    EXPECT_TRUE(G::tutorial->runningChains().empty());
    EXPECT_FALSE(overlayShown());
    EXPECT_EQ(stock("village_guide"), 1);
    EXPECT_TRUE(G::questMgr->activeQuestline("village_walk")) << "the farewell hands over to the story";
}

TEST_F(TutorialJourney, TheCardOfWhatFallsGoesWithTheLastPieceToPickUp) {
    const std::string card = "Tap what falls to pick it up.";
    start("starter");
    playFirstHarvest();
    playShop();
    awaitPopup("tutorialCompletePopup");
    tap(screen::control("accept"));
    bool seen = false;
    for (int frame = 0; frame < 600 && currentPopup() != ui::PopupEnum::LEVEL_UP_POPUP; ++frame) {
        wait(50ms);
        const bool shown = screen::shows(card);
        seen = seen || shown;
        if (shown && !G::dropMgr->hasDropsToPickUp())
            FAIL() << "the card stands with nothing left to tap, " << frame * 50 << " ms after the farewell";
    }
    EXPECT_TRUE(seen) << "the farewell's rewards fall with their card";
    EXPECT_EQ(currentPopup(), ui::PopupEnum::LEVEL_UP_POPUP);
}

TEST_F(TutorialJourney, TheLaterChainsWaitForTheScreensTheyTeach) {
    start("starter");
    playFirstHarvest();
    playShop();
    playFarewell();
    awaitPopup(ui::PopupEnum::LEVEL_UP_POPUP);
    settle();
    expectClear(cloudOf("A new level opens new things to do."), "the level's cloud");
    tap(screen::text(TextIds::COLLECT));
    wait(3s);
    EXPECT_EQ(currentPopup(), "") << "the first level-up asks for no rating: the player has only just begun";
    const std::size_t heard = saves().size();

    // The stray dog: its panel starts the chain, and the rescue dragged onto the map ends it once the dog is home.
    tap(object("wild_dog"));
    awaitPopup("discoverAnimalPopup");
    tapBesidePopup();
    wait(1s);
    ASSERT_TRUE(G::tutorial->chain("rescue"));
    EXPECT_EQ(shown("rescue").getStepId(), "rescue_take");
    drag(screen::control("rescue_wild_dog"), Point{platform::stage().width() / 2.0, platform::stage().height() / 2.0});
    wait(20s);
    EXPECT_FALSE(G::tutorial->chain("rescue"));

    // The warehouse: two grains sold through the popup's slider, and the book closed.
    tapTab("warehouse");
    EXPECT_EQ(shown("warehouse").getStepId(), "store_sell");
    expectClear(cloudOf("Spare wheat sells for coins."), "the warehouse's cloud");
    tap(screen::control("wheat"));
    awaitPopup("sellPropertyPopup");
    EXPECT_EQ(shown("warehouse").getStepId(), "store_amount");
    expectClear(cloudOf("Slide to sell two or more."), "the amount's cloud");
    const Rect track = *screen::control("amount")->getBounds();
    // The slider's button for more, at its right end.
    const Point more{track.x + track.width - 17, track.y + track.height / 2};
    tap(more);
    settle();
    EXPECT_EQ(shown("warehouse").getStepId(), "store_amount") << "one is not enough";
    tap(more);
    settle();
    tap(screen::control("sell"));
    settle();
    EXPECT_EQ(stock("wheat"), 4);
    // The book's own tab closes it, and the last step shows its summary and points there.
    EXPECT_EQ(shown("warehouse").getStepId(), "store_close");
    EXPECT_TRUE(overlayShown());
    const Ref<gui::GUIContainer> closing = quests::GUIElementFinder::find("close", *G::gui);
    ASSERT_TRUE(closing) << "the open book's tab is its close control";
    EXPECT_EQ(closing.get(), tab("warehouse").get());
    tapTab("warehouse");
    EXPECT_FALSE(G::tutorial->chain("warehouse"));
    EXPECT_FALSE(quests::GUIElementFinder::find("close", *G::gui)) << "a tab closes only the book that is up";

    // The story's first tasks: a quest opened from its questline, and both popups closed by their buttons.
    tap(screen::control("village_walk"));
    awaitPopup("questlinePopup");
    ASSERT_TRUE(G::tutorial->chain("quests"));
    tap(screen::control("walk_1"));
    awaitPopup("questDetailPopup");
    EXPECT_EQ(shown("quests").getStepId(), "quest_close");
    tapBesidePopup();
    settle();
    EXPECT_EQ(currentPopup(), "questDetailPopup") << "only the close button answers";
    tap(screen::control("close"));
    awaitPopup("questlinePopup");
    tap(screen::control("close"));
    settle();
    EXPECT_FALSE(G::tutorial->chain("quests"));

    const std::vector<std::string> said = saves();
    EXPECT_THAT(std::vector(said.begin() + static_cast<std::ptrdiff_t>(heard), said.end()),
                ElementsAre("rescue 0", "rescue 2", "warehouse 0", "warehouse 2", "warehouse 3", "quests 0", "quests 1",
                            "quests 2"));
}

TEST_F(TutorialJourney, TheCloudsBesideTheFieldsPanelLeaveItsControlsAndTimerClear) {
    start("starter");
    tapTarget("first_harvest");
    ASSERT_TRUE(isPanelOpen());
    expectClear(cloudOf("Put your finger on the wheat and keep it there."), "the cloud");
    dragIn("sow_wheat");
    ASSERT_EQ(shown("first_harvest").getStepId(), "harvest_grow");
    expectClear(cloudOf("The wheat grows by itself. Or tap “>>>” and spend an hourglass!"), "the cloud");
    EXPECT_TRUE(screen::shows(">>>")) << "the cloud names the button that the panel shows";
}

TEST_F(TutorialJourney, ARestartGoesOnAfterTheLastSavedStep) {
    start("starter");
    const auto restartAt = [this](std::string_view chain, std::size_t count) {
        wait(1s);
        restart();
        settle();
        ASSERT_TRUE(G::tutorial->chain(chain));
        EXPECT_EQ(G::tutorial->chain(chain)->doneCount(), count);
        EXPECT_TRUE(overlayShown()) << "a step whose panel is closed points at the field";
    };
    restartAt("first_harvest", 0);
    tapTarget("first_harvest");
    restartAt("first_harvest", 1);
    tapTarget("first_harvest");
    ASSERT_TRUE(isPanelOpen());
    dragIn("sow_wheat");
    restartAt("first_harvest", 3);
    wait(10s);
    restartAt("harvest_in", 0);
    tapTarget("harvest_in");
    // The drops of the crop are the player's once they fall: after a restart there is nothing left to wait for.
    wait(1s);
    restart();
    settle();
    EXPECT_FALSE(G::tutorial->chain("harvest_in"));
    EXPECT_EQ(stock("wheat"), 6);
    EXPECT_THAT(saves(), ElementsAre("first_harvest 1", "first_harvest 3", "first_harvest 4", "harvest_in 0",
                                     "harvest_in 1", "harvest_in 2", "shop_way 0"));
}

TEST_F(TutorialJourney, AfterARestartAtTheShopTheShopThatOpensOnABusyMachineShowsItsTab) {
    start("starter");
    playFirstHarvest();
    tap(screen::control("shop"));
    settle();
    ASSERT_EQ(shown("shop").getStepId(), "shop_tab");
    killAndStart();
    ASSERT_EQ(shown("shop").getStepId(), "shop_reopen");
    // On a busy machine frames come so far apart that the shop has slid out before any frame has drawn it; no touch
    // follows the hammer's.
    const Point hammer = screen::pointOn(*screen::control("shop"));
    touchDown(hammer);
    touchUp(hammer);
    for (int count = 0; count < 5; ++count) {
        clock.elapsed += 700;
        frame();
    }
    settle();
    EXPECT_EQ(shown("shop").getStepId(), "shop_tab");
    EXPECT_FALSE(screen::shows("The new field waits in the shop."));
}

TEST_F(TutorialJourney, AVisitAndAReloadMidChainLeaveNothingBehind) {
    start("starter");
    tapTarget("first_harvest");
    ASSERT_EQ(G::tutorial->chain("first_harvest")->doneCount(), 1U);
    G::visitMgr->visit("neighbour");
    playUntil([] { return G::stateMgr->isInVisitMode(); });
    wait(2s);
    EXPECT_FALSE(overlayShown());
    G::visitMgr->goHome();
    playUntil([] { return G::stateMgr->isInNormalMode(); });
    wait(2s);
    EXPECT_TRUE(overlayShown());

    reload();
    settle();
    const std::size_t live = Object::liveCount();
    reload();
    settle();
    EXPECT_EQ(Object::liveCount(), live);
    ASSERT_TRUE(G::tutorial->chain("first_harvest"));
    EXPECT_EQ(G::tutorial->chain("first_harvest")->doneCount(), 1U);
    EXPECT_TRUE(overlayShown());
}

TEST_F(TutorialJourney, AKillAtAnyStepOfTheFirstMinutesLeavesTheWayOnOpen) {
    start("starter");
    // The first harvest, and the crop brought in.
    killAndStart();
    expectAWayOn("the field");
    tapTarget("first_harvest");
    ASSERT_TRUE(isPanelOpen());
    killAndStart();
    expectAWayOn("the wheat held");
    tapTarget("first_harvest");
    ASSERT_TRUE(isPanelOpen());
    touchDown(screen::pointOn(*screen::control("sow_wheat")));
    frame();
    killAndStart();
    expectAWayOn("the wheat dragged");
    tapTarget("first_harvest");
    dragIn("sow_wheat");
    ASSERT_EQ(shown("first_harvest").getStepId(), "harvest_grow");
    killAndStart();
    expectAWayOn("the wheat growing");
    wait(10s);
    settle();
    killAndStart();
    expectAWayOn("the crop");
    tapTarget("harvest_in");
    killAndStart();
    expectAWayOn("the drops");
    EXPECT_EQ(stock("wheat"), 6);

    // The way to the shop, and the shop itself: its tab, its field held and pulled out, and the field on the map.
    ASSERT_EQ(shown("shop_way").getStepId(), "shop_button");
    killAndStart();
    expectAWayOn("the hammer");
    tap(screen::control("shop"));
    settle();
    ASSERT_EQ(shown("shop").getStepId(), "shop_tab");
    killAndStart();
    expectAWayOn("the tab");
    ASSERT_EQ(shown("shop").getStepId(), "shop_reopen") << "the closed shop's hammer is pointed at";
    tap(screen::control("shop"));
    settle();
    ASSERT_EQ(shown("shop").getStepId(), "shop_tab");
    tap(screen::control("buildings"));
    settle();
    ASSERT_EQ(shown("shop").getStepId(), "shop_hold");
    killAndStart();
    expectAWayOn("the field in the shop");
    ASSERT_EQ(shown("shop").getStepId(), "shop_reopen");
    tap(screen::control("shop"));
    settle();
    if (shown("shop").getStepId() == "shop_retab") {
        tap(screen::control("buildings"));
        settle();
    }
    ASSERT_EQ(shown("shop").getStepId(), "shop_hold");
    dragSlot("field", 46, 46);
    ASSERT_EQ(shown("shop").getStepId(), "shop_accept");
    killAndStart();
    expectAWayOn("the field on the map");
    EXPECT_FALSE(objectAt(46, 46)) << "a field that was not put down is not bought";
    playShop();
    ASSERT_TRUE(objectAt(46, 46));

    // The farewell, its reward and the level it brings.
    awaitPopup("tutorialCompletePopup");
    killAndStart();
    expectAWayOn("the farewell");
    playFarewell();
    EXPECT_FALSE(G::tutorial->chain("farewell"));
    EXPECT_EQ(stock("village_guide"), 1);
}

TEST_F(TutorialJourney, AStepIsKeptWithTheVillageAtOnceThoughTheSnapshotBeforeCameJustNow) {
    start("starter");
    settle();
    // The field at once and the seed dragged in quick, well within the half second that spaces snapshots out.
    tap(shown("first_harvest").getTargetPosition().value());
    while (!isPanelOpen() || !screen::control("sow_wheat"))
        frame();
    const double coins = stock("gold");
    const std::uint64_t saves = server().saveCount();
    drag(screen::pointOn(*screen::control("sow_wheat")), ui::IngameHud::getCurrentIngameHud()->position(), 2);
    frame(2);
    ASSERT_EQ(shown("first_harvest").getStepId(), "harvest_grow");
    EXPECT_GT(server().saveCount(), saves) << "the steps heard were snapshotted with the village";
    kill();
    launch();
    awaitLoad();
    settle();
    EXPECT_FALSE(device().showing) << device().showing->title;
    EXPECT_LT(stock("gold"), coins) << "the seed is paid";
    ASSERT_TRUE(G::tutorial->chain("first_harvest"));
    EXPECT_EQ(G::tutorial->chain("first_harvest")->doneCount(), 3U) << "and the wheat grows where it was sown";
    expectAWayOn("the wheat sown");
}

TEST_F(TutorialJourney, OnTheGamesOwnServerAVillageGivenAgainWithItsFirstMarksIsNoVillageLost) {
    start("starter");
    // As a kill between a reward and the snapshot that keeps it leaves a game that judges: the village played since
    // it was first given, and given again as the server kept it last, still with its first level, experience, coins
    // and gems.
    const Value properties = G::playerState["properties"];
    Value marks = Value::list();
    for (const std::string_view mark :
         {shell::GameEnum::LEVEL, shell::GameEnum::XP, shell::GameEnum::GOLD, shell::GameEnum::PREMIUM})
        marks.push(properties[mark].orElse(0).toNumber());
    const Value remembered = Value::record(
        {{"first", marks}, {"tutorials", Value::record({{"first_harvest", 0}})}, {"played", true}, {"lost", false}});
    extensions::Device::preferences().writeString(
        "given_villages",
        json::encode(Value::record(
            {{text::format("{} {}", BuildConfig::serverAddress(), G::cfg->identityId().toText()), remembered}})));
    tapTarget("first_harvest");
    ASSERT_TRUE(isPanelOpen());
    restart();
    settle();
    EXPECT_FALSE(device().showing) << device().showing->title;
    ASSERT_TRUE(G::tutorial->chain("first_harvest"));
    EXPECT_EQ(G::tutorial->chain("first_harvest")->doneCount(), 1U) << "the tutorial follows the server's count";
}

TEST_F(TutorialJourney, AKillAtAnyStepOfTheLaterChainsLeavesTheWayOn) {
    start("starter");
    playFirstHarvest();
    playShop();
    playFarewell();

    // The level that the farewell brings: its popup does not come back, and the first touch passes its lesson.
    awaitPopup(ui::PopupEnum::LEVEL_UP_POPUP);
    ASSERT_EQ(shown("level_up").getStepId(), "level_look");
    killAndStart();
    expectAWayOn("the level");
    EXPECT_EQ(currentPopup(), "");
    tap(screen::control("shop"));
    settle();
    EXPECT_EQ(G::tutorial->context()->getOpenedHud(), "shop") << "nothing holds the touch";
    tap(screen::control("shop"));
    settle();
    EXPECT_FALSE(G::tutorial->chain("level_up"));

    // The story's first tasks: the questline open, then a quest's page.
    tap(screen::control("village_walk"));
    awaitPopup("questlinePopup");
    ASSERT_EQ(shown("quests").getStepId(), "quest_open");
    killAndStart();
    expectAWayOn("the questline");
    tap(screen::control("village_walk"));
    awaitPopup("questlinePopup");
    ASSERT_EQ(shown("quests").getStepId(), "quest_open") << "the lesson comes back with its popup";
    tap(screen::control("walk_1"));
    awaitPopup("questDetailPopup");
    ASSERT_EQ(shown("quests").getStepId(), "quest_close");
    killAndStart();
    expectAWayOn("the quest's page");
    EXPECT_FALSE(G::tutorial->chain("quests")) << "the page that was to be closed is gone";

    // The stray dog: met, and taken in. With its panel closed the lesson tells of the dog and holds no touch.
    rescueTheDog();
    ASSERT_EQ(shown("rescue").getStepId(), "rescue_take");
    killAndStart();
    expectAWayOn("the dog's panel");
    ASSERT_EQ(shown("rescue").getStepId(), "rescue_panel");
    ASSERT_TRUE(screen::shows("A stray dog waits for you. Tap it!"));
    tap(screen::control("village_walk"));
    awaitPopup("questlinePopup");
    expectClear(cloudOf("A stray dog waits for you. Tap it!"), "the dog's cloud over a popup");
    tap(screen::control("close"));
    settle();
    rescueTheDog();
    ASSERT_EQ(shown("rescue").getStepId(), "rescue_take");
    drag(screen::control("rescue_wild_dog"), Point{platform::stage().width() / 2.0, platform::stage().height() / 2.0});
    wait(20s);
    EXPECT_FALSE(G::tutorial->chain("rescue"));

    // The warehouse: its wheat, the amount to sell, the sale and the closing.
    tapTab("warehouse");
    ASSERT_EQ(shown("warehouse").getStepId(), "store_sell");
    killAndStart();
    expectAWayOn("the warehouse");
    tapTab("warehouse");
    ASSERT_EQ(shown("warehouse").getStepId(), "store_sell");
    tap(screen::control("wheat"));
    awaitPopup("sellPropertyPopup");
    ASSERT_EQ(shown("warehouse").getStepId(), "store_amount");
    killAndStart();
    expectAWayOn("the amount");
    tapTab("warehouse");
    sellTwoWheat();
    ASSERT_EQ(shown("warehouse").getStepId(), "store_close");
    killAndStart();
    expectAWayOn("the sale");
    EXPECT_FALSE(G::tutorial->chain("warehouse"));
    EXPECT_TRUE(G::tutorial->runningChains().empty());
    EXPECT_FALSE(overlayShown());
}

/// The first lesson at every width, with its hands and clouds where the player can see them.
class TutorialLessonScreens : public TutorialWatching<Reading<Shopping<PanelTouches<ScreenJourney>>>> {
protected:
    TutorialLessonScreens() { withTutorial(); }

    /// Once the crop is in: the shop's lesson, the farewell accepted, and the level it brings standing.
    void playOnToTheLevel() {
        settle();
        this->playShop();
        awaitPopup("tutorialCompletePopup");
        tap(screen::control("accept"));
        wait(10s);
        awaitPopup(ui::PopupEnum::LEVEL_UP_POPUP);
    }

    /// A new player of "starter" through the first lesson: the wheat sown, grown and brought in.
    void startAndBringInTheFirstHarvest() {
        start("starter");
        tapTarget("first_harvest");
        dragIn("sow_wheat");
        wait(10s);
        tapTarget("harvest_in");
        wait(10s);
    }

    /// Taps twice at the far end of the sell popup's amount, as a player raises it.
    void raiseTheAmountToSellTwice() {
        const Rect track = *screen::control("amount")->getBounds();
        const Point more{track.x + track.width - 17, track.y + track.height / 2};
        tap(more);
        settle();
        tap(more);
        settle();
    }

    /// Collects the level's rewards, taps the stray dog and lets its discovery popup go, so that its rescue stands.
    void collectTheLevelAndMeetTheDog() {
        tap(screen::text(TextIds::COLLECT));
        wait(3s);
        tap(object("wild_dog"));
        awaitPopup("discoverAnimalPopup");
        tapBesidePopup();
        wait(1s);
        settle();
    }

    /// Each hint of the step on the screen lies whole on the stage.
    static void expectOnStage(std::string_view step) {
        const auto hints = screen::control(step).as<quests::TutorialHints>();
        ASSERT_TRUE(hints) << step;
        const Rect stage{0, 0, static_cast<double>(platform::stage().width()),
                         static_cast<double>(platform::stage().height())};
        for (const Ref<quests::TutorialHint>& hint : hints->hints()) {
            const std::optional<Rect> bounds = hint->getBounds();
            ASSERT_TRUE(bounds) << step;
            EXPECT_TRUE(stage.contains(*bounds)) << step << " has a hint at " << bounds->x << ", " << bounds->y
                                                 << " of " << bounds->width << " by " << bounds->height;
        }
    }

    /// The chain's hand comes down on the control, and no more of it than its fingertip lies over the control's words.
    static void expectPointedAt(std::string_view chain, std::string_view controlId) {
        const std::string hints = shown(chain).getHintsContainerId();
        const Ref<gui::GUIContainer> control = screen::control(controlId);
        const Point tip = fingertip(hints);
        Ref<vexlin::Node> hit = G::device->rootNode().getHitNode(tip.x, tip.y);
        while (hit && hit != &control->node())
            hit = hit->parent();
        EXPECT_TRUE(hit) << "the hand of " << hints << " points beside " << controlId << ", at " << tip.x << ", "
                         << tip.y;
        const Rect palm = *hand(hints).getBounds();
        for (const Ref<gui::IText>& words : screen::all<gui::IText>()) {
            if (words->getText().empty() || !within(words->node(), control->node()))
                continue;
            const Rect box = screen::touchArea(*words);
            const double inkWidth = words->getProperTextWidth() * words->node().derivedScaleX();
            const Rect ink{box.center().x - inkWidth / 2, box.y, inkWidth, box.height};
            EXPECT_FALSE(palm.intersects(ink)) << "the hand of " << hints << " covers \"" << words->getText() << '"';
        }
    }
};
INSTANTIATE_WIDE_SCREENS(TutorialLessonScreens);

TEST_P(TutorialLessonScreens, TheFirstHarvestPointsOnTheScreen) {
    start("starter");
    settle();
    expectOnStage("harvest_tap");
    screenshot("tutorial-lesson-tap");
    tap(*G::tutorial->chain("first_harvest")->shownStep()->getTargetPosition());
    wait(1s);
    ASSERT_TRUE(isPanelOpen());
    expectOnStage("harvest_hold");
    // The finger that holds the wheat comes down on it and leaves every price of the panel readable.
    expectPointedAt("first_harvest", "sow_wheat");
    const std::vector<Ref<ui::PriceTag>> prices = screen::all<ui::PriceTag>();
    ASSERT_FALSE(prices.empty()) << "the cells show their prices";
    for (const Ref<ui::PriceTag>& price : prices) {
        EXPECT_THAT(screen::textsUnder(*hand("harvest_hold").getBounds(), *price), testing::IsEmpty())
            << "the hand covers a price";
    }
    screenshot("tutorial-lesson-hold");
    dragIn("sow_wheat");
    settle();
    expectOnStage("harvest_grow");
    screenshot("tutorial-lesson-grow");

    // The crop, with the chain's card on top: clear of the counters, the map and the level in the corners.
    wait(10s);
    settle();
    ASSERT_EQ(G::tutorial->chain("harvest_in")->shownStep()->getStepId(), "harvest_collect");
    const std::vector<Ref<quests::TutorialSummary>> cards = screen::all<quests::TutorialSummary>();
    ASSERT_EQ(cards.size(), 1U);
    expectClear(*cards.front(), "the card");
    expectClear(cloudOf("The wheat is ripe. Tap the field to bring it in!"), "the cloud");
    expectOnStage("harvest_collect");
    screenshot("tutorial-lesson-collect");

    // The level that the end of the tutorial brings: its cloud leaves the popup's title and contents clear.
    tap(*G::tutorial->chain("harvest_in")->shownStep()->getTargetPosition());
    wait(10s);
    playOnToTheLevel();
    settle();
    expectClear(cloudOf("A new level opens new things to do."), "the level's cloud");
    screenshot("tutorial-lesson-level");
}

TEST_P(TutorialLessonScreens, TheFirstHandPointsWhereTheFieldTakesTheTap) {
    start("starter");
    settle();
    // Wherever a fingertip comes down around the hand's, on the field and nothing else, and the field takes the tap.
    const Point tip = fingertip("harvest_tap");
    const double reach = kFingertipInches / 2 * platform::stage().dpi();
    for (int step = 0; step <= kAroundTheTip; ++step) {
        const double angle = 2 * std::numbers::pi * step / kAroundTheTip;
        const Point at = step == kAroundTheTip ? tip : tip + Point{std::cos(angle), std::sin(angle)} * reach;
        for (const Ref<world::WorldObject>& other : G::objects->all()) {
            EXPECT_TRUE(other->getData()["id"] == "field" || !other->view() ||
                        !views::WorldObjectView::of(*other->view()).hits(at))
                << other->getData()["id"].toText() << " is under the finger at " << at.x << ", " << at.y;
        }
        EXPECT_FALSE(shown("first_harvest").checkLock(platform::TouchEvent(platform::TouchEvent::kTap, at)))
            << "a tap at " << at.x << ", " << at.y << " is kept from the game";
    }
    tap(tip);
    wait(1s);
    EXPECT_EQ(G::tutorial->chain("first_harvest")->doneCount(), 1U);
    EXPECT_TRUE(isPanelOpen());
}

TEST_P(TutorialLessonScreens, TheHandOnTheGrowingWheatLeadsToTheHourglass) {
    start("starter");
    tapTarget("first_harvest");
    ASSERT_TRUE(isPanelOpen());
    dragIn("sow_wheat");
    settle();
    ASSERT_EQ(shown("first_harvest").getStepId(), "harvest_grow");
    const auto hand = [] {
        const auto hints = screen::control("harvest_grow").as<quests::TutorialHints>();
        for (const Ref<quests::TutorialHint>& hint : hints->hints()) {
            if (!hint->getBounds())
                continue;
            if (!std::ranges::any_of(screen::all<gui::IText>(),
                                     [&](const Ref<gui::IText>& words) { return within(words->node(), hint->node()); }))
                return *hint->getBounds();
        }
        throw std::runtime_error("the step shows no hand");
    };
    // Closed, the boosts sit behind their button, and the hand is on it, leaving its ">>>" readable.
    const Rect toBoosts = screen::touchArea(*screen::control("boosts"));
    EXPECT_TRUE(hand().intersects(toBoosts));
    expectPointedAt("first_harvest", "boosts");
    tap(screen::control("boosts"));
    settle();
    screenshot("tutorial-lesson-hourglass");
    const Rect boosts = screen::touchArea(*screen::control("speed_up"));
    const Rect back = screen::touchArea(*screen::control("boosts"));
    EXPECT_TRUE(hand().intersects(boosts)) << "the hand is at " << hand().x << ", " << hand().y;
    EXPECT_FALSE(hand().intersects(back)) << "the hand stays on the way back";
}

// The later lessons' hands: each fingertip comes down on the control that takes the tap, and the rest of the hand
// leaves the control's words, a slot's "Sell", the sale's "Sell" and the den's count, readable; the warehouse's cloud
// stands clear of its slots.
TEST_P(TutorialLessonScreens, TheLaterHandsLeaveTheWordsTheyPointAtReadable) {
    startAndBringInTheFirstHarvest();
    playOnToTheLevel();
    collectTheLevelAndMeetTheDog();
    ASSERT_EQ(shown("rescue").getStepId(), "rescue_take");
    expectPointedAt("rescue", "rescue_wild_dog");
    // The house to drag stays in sight under the finger that shows the drag.
    const Rect house = screen::touchArea(*screen::control("rescue_wild_dog"));
    const Rect palm = *hand("rescue_take").getBounds();
    const double covered =
        palm.intersects(house) ? std::min(palm.bottom(), house.bottom()) - std::max(palm.top(), house.top()) : 0;
    EXPECT_LE(covered, house.height / 4) << "the hand covers the house it drags";
    screenshot("tutorial-lesson-rescue");
    drag(screen::control("rescue_wild_dog"), Point{platform::stage().width() / 2.0, platform::stage().height() / 2.0});
    wait(20s);

    tapTab("warehouse");
    ASSERT_EQ(shown("warehouse").getStepId(), "store_sell");
    expectPointedAt("warehouse", "wheat");
    const Rect cloud = *cloudOf("Spare wheat sells for coins.").getBounds();
    for (const Ref<ui::PageGridSlotContainer>& slot : screen::all<ui::PageGridSlotContainer>()) {
        const std::optional<Rect> frame = slot->getBounds();
        EXPECT_FALSE(frame && cloud.intersects(*frame))
            << "the cloud covers a slot at " << frame->x << ", " << frame->y;
    }
    screenshot("tutorial-lesson-sell");
    tap(screen::control("wheat"));
    awaitPopup("sellPropertyPopup");
    raiseTheAmountToSellTwice();
    ASSERT_EQ(shown("warehouse").getStepId(), "store_sold");
    expectPointedAt("warehouse", "sell");
    screenshot("tutorial-lesson-sold");
    tap(fingertip(shown("warehouse").getHintsContainerId()));
    settle();
    EXPECT_EQ(stock("wheat"), 4) << "a tap where the hand points sells";
}

// Each lesson's cloud stands beside what it talks about: clear of its own hand, of the words and controls of the screen
// in front, and of the titles of the book behind a popup.
TEST_P(TutorialLessonScreens, TheLaterCloudsLeaveTheirHandsAndWhatTheyExplainClear) {
    startAndBringInTheFirstHarvest();
    settle();
    tap(screen::control("shop"));
    settle();
    tap(screen::control("buildings"));
    settle();
    dragSlot("field", 46, 46);
    settle();
    ASSERT_EQ(shown("shop").getStepId(), "shop_accept");
    const std::string_view goodSpot = "A good spot? Put it down!";
    EXPECT_FALSE(cloudOf(goodSpot).getBounds()->intersects(*hand("shop_accept").getBounds()))
        << "the cloud covers its hand";
    // The hand comes down on the confirm and leaves the price beneath it readable.
    expectPointedAt("shop", "accept");
    const std::vector<Ref<ui::PriceTag>> prices = screen::all<ui::PriceTag>();
    ASSERT_EQ(prices.size(), 1U) << "one price, under the confirm";
    EXPECT_THAT(screen::textsUnder(*hand("shop_accept").getBounds(), *prices.front()), testing::IsEmpty())
        << "the hand covers the price";
    screenshot("tutorial-lesson-accept");
    tap(screen::control("accept"));
    settle();
    awaitPopup("tutorialCompletePopup");
    tap(screen::control("accept"));
    wait(10s);
    awaitPopup(ui::PopupEnum::LEVEL_UP_POPUP);
    collectTheLevelAndMeetTheDog();
    drag(screen::control("rescue_wild_dog"), Point{platform::stage().width() / 2.0, platform::stage().height() / 2.0});
    wait(20s);

    tapTab("warehouse");
    tap(screen::control("wheat"));
    awaitPopup("sellPropertyPopup");
    settle();
    const Rect amount = *cloudOf("Slide to sell two or more.").getBounds();
    const Ref<ui::HudBooks> books = screen::all<ui::HudBooks>().front();
    EXPECT_THAT(screen::textsUnder(amount, *books), testing::IsEmpty()) << "the book under the amount's cloud";
    EXPECT_THAT(screen::textsUnder(amount, *G::popwMgr), testing::IsEmpty()) << "the popup under the amount's cloud";
    EXPECT_THAT(screen::textsUnder(*hand("store_amount").getBounds(), *G::popwMgr), testing::IsEmpty())
        << "the popup under the amount's hand";
    screenshot("tutorial-lesson-amount");
    raiseTheAmountToSellTwice();
    tap(screen::control("sell"));
    settle();
    ASSERT_EQ(shown("warehouse").getStepId(), "store_close");
    const Rect closing = *cloudOf("Tap the tab again to close the book.").getBounds();
    EXPECT_THAT(screen::textsUnder(closing, *books), testing::IsEmpty()) << "under the book's cloud";
    screenshot("tutorial-lesson-book-close");
    // The player may look through the book's other tabs before closing it: the cloud leaves every slot and note clear.
    const std::string_view noNote = "Nothing kept here yet: the tools that you buy at the market wait here.";
    for (const int tab : {0, 1, 2}) {
        tap(bookmark(tab));
        awaitTurn();
        EXPECT_THAT(screen::textsUnder(closing, *books), testing::IsEmpty()) << "under the book's cloud on tab " << tab;
        for (const Ref<ui::PageGridSlotContainer>& slot : screen::all<ui::PageGridSlotContainer>()) {
            const std::optional<Rect> frame = slot->getBounds();
            EXPECT_FALSE(frame && closing.intersects(*frame)) << "the cloud covers a slot on tab " << tab;
        }
        if (screen::shows(noNote)) {
            const Ref<gui::GUIContainer> note = gui::GUIContainer::of(*screen::text(noNote)->node().parent());
            EXPECT_FALSE(note && closing.intersects(*note->getBounds())) << "the cloud covers the note on tab " << tab;
        }
        screenshot(text::format("tutorial-lesson-book-close-tab-{}", tab));
    }
    tapTab("warehouse");
    settle();

    tap(screen::control("village_walk"));
    awaitPopup("questlinePopup");
    tap(screen::control("walk_1"));
    awaitPopup("questDetailPopup");
    settle();
    const std::string_view offYouGo = "Off you go! Close it when you are ready.";
    expectClear(cloudOf(offYouGo), "the quest's cloud");
    screenshot("tutorial-lesson-quest-close");
    tap(screen::control("close"));
    awaitPopup("questlinePopup");
    settle();
    expectClear(cloudOf(offYouGo), "the questline's cloud");
    screenshot("tutorial-lesson-questline-close");
}

} // namespace
} // namespace zanderly::sample
