/*
 * Runs tutorial chains on the sample village and watches what they save, show and lock. Most tests
 * write their chains as JSON and hand them to install, which rebuilds the tutorial from those
 * tables and a saved count per chain. A count is the number of steps done, so 0 means begun, and a
 * chain without a count waits for its trigger. From there the tests touch the screen or tell the
 * tutorial's context of a change, then read the saves, the step shown, the overlay and the camera
 * lock. The last tests picture the overlay in each blend and the closing popup.
 */
#include "base/Json.h"
#include "base/Text.h"
#include "gui/MobileUIScale.h"
#include "journeys/BookJourney.h"
#include "journeys/PanelJourney.h"
#include "journeys/TutorialJourney.h"
#include "link/Content.h"
#include "platform/Storage.h"
#include "quests/tutorial/Tutorial.h"
#include "quests/tutorial/TutorialChain.h"
#include "quests/tutorial/TutorialContext.h"
#include "quests/tutorial/hud/TutorialHints.h"
#include "quests/tutorial/steps/GUIElementFinder.h"
#include "quests/tutorial/steps/TutorialStep.h"
#include "script/UId.h"
#include "shell/GameState.h"
#include "shell/TextIds.h"
#include "support/Journey.h"
#include "ui/hud/SmallElements.h"
#include "ui/ingame_hud/IngameHud.h"
#include "ui/popups/PopupEntry.h"
#include "ui/popups/PopupEnum.h"
#include "ui/popups/PopupManager.h"
#include "vexlin/clips/Clip.h"
#include "vexlin/clips/ClipData.h"
#include "views/Layers.h"
#include "views/objects/WorldObjectView.h"
#include "world/camera/Camera.h"
#include "world/objects/WorldObject.h"
#include "world/village/VisitManager.h"

namespace zanderly::quests {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// A popup whose build fails.
struct Broken : ui::PopupWindow {
    // The base is built first and the throw follows, so the popup fails during construction, after
    // it has been asked for and queued.
    void constructed() override {
        PopupWindow::constructed();
        throw std::runtime_error("no art");
    }
};
// The name is what a popup_show step gives as its target; this entry makes it known to the popups.
const ui::PopupEntry<Broken> kBroken("brokenPopup");

/// Puts rows of JSON lists into the three tables, and takes the tutorial up again from the saved counts. Every other
/// chain counts as done.
void install(std::string_view chains, std::string_view steps, std::string_view hints = "[]",
             std::string_view saved = "{}") {
    // Kept apart from the counts that are changed below, because the loop over the new rows must
    // still tell which chains the caller named.
    const Value given = json::decode(saved);
    Value counts = given.clone();
    // Runs before the new rows go in, so it closes the chains already in the table, both the
    // sample's own and those of an earlier install in the same test.
    for (const Value row : G::cnt->getTable("tutorials").items()) {
        if (!counts.has(row["id"].toText()))
            counts.set(row["id"].toText(), 1000);
    }
    // A new chain that the caller gave no count loses any count it has, so it can start by its
    // trigger. Without the erase, a chain installed twice would keep the 1000 from the loop above
    // and never run.
    for (const auto& [table, rows] :
         {std::pair{"tutorials", chains}, {"tutorial_steps", steps}, {"tutorial_hints", hints}}) {
        for (const Value row : json::decode(rows).items()) {
            Journey::putRow(table, json::encode(row));
            if (std::string_view(table) == "tutorials" && !given.has(row["id"].toText()))
                counts.erase(row["id"].toText());
        }
    }
    // The counts and rows must be in place before initialize reads them. The manager is taken down
    // in the reverse order of its setting up, so nothing of the former chains stays registered.
    G::playerState.set("tutorials", counts);
    G::tutorial->unregisterManager();
    G::tutorial->uninitialize();
    G::tutorial->initialize();
    G::tutorial->registerManager();
}

/// Chains written by each test over the sample village.
class TutorialChainJourney : public TutorialWatching<sample::PanelTouches<Journey>> {
protected:
    // Hands the base its two seconds, so the tests need not name a time. The list grows over a
    // whole test: later expectations repeat the entries of earlier ones.
    std::vector<std::string> saves() { return TutorialWatching::saves(2s); }
};

constexpr std::string_view kFarewell = R"([{"id": "farewell", "steps": ["show", "accept"], "blend": "top"}])";
// The first step brings the popup up and the second waits for its accept button, on which the hint
// rests. Both are locked, which is what keeps other touches out.
constexpr std::string_view kFarewellSteps = R"([
    {"id": "show", "type": ["popup_show"], "target": ["tutorialCompletePopup", [["gold", 5]]], "locked": true},
    {"id": "accept", "type": ["popup_perform"], "target": ["tutorialCompletePopup", "accept"], "locked": true,
     "hints": ["on_accept"]}
])";
constexpr std::string_view kFarewellHints = R"([{"id": "on_accept", "type": "tap", "position": ["accept", 0, 0]}])";

TEST_F(TutorialChainJourney, AResumedChainSavesItsStepsAndKeepsEveryTouchButTheOneItAsksFor) {
    start("grown");
    // A count of 0 means the chain had already begun, so it runs without a trigger and no
    // "farewell 0" is saved.
    install(kFarewell, kFarewellSteps, kFarewellHints, R"({"farewell": 0})");
    awaitPopup("tutorialCompletePopup");
    EXPECT_TRUE(overlayShown());

    // Without a locked step a touch here closes this popup, so its staying open shows that the
    // lock took the touch.
    tapBesidePopup();
    settle();
    EXPECT_EQ(currentPopup(), "tutorialCompletePopup") << "the backdrop did not hear the touch";
    tap(screen::control("accept"));
    settle();
    EXPECT_EQ(currentPopup(), "");
    EXPECT_THAT(saves(), ElementsAre("farewell 1", "farewell 2")) << "a chain taken up again is not announced";
    EXPECT_FALSE(overlayShown());
    EXPECT_FALSE(G::tutorial->chain("farewell"));
    EXPECT_TRUE(G::tutorial->context()->isCompleted("farewell"));
    EXPECT_EQ(analyticsSteps(), 2);
}

TEST_F(TutorialChainJourney, AChainResumedAfterItsPopupShowsThePopupAgain) {
    start("grown");
    // The popup is gone after a load although its step counts as done. The chain therefore has to
    // step back to bring it up, and saves 1 a second time before it reaches 2.
    install(kFarewell, kFarewellSteps, kFarewellHints, R"({"farewell": 1})");
    awaitPopup("tutorialCompletePopup");
    tap(screen::control("accept"));
    settle();
    EXPECT_THAT(saves(), ElementsAre("farewell 1", "farewell 2"));
}

// The chain "first" has one step and a count of 1, so it is already finished, and that sets off
// "then". Its only step waits for drops, and with none about it is done at once.
TEST_F(TutorialChainJourney, ATriggerStartsItsChainOnceAndTellsTheServer) {
    start("grown");
    install(R"([
        {"id": "first", "steps": ["done_wait"]},
        {"id": "then", "steps": ["done_wait"], "trigger": {"type": "tutorial", "data": "first"}},
        {"id": "never", "steps": ["done_wait"]}
    ])",
            R"([{"id": "done_wait", "type": ["wait"], "target": ["drop"]}])", "[]", R"({"first": 1})");
    settle();
    EXPECT_THAT(saves(), ElementsAre("then 0", "then 1"));
    EXPECT_TRUE(G::tutorial->context()->isCompleted("then"));
    EXPECT_FALSE(G::tutorial->context()->isCompleted("never")) << "no trigger and no count: it never starts";
    // Another round of updates finds the trigger still met, yet the chain must not begin again, so
    // the saves stay the same.
    G::tutorial->context()->notifyUpdated();
    settle();
    EXPECT_THAT(saves(), ElementsAre("then 0", "then 1"));
}

TEST_F(TutorialChainJourney, TriggersWaitForTheScreenTheyTeach) {
    start("grown");
    install(R"([
        {"id": "shop", "steps": ["done_wait"], "trigger": {"type": "hud", "data": "shop"}},
        {"id": "farewell", "steps": ["done_wait"], "trigger": {"type": "popup", "data": "tutorialCompletePopup"}}
    ])",
            R"([{"id": "done_wait", "type": ["wait"], "target": ["drop"]}])");
    // Neither trigger's screen is open yet, so neither chain may have announced itself.
    EXPECT_THAT(saves(), IsEmpty());
    tap(screen::control("shop"));
    EXPECT_THAT(saves(), ElementsAre("shop 0", "shop 1"));
    // This second tap must add nothing, as the shop chain has already been done; the next list
    // shows it only once.
    tap(screen::control("shop"));
    // As the tutorial's last chain brings it up.
    G::popwMgr->addPopup("tutorialCompletePopup", Value::list());
    awaitPopup("tutorialCompletePopup");
    EXPECT_THAT(saves(), ElementsAre("shop 0", "shop 1", "farewell 0", "farewell 1"));
}

TEST_F(TutorialChainJourney, ARewardFallsAndTheNextStepWaitsForItsPickUpEvenWhenNothingFell) {
    start("grown");
    const double gold = stock("gold");
    const std::string_view chains =
        R"([{"id": "gift", "steps": ["give", "pick_up"]}, {"id": "nothing", "steps": ["give_none", "pick_up"]}])";
    const std::string_view steps = R"([{"id": "give", "type": ["give_reward"], "target": [["gold", 5]], "locked": true},
        {"id": "give_none", "type": ["give_reward"], "target": [], "locked": true},
        {"id": "pick_up", "type": ["wait"], "target": ["drop"], "locked": true}])";
    // The gift chain has 2 of its 2 steps done and stays out of the way, so just the empty reward
    // is played. No drop falls, and the pick-up step must not wait for one.
    install(chains, steps, "[]", R"({"nothing": 0, "gift": 2})");
    EXPECT_THAT(saves(), ElementsAre("nothing 1", "nothing 2"));

    install(chains, steps, "[]", R"({"nothing": 2, "gift": 0})");
    // A single frame is enough to let the reward fall but not to gather it, so the drop is still
    // in the air for the next check.
    frame();
    EXPECT_TRUE(G::tutorial->context()->hasFloatingDrops());
    // Long enough for the drop to be picked up by itself. Only then may the gold rise by 5 and the
    // second step count as done.
    wait(10s);
    settle();
    EXPECT_EQ(stock("gold"), gold + 5);
    EXPECT_THAT(saves(), ElementsAre("nothing 1", "nothing 2", "gift 1", "gift 2"));
    EXPECT_FALSE(overlayShown());
}

// Each row but the last has its own mistake, in a trigger, a step, a hint, a close target, a count
// or a control. The sound chain stands last, so it gets its turn only if none of those before it
// stops the loading.
TEST_F(TutorialChainJourney, ContentErrorsCostTheirChainOnly) {
    start("grown");
    install(R"([
        {"id": "odd_trigger", "steps": ["fine"], "trigger": {"type": "nope"}},
        {"id": "missing_step", "steps": ["fine", "absent"]},
        {"id": "missing_hint", "steps": ["hinted"]},
        {"id": "odd_close", "steps": ["odd_close"]},
        {"id": "odd_count", "steps": ["fine"]},
        {"id": "no_control", "steps": ["hold_nothing"]},
        {"id": "no_anchor", "steps": ["anchorless"]},
        {"id": "fine_chain", "steps": ["fine"]}
    ])",
            R"([{"id": "fine", "type": ["wait"], "target": ["drop"]},
                {"id": "hinted", "type": ["wait"], "target": ["drop"], "hints": ["nowhere"]},
                {"id": "odd_close", "type": ["close"], "target": ["window"]},
                {"id": "hold_nothing", "type": ["hud_hold"], "locked": true},
                {"id": "anchorless", "type": ["hud_hold"], "target": "gold", "hints": ["blank"]}])",
            R"([{"id": "blank", "type": "tap", "position": ["", 0, 0]}])",
            R"({"missing_step": 0, "missing_hint": 0, "odd_close": 0, "odd_count": "one", "fine_chain": 0,
                "unknown_chain": 0, "no_control": 0, "no_anchor": 0})");
    settle();
    const std::string problems = text::join(takeProblems(), "\n");
    for (const std::string_view expected :
         {"Unsupported trigger type!", "\"absent\" is missing", "\"nowhere\" is missing", "Not supported close target",
          "odd_count", "unknown_chain", "\"no_control\": id must not be null", "\"no_anchor\": id must not be null"})
        EXPECT_THAT(problems, HasSubstr(expected));
    // The chain "missing_step" begins with a valid step and still saves nothing, so a chain with
    // an absent step is dropped whole and not played up to the gap.
    EXPECT_THAT(saves(), ElementsAre("fine_chain 1"));
}

TEST_F(TutorialChainJourney, APopupThatFailsToBuildWaitsNoLongerInTheQueue) {
    start("grown");
    install(R"([{"id": "broken", "steps": ["show_broken", "done_wait"]}])",
            R"([{"id": "show_broken", "type": ["popup_show"], "target": ["brokenPopup"]},
                {"id": "done_wait", "type": ["wait"], "target": ["drop"]}])",
            "[]", R"({"broken": 0})");
    settle();
    // Exactly one problem may be noted, the popup's own. The step that asked for it still counts
    // as done.
    EXPECT_THAT(takeProblems(), ElementsAre(HasSubstr("no art")));
    // An entry left in the queue would make later steps wait for a popup that can never come.
    EXPECT_FALSE(G::tutorial->context()->anyPopupQueued());
    EXPECT_THAT(saves(), ElementsAre("broken 1", "broken 2"));
}

TEST_F(TutorialChainJourney, AVisitLetsGoOfTheLockAndTheOverlayAndTheWayHomeTakesThemUpAgain) {
    start("grown");
    install(R"([{"id": "hold", "steps": ["hold_gift"], "blend": "bottom"}])",
            R"([{"id": "hold_gift", "type": ["hud_hold"], "target": "gold", "locked": true}])", "[]", R"({"hold": 0})");
    settle();
    ASSERT_TRUE(overlayShown());
    // The visit replaces the village while the step is on screen. Lock and overlay must both go,
    // or the neighbour's map could not be moved.
    G::visitMgr->visit("neighbour");
    playUntil([] { return G::stateMgr->isInVisitMode(); });
    wait(2s);
    EXPECT_FALSE(overlayShown());
    EXPECT_FALSE(G::camera->isLocked());
    // Nothing is installed again here, so the step has to be taken up from the chain's own state
    // when the village returns.
    G::visitMgr->goHome();
    playUntil([] { return G::stateMgr->isInNormalMode(); });
    wait(2s);
    EXPECT_TRUE(overlayShown());
    EXPECT_TRUE(G::camera->isLocked());
}

TEST_F(TutorialChainJourney, TheOverlayStaysInTheMiddleWhenTheScreenIsResized) {
    start("grown");
    install(R"([{"id": "hold", "steps": ["hold_gift"], "blend": "right"}])",
            R"([{"id": "hold_gift", "type": ["hud_hold"], "target": "gold"}])", "[]", R"({"hold": 0})");
    settle();
    ASSERT_TRUE(overlayShown());
    resize(1920, 1080);
    settle();
    // The overlay is the layer's first child. It is placed by its centre, so a screen of 1920 by
    // 1080 puts it at 960 and 540, at the scale of the rest of the interface.
    const Ref<vexlin::Node> overlay = G::layers->tutorialLayer->children().front();
    EXPECT_EQ(overlay->x(), 960);
    EXPECT_EQ(overlay->y(), 540);
    EXPECT_EQ(overlay->scaleX(), G::uiScale->scale());
}

// All four steps look at the same wheat action at different moments: the panel opening, the
// sowing, the end of the timer and the end of the action. Tests name the ones they need, and rows
// that no chain names have no effect.
constexpr std::string_view kSowing = R"([
    {"id": "open_field", "type": ["honey_create"], "target": ["productions", "sow_wheat"]},
    {"id": "sow", "type": ["honey_perform"], "target": ["productions", "sow_wheat"], "locked": true},
    {"id": "grow", "type": ["time_finish"], "target": ["productions", "sow_wheat"], "locked": true},
    {"id": "ripen", "type": ["action_finish"], "target": ["productions", "sow_wheat"], "locked": true}
])";

// The step "sow" is locked to the panel's control. Were it to keep that lock once the panel is
// gone, the field could not be touched and the panel never opened again.
TEST_F(TutorialChainJourney, APanelThatClosesTakesTheChainBackWithoutTheLockOfTheStepAhead) {
    start("grown");
    install(R"([{"id": "sowing", "steps": ["open_field", "sow"]}])", kSowing, "[]", R"({"sowing": 0})");
    touch("field");
    ASSERT_TRUE(isPanelOpen());
    ASSERT_EQ(G::tutorial->chain("sowing")->doneCount(), 1U);
    // As a popup of missing requirements does.
    ui::IngameHud::destroyCurrent();
    settle();
    // Closing the panel undoes the opening, so the count falls from 1 to 0.
    EXPECT_EQ(G::tutorial->chain("sowing")->doneCount(), 0U);
    touch("field");
    EXPECT_TRUE(isPanelOpen()) << "the touch reached the field";
    dragIn("sow_wheat");
    // The count of 1 was reached twice but never saved, as it could still be taken back. The first
    // save is 2, once the wheat is sown.
    EXPECT_THAT(saves(), ElementsAre("sowing 2"));
}

TEST_F(TutorialChainJourney, AHoldThatGoesOnIntoADragKeepsTheDragToItsEnd) {
    start("grown");
    install(R"([{"id": "sowing", "steps": ["open_field", "hold", "sow"]}])", R"([
        {"id": "open_field", "type": ["honey_create"], "target": ["productions", "sow_wheat"]},
        {"id": "hold", "type": ["honey_hold"], "target": "sow_wheat", "locked": true},
        {"id": "sow", "type": ["honey_perform"], "target": ["productions", "sow_wheat"], "locked": true}
    ])",
            "[]", R"({"sowing": 0})");
    touch("field");
    ASSERT_TRUE(isPanelOpen());
    // Both ends are read before the finger goes down, while the control is still at rest and the
    // panel open.
    const Point from = screen::pointOn(*screen::control("sow_wheat"));
    const Point to = ui::IngameHud::getCurrentIngameHud()->position();
    touchDown(from);
    frame();
    EXPECT_EQ(G::tutorial->chain("sowing")->doneCount(), 2U) << "the finger holds the wheat";
    // Two stops on the straight way to the panel. With x running from 100 to 200 they would lie at
    // 130 and 160.
    for (const double share : {0.3, 0.6}) {
        const Point at{from.x + (to.x - from.x) * share, from.y + (to.y - from.y) * share};
        touchMove(at);
        frame();
        // As any change in the village does, while the finger is away from where it came down.
        G::tutorial->context()->notifyUpdated();
    }
    // If the update counted the finger's absence from the control as letting go, the chain would
    // fall back to the hold here and break off the drag.
    EXPECT_EQ(G::tutorial->chain("sowing")->doneCount(), 2U) << "the drag goes on";
    touchMove(to);
    frame();
    touchUp(to);
    settle();
    // The hold is not saved by itself either; one save of 3 covers opening, holding and sowing.
    EXPECT_THAT(saves(), ElementsAre("sowing 3"));
    EXPECT_FALSE(G::tutorial->chain("sowing"));
}

TEST_F(TutorialChainJourney, AWaitThatEndedBeforeARestartCountsAsDone) {
    start("grown");
    touch("field");
    dragIn("sow_wheat");
    // The field is touched again after sowing to open the panel of the growing wheat, which is
    // then closed before the time passes.
    touch("field");
    press(screen::control("close"));
    wait(20s);
    // Both chains resume at their second step, whose event has passed while no chain was
    // listening. The steps must look at the state of the field, since no event will come again.
    install(R"([{"id": "grown", "steps": ["sow", "grow"]}, {"id": "ripe", "steps": ["sow", "ripen"]}])", kSowing, "[]",
            R"({"grown": 1, "ripe": 1})");
    EXPECT_THAT(saves(), ElementsAre("grown 2", "ripe 2"));
}

TEST_F(TutorialChainJourney, AWaitHearsItsTimerAlsoWhileItsPanelIsClosed) {
    start("grown");
    touch("field");
    dragIn("sow_wheat");
    // The panel goes before the chain starts, so the timer's end cannot reach the step by way of
    // the panel.
    ui::IngameHud::destroyCurrent();
    install(R"([{"id": "before", "steps": ["grow"]},
                {"id": "wait", "steps": ["grow"], "trigger": {"type": "tutorial", "data": "before"}}])",
            kSowing, "[]", R"({"before": 1})");
    // The finished chain "before" starts "wait", hence the 0. No 1 may follow yet, or the step
    // would have counted as done merely because it found no panel.
    EXPECT_THAT(saves(), ElementsAre("wait 0")) << "the field still grows";
    wait(10s);
    EXPECT_THAT(saves(), ElementsAre("wait 0", "wait 1"));
}

/// Chains of a single kind of step each, played by touch on the sample village.
class TutorialStepJourney : public Reading<TutorialChainJourney> {
protected:
    // An empty answer means either that the chain does not run or that it runs with no step on
    // screen. Where the difference matters, the test asks for the chain as well.
    static std::string shownId(std::string_view chain) {
        const Ref<TutorialChain> running = G::tutorial->chain(chain);
        const Ref<TutorialStep> step = running ? running->shownStep() : nullptr;
        return step ? step->getStepId() : "";
    }

    // Leaves the book open under the popup, so a test that goes on afterwards has to close both.
    void openSale() {
        tapTab("warehouse");
        tap(screen::control("wheat"));
        awaitPopup("sellPropertyPopup");
    }
};

constexpr std::string_view kSale = R"([{"id": "sale", "steps": ["set_amount", "tap_sell"]}])";

/// The sell button's step is locked unless the player must be free to move the slider back.
std::string saleSteps(std::string_view wanted, bool sellLocked = true) {
    // Doubled braces stand for single ones, and the bool is written as true or false, which is
    // valid JSON. The wanted value goes in without quotes because it is a list itself: ["smaller",
    // 1] becomes the third entry of the target.
    return text::format(R"([
        {{"id": "set_amount", "type": ["popup_input"], "target": ["sellPropertyPopup", "amount", {}], "locked": true}},
        {{"id": "tap_sell", "type": ["popup_perform"], "target": ["sellPropertyPopup", "sell"], "locked": {}}}
    ])",
                        wanted, sellLocked);
}

TEST_F(TutorialStepJourney, AnInputFollowsTheSliderBothWays) {
    start("grown");
    // The sell step is left unlocked here. With its lock the last move of the slider would be
    // swallowed before the chain could step back.
    install(kSale, saleSteps(R"(["not_smaller", 2])", false), "[]", R"({"sale": 0})");
    openSale();
    EXPECT_EQ(shownId("sale"), "set_amount");
    // The amounts run 0, 1, 2 and then 1. With "not_smaller" and 2, only the third of these passes
    // the step.
    stepAmount(1);
    EXPECT_EQ(shownId("sale"), "set_amount") << "the slider starts at none";
    stepAmount(1);
    EXPECT_EQ(shownId("sale"), "tap_sell");
    stepAmount(-1);
    EXPECT_EQ(shownId("sale"), "set_amount") << "one is below the wanted two again";
    // Passing the input was undone again, so nothing has been saved.
    EXPECT_THAT(saves(), IsEmpty());
}

TEST_F(TutorialStepJourney, AnInputThatAlreadyHoldsItsValueKeepsNoTouchOnceItIsPassed) {
    start("grown");
    // The slider starts at 0, which is already smaller than 1, so the input step is passed as soon
    // as the popup opens.
    install(kSale, saleSteps(R"(["smaller", 1])"), "[]", R"({"sale": 0})");
    openSale();
    // The touch gets through only if the passed input step has given up its lock; otherwise the
    // popup would stay open.
    tap(screen::control("sell"));
    settle();
    EXPECT_EQ(currentPopup(), "");
    EXPECT_THAT(saves(), ElementsAre("sale 2"));
}

TEST_F(TutorialStepJourney, AControlThatCannotBeTappedYetIsNotAskedForAndKeepsNoTouch) {
    // A new player cannot sell before the second level, and the sample's warehouse chain begins with the sale.
    start("starter");
    // No rows are added, so the sample's own chain "warehouse" runs, from its first step. The
    // other chains of the sample count as done.
    install("[]", "[]", "[]", R"({"warehouse": 0})");
    tapTab("warehouse");
    ASSERT_TRUE(screen::has("wheat"));
    // The chain runs but shows no step, and it must not hold a lock for a step it cannot ask for.
    EXPECT_EQ(shownId("warehouse"), "");
    EXPECT_FALSE(overlayShown());
    tapTab("warehouse");
    EXPECT_FALSE(openBook()) << "the tab that opened the book closes it";

    // The server raises the level as it would in play, and the same chain then finds its first
    // step possible without being installed anew.
    runOnServer(R"([{"type": "action", "name": "property", "target": "game",
                     "args": [["level", 2], ["operator", ["level", "set"]]]}])");
    settle();
    tapTab("warehouse");
    EXPECT_EQ(shownId("warehouse"), "store_sell");
    tap(screen::control("wheat"));
    awaitPopup("sellPropertyPopup");
    EXPECT_EQ(shownId("warehouse"), "store_amount");
}

TEST_F(TutorialStepJourney, ASwitchedOffControlOfAPopupIsNotAskedForUntilItTakesTouchesAgain) {
    start("grown");
    // The close step and the perform step find their controls in different ways, so both go
    // through the same switching off and on.
    for (const bool closing : {true, false}) {
        const std::string_view control = closing ? "close" : "sell";
        if (closing) {
            tap(screen::control("premium"));
            awaitPopup("premiumShopPopup");
        } else {
            openSale();
        }
        // Taken up once the popup is open, since a close step is done while its popup is not.
        install(R"([{"id": "shut", "steps": ["shut"]}])",
                closing
                    ? R"([{"id": "shut", "type": ["close"], "target": ["popup", "premiumShopPopup"], "locked": true}])"
                    : R"([{"id": "shut", "type": ["popup_perform"], "target": ["sellPropertyPopup", "sell"],
                               "locked": true}])",
                "[]", R"({"shut": 0})");
        ASSERT_EQ(shownId("shut"), "shut") << control;
        // As a popup does with a control that the player may not use yet.
        const Ref<gui::GUIContainer> element = screen::control(control);
        element->setMouseEnabled(false);
        // Changing the control tells the tutorial nothing, so the context has to be told before
        // the step is looked at again.
        G::tutorial->context()->notifyUpdated();
        EXPECT_EQ(shownId("shut"), "") << control;
        // A lock that stayed on for a control that takes no touches would leave the player with
        // nothing to tap.
        EXPECT_FALSE(G::camera->isLocked()) << control;
        element->setMouseEnabled(true);
        G::tutorial->context()->notifyUpdated();
        EXPECT_EQ(shownId("shut"), "shut") << control;
        // The tap must reach the control through the lock that came back with the step.
        tap(element);
        settle();
        // The close pass leaves no popup behind, but the sale pass has the warehouse book open,
        // which the tab closes.
        if (!closing) {
            G::popwMgr->removeAllVisiblePopups();
            tapTab("warehouse");
            settle();
        }
    }
}

TEST_F(TutorialStepJourney, TheCameraStaysLockedWhileAnyChainHoldsItsLock) {
    start("grown");
    // The middle step alone is locked. The last one waits for rain, which keeps this chain running
    // without a lock while the other one holds its own.
    constexpr std::string_view kFirst = R"({"id": "first", "steps": ["give", "pick_up", "linger"]})";
    constexpr std::string_view kSecond = R"({"id": "second", "steps": ["hold_premium"]})";
    // Whichever of the two chains hears the pick-up first.
    for (const auto& [one, other] : {std::pair{kFirst, kSecond}, {kSecond, kFirst}}) {
        install(text::format("[{}, {}]", one, other), R"([
            {"id": "give", "type": ["give_reward"], "target": [["gold", 5]]},
            {"id": "pick_up", "type": ["wait"], "target": ["drop"], "locked": true},
            {"id": "linger", "type": ["wait"], "target": ["rain"]},
            {"id": "hold_premium", "type": ["hud_hold"], "target": "premium", "locked": true}
        ])",
                "[]", R"({"first": 0, "second": 0})");
        // One frame carries the first chain past the reward and stops it at the pick-up, with both
        // chains now holding a lock.
        frame();
        ASSERT_EQ(shownId("first"), "pick_up");
        wait(10s);
        settle();
        ASSERT_EQ(shownId("first"), "linger");
        EXPECT_EQ(shownId("second"), "hold_premium");
        // The first chain has just let go of its lock. The camera may be freed only when no chain
        // holds one any more, whatever the order in which they hear of the pick-up.
        EXPECT_TRUE(G::camera->isLocked()) << "the second chain still holds the map";
    }
}

TEST_F(TutorialStepJourney, TheLastPossibleFallbackIsShownAndItsCompletionLeavesTheChainWhereItWas) {
    start("grown");
    // The control that the step wants does not exist, so its fallbacks are tried. Both are
    // possible and alike but for their ids, which shows that the later one wins.
    install(R"([{"id": "hold", "steps": ["nowhere"]}])", R"([
        {"id": "nowhere", "type": ["hud_perform"], "target": "no_such_control", "fallbacks": ["first", "second"]},
        {"id": "first", "type": ["hud_hold"], "target": "gold", "locked": true},
        {"id": "second", "type": ["hud_hold"], "target": "gold", "locked": true}
    ])",
            "[]", R"({"hold": 0})");
    settle();
    EXPECT_EQ(shownId("hold"), "second");
    const Rect gold = *screen::control("gold")->getBounds();
    // The touch on the middle of the gold fulfils the fallback's hold. That must not count as the
    // chain's own step: the count stays 0 and nothing is saved or reported.
    touchDown(Point{gold.x + gold.width / 2, gold.y + gold.height / 2});
    frame();
    EXPECT_EQ(G::tutorial->chain("hold")->doneCount(), 0U);
    touchUp(Point{gold.x + gold.width / 2, gold.y + gold.height / 2});
    settle();
    EXPECT_EQ(shownId("hold"), "second");
    EXPECT_EQ(analyticsSteps(), 0);
    EXPECT_THAT(saves(), IsEmpty());
}

constexpr std::string_view kField = R"([{"id": "field", "steps": ["tap_field"]}])";
// The target list is empty because the type path itself tells which object is meant, the one that
// can start the wheat; in the sample village that is the field.
constexpr std::string_view kFieldStep = R"([
    {"id": "tap_field", "type": ["initializers", "start", "productions", "sow_wheat"], "target": [], "locked": true}
])";

TEST_F(TutorialStepJourney, AnObjectIsNotAskedForWhileABookIsOpenButIsWhileTheShopIs) {
    start("grown");
    // Its lock keeps the taps that would open them, so the screens start the chains.
    install(R"([{"id": "in_book", "steps": ["tap_field"], "trigger": {"type": "hud", "data": "book"}},
                {"id": "in_shop", "steps": ["tap_field"], "trigger": {"type": "hud", "data": "shop"}}])",
            kFieldStep);
    // Opening the warehouse tab sets off "in_book". The chain runs, but its step keeps off the
    // screen because the book covers the field.
    tapTab("warehouse");
    ASSERT_TRUE(G::tutorial->chain("in_book"));
    EXPECT_EQ(shownId("in_book"), "");
    EXPECT_FALSE(overlayShown());
    // The same tab closes the book, after which the field can be asked for.
    tapTab("warehouse");
    EXPECT_EQ(shownId("in_book"), "tap_field");
    // Taps where the step itself points, so a wrong position would miss the field and leave the
    // chain running.
    tap(*G::tutorial->chain("in_book")->shownStep()->getTargetPosition());
    settle();
    ASSERT_FALSE(G::tutorial->chain("in_book"));
    // The tap on the field opened its panel, which has to go before the shop is opened.
    press(screen::control("close"));
    tap(screen::control("shop"));
    settle();
    // Unlike the book, the open shop does not keep the field step away.
    EXPECT_EQ(shownId("in_shop"), "tap_field");
}

TEST_F(TutorialStepJourney, APopupShownBehindAnotherWaitsInTheQueueAndItsCloseStepWithIt) {
    start("grown");
    tap(screen::all<ui::HudSettings>().front());
    awaitPopup("settingsPopup");
    install(R"([{"id": "queued", "steps": ["show_gift", "close_gift"]}])", R"([
        {"id": "show_gift", "type": ["popup_show"], "target": ["tutorialCompletePopup", [["gold", 5]]], "locked": true},
        {"id": "close_gift", "type": ["close"], "target": ["popup", "tutorialCompletePopup"], "locked": true}
    ])",
            "[]", R"({"queued": 0})");
    // The settings popup was open before the install, so no opening was heard. The context has to
    // ask the screen for it when it registers.
    EXPECT_EQ(G::tutorial->context()->getOpenedPopupType(), "settingsPopup") << "taken from the screen as it registers";
    settle();
    EXPECT_EQ(currentPopup(), "settingsPopup");
    EXPECT_TRUE(G::tutorial->context()->isPopupQueued("tutorialCompletePopup"));
    // The gift popup is queued and not yet shown, so its close step borrows the close button of
    // the settings popup in front.
    EXPECT_EQ(shownId("queued"), "close_gift") << "the close of the popup in front leads to it";
    tap(screen::control("close"));
    awaitPopup("tutorialCompletePopup");
    // Once the gift popup is in front it offers accept and no close button, so the step goes off
    // the screen but still waits for the popup to go.
    EXPECT_EQ(shownId("queued"), "") << "it has no close to point at";
    tap(screen::control("accept"));
    settle();
    // Showing counts as done when the popup is queued, and closing when accept has taken it away.
    EXPECT_THAT(saves(), ElementsAre("queued 1", "queued 2"));
}

TEST_F(TutorialStepJourney, APopupThatWaitedAndShowedWhileTheTutorialWasAwayIsNoLongerAwaited) {
    start("grown");
    tap(screen::all<ui::HudSettings>().front());
    awaitPopup("settingsPopup");
    install(kField, kFieldStep, "[]", R"({"field": 0})");
    // As a reward that comes while another popup is open asks for it.
    G::popwMgr->addPopup("tutorialCompletePopup", Value::list({Value::list({"gold", 5})}));
    ASSERT_TRUE(G::tutorial->context()->isPopupQueued("tutorialCompletePopup"));
    // As a visit takes the village away, and the tutorial with it.
    G::tutorial->unregisterManager();
    // The popup comes and goes while the context hears nothing, so its note of the queue is out of
    // date by the time it registers again.
    tap(screen::control("close"));
    awaitPopup("tutorialCompletePopup");
    tap(screen::control("accept"));
    settle();
    G::tutorial->registerManager();
    settle();
    // The note must be dropped on registering. A popup still awaited would keep the field step
    // from pointing at its object.
    EXPECT_FALSE(G::tutorial->context()->anyPopupQueued());
    ASSERT_EQ(shownId("field"), "tap_field");
    EXPECT_TRUE(G::tutorial->chain("field")->shownStep()->getTargetPosition()) << "the field is pointed at";
}

TEST_F(TutorialStepJourney, AFallbackThatSharesItsIdWithAnEarlierStepPointsAtItsOwnTarget) {
    start("grown");
    // The step "tap_field" serves twice, as the chain's first step and as the fallback of the
    // second. The hints hang on the step's id, so the second use must not be left with what the
    // first one cleared away.
    install(R"([{"id": "sowing", "steps": ["tap_field", "sow"]}])", R"([
        {"id": "tap_field", "type": ["initializers", "start", "productions", "sow_wheat"], "target": [], "locked": true,
         "hints": ["on_field"]},
        {"id": "sow", "type": ["honey_perform"], "target": ["productions", "sow_wheat"], "locked": true,
         "fallbacks": ["tap_field"]}
    ])",
            R"([{"id": "on_field", "type": "tap", "position": ["target", 0, 0]}])", R"({"sowing": 0})");
    // The hints are found on screen under their step's id. They count as seen only if the group is
    // there and visible, has at least one hint, and its first one is visible too.
    const auto hand = [] {
        const auto hints = screen::has("tap_field") ? screen::control("tap_field").as<TutorialHints>() : nullptr;
        return hints && hints->visible() && !hints->hints().empty() && hints->hints().front()->visible();
    };
    settle();
    ASSERT_TRUE(hand());
    tap(*G::tutorial->chain("sowing")->shownStep()->getTargetPosition());
    ASSERT_TRUE(isPanelOpen());
    // As a popup of missing requirements does.
    ui::IngameHud::destroyCurrent();
    settle();
    // The chain has not gone back to its first step: the count is still 1, so the hand that shows
    // belongs to the fallback.
    EXPECT_EQ(G::tutorial->chain("sowing")->doneCount(), 1U);
    EXPECT_TRUE(hand()) << "the hand points at the field once more";
}

TEST_F(TutorialStepJourney, AChainWithoutALockLeavesTheCameraOfAnotherLocked) {
    start("grown");
    // The free chain stands second and its step has no lock. Showing it must not overwrite the
    // lock that the first chain has put on the camera.
    install(R"([{"id": "holding", "steps": ["hold_gold"]}, {"id": "free", "steps": ["hold_premium"]}])", R"([
        {"id": "hold_gold", "type": ["hud_hold"], "target": "gold", "locked": true},
        {"id": "hold_premium", "type": ["hud_hold"], "target": "premium"}
    ])",
            "[]", R"({"holding": 0, "free": 0})");
    settle();
    ASSERT_EQ(shownId("free"), "hold_premium");
    EXPECT_TRUE(G::camera->isLocked()) << "the map cannot be dragged away under the locked step";
}

TEST_F(TutorialStepJourney, AnObjectStepCentresOnItsTargetAgainOnceItsPictureHasLoaded) {
    start("starter");
    closePopups();
    // No chain runs, and the only field stands in a picture that nothing in the village has shown yet.
    install("[]", "[]");
    const Ref<world::WorldObject> field = object("field");
    // Copied before the field is destroyed, since the new object is built from this record.
    const Value record = field->getData().clone();
    field->destroy();
    // The copy still has the destroyed field's id, so the new object gets a fresh one.
    record.set("uid", script::UId::newFree().getRaw());
    record.set("assets", json::decode(R"([{"id": "bakery", "animation": "idle", "properties": {}}])"));
    const Ref<world::WorldObject> unseen = world::WorldObject::createWorldObject(record);
    // If another object had already loaded this picture, its size would be known from the start
    // and nothing would be tried here.
    ASSERT_FALSE(unseen->view()->getClip()->clipData().isLoaded());
    // Worked out without the picture's size; it is compared below with the position after loading.
    const Point guessed = unseen->getIngameHudCameraPosition();
    // Asked once and by no chain, so that nothing but the step itself can centre the camera again.
    const Ref<quests::TutorialStep> step =
        quests::TutorialStepFactory::createStep(*G::tutorial->context(), json::decode(R"({"id": "tap_field",
        "type": ["initializers", "start", "productions", "sow_wheat"], "target": [], "locked": true})"));
    // Asking whether the step is possible also makes it find the object and move the camera there,
    // at this point by the guessed position.
    ASSERT_TRUE(step->isPossible());
    wait(3s);
    ASSERT_TRUE(unseen->view()->getClip()->clipData().isLoaded());
    const Point wanted = unseen->getIngameHudCameraPosition();
    // Guards the test itself: if both positions were nearly the same, the camera would pass
    // without having moved a second time.
    ASSERT_GT(std::abs(wanted.y - guessed.y) + std::abs(wanted.x - guessed.x), 10) << "the picture moves the centre";
    const Point centre = G::camera->getCenterPosition();
    EXPECT_NEAR(centre.x, wanted.x, 1);
    EXPECT_NEAR(centre.y, wanted.y, 1) << "the camera stays where the picture's unknown size put it";
    // No chain owns this step, so the test has to release its lock and listeners by hand.
    step->clean();
}

TEST_F(TutorialStepJourney, AnObjectStepThatNothingMeetsWaitsOnTheScreenOnlyWithoutFallbacks) {
    start("grown");
    // The village has no unicorn, so the step finds no object. Without a "fallbacks" entry it
    // stays on screen with its lock; with an empty list it is passed over like a step whose
    // fallbacks are all impossible.
    for (const auto& [fallbacks, shown] : {std::pair{"", true}, {R"(, "fallbacks": [])", false}}) {
        install(R"([{"id": "unicorn", "steps": ["tap_unicorn"]}])",
                text::format(R"([{{"id": "tap_unicorn", "type": ["object", "action", "destroy"],
                                   "target": ["category", "unicorn"], "locked": true{}}}])",
                             fallbacks),
                "[]", R"({"unicorn": 0})");
        settle();
        EXPECT_EQ(overlayShown(), shown) << fallbacks;
        EXPECT_EQ(G::camera->isLocked(), shown) << fallbacks;
    }
}

TEST_F(TutorialStepJourney, APopupOverAnOpenBookTakesTheBooksStepAwayUntilItGoes) {
    start("starter");
    closePopups();
    // The sample's warehouse chain is taken up with one step done, and the level is raised next so
    // that selling is allowed.
    install("[]", "[]", "[]", R"({"warehouse": 1})");
    runOnServer(R"([{"type": "action", "name": "property", "target": "game",
                     "args": [["level", 2], ["operator", ["level", "set"]]]}])");
    // Rose's first questline, and Jeff sent fishing for it: the news of his catch comes while the book is open.
    tap(screen::control("rose_fish"));
    awaitPopup(ui::PopupEnum::QUESTLINE_POPUP);
    closePopups();
    const Point hut = lookAt(object("jeffs_hut"));
    tap(hut);
    settle();
    // Starts the fishing by dropping its control on the hut. The point was taken before the panel
    // opened and is used for both the tap and the drop.
    drag(screen::control("go_fishing"), hut);
    tap(object("jeffs_hut"));
    settle();
    // A panel left open would get in the way of the warehouse tab.
    ASSERT_FALSE(isPanelOpen());
    openSale();
    // Two steps of the slider bring the amount to 2 before the sale, after which the chain asks
    // for the book to be closed.
    stepAmount(1);
    stepAmount(1);
    tap(screen::control("sell"));
    settle();
    ASSERT_EQ(shownId("warehouse"), "store_close");
    ASSERT_TRUE(screen::shows("Tap the tab again to close the book."));

    // The popup comes by itself when the fishing ends, at a moment the test does not set, so it
    // plays on until then.
    playUntil([] { return currentPopup() == ui::PopupEnum::QUESTLINE_POPUP; });
    awaitPopup(ui::PopupEnum::QUESTLINE_POPUP);
    // The chain still runs with the same step ahead, but neither step nor text may show while the
    // popup covers the tab.
    EXPECT_EQ(shownId("warehouse"), "") << "the tab that the step points at lies under the popup";
    EXPECT_FALSE(screen::shows("Tap the tab again to close the book."));
    // The popups' own close buttons, since the book's tab under them is one too, and the questline's completion.
    while (!currentPopup().empty()) {
        wait(3s);
        // Searches the front popup alone. If it has no close button, its collect text is tapped
        // instead, and the loop goes on until no popup is left.
        const Ref<gui::GUIContainer> closing = GUIElementFinder::find("close", *G::popwMgr->currentPopupContainer());
        tap(closing ? closing : screen::text(TextIds::COLLECT));
        settle();
    }
    ASSERT_TRUE(openBook());
    EXPECT_EQ(shownId("warehouse"), "store_close") << "the step comes back with the book";
    // The step was taken away and brought back, and must still be fulfilled by the tab, which ends
    // the chain.
    tapTab("warehouse");
    EXPECT_FALSE(G::tutorial->chain("warehouse"));
}

using TutorialScreens = ScreenJourney;
INSTANTIATE_SCREENS(TutorialScreens);

// The hold step has all six hints. The wait steps differ just in id and picture, so they can fill
// a summary without asking for anything on screen.
constexpr std::string_view kShownSteps = R"([
    {"id": "hold_gold", "type": ["hud_hold"], "target": "gold", "img": "resources/wheat", "text_id": 2307,
     "hints": ["plain", "side", "corner", "wide", "tap", "drag"]},
    {"id": "wait_one", "type": ["wait"], "target": ["drop"], "img": "resources/carrot", "text_id": 2307},
    {"id": "wait_two", "type": ["wait"], "target": ["drop"], "img": "resources/bread", "text_id": 2307},
    {"id": "wait_three", "type": ["wait"], "target": ["drop"], "img": "resources/wheat", "text_id": 2307},
    {"id": "wait_four", "type": ["wait"], "target": ["drop"], "img": "resources/carrot", "text_id": 2307}
])";
// A position is either the name of a place with an offset from it or a bare pair of numbers. The
// six rows use both forms and a different type each, so one picture shows them side by side.
constexpr std::string_view kShownHints = R"([
    {"id": "plain", "type": "hint", "position": ["center", 0, -300], "text_id": 2307},
    {"id": "side", "type": "hint_right", "position": ["gold", 0, 120], "text_id": 2308},
    {"id": "corner", "type": "hint_left_bottom", "position": [600, 1100], "text_id": 2307},
    {"id": "wide", "type": "hint_x_right_top", "position": [-300, 900], "text_id": 2307},
    {"id": "tap", "type": "tap", "position": ["gold", 0, 0]},
    {"id": "drag", "type": "drag_left", "position": ["center", 300, 200]}
])";

TEST_P(TutorialScreens, EachBlendShowsItsSummaryAndTheHints) {
    start("grown");
    // The side summaries hold three steps; the others as many as fit across the narrowest screen.
    for (const auto& [blend, steps] : {std::pair{"full", R"("wait_two", "hold_gold", "wait_one")"},
                                       {"top", R"("wait_two", "hold_gold", "wait_one", "wait_three", "wait_four")"},
                                       {"bottom", R"("wait_two", "hold_gold", "wait_one", "wait_three")"},
                                       {"left", R"("wait_two", "hold_gold", "wait_one")"},
                                       {"right", R"("wait_two", "hold_gold", "wait_one")"}}) {
        // The blend's name serves as the chain's id too, so each round has a chain of its own.
        const std::string chain =
            text::format(R"([{{"id": "{}", "steps": [{}], "blend": "{}", "text_id": 2308}}])", blend, steps, blend);
        // With a count of 1, "wait_two" is done, "hold_gold" is the current step with its hints,
        // and the rest lie ahead, so a summary shows all three states. For the first blend the
        // saved text is {"full": 1}.
        install(chain, kShownSteps, kShownHints, text::format(R"({{"{}": 1}})", blend));
        settle();
        ASSERT_EQ(G::layers->tutorialLayer->numChildren(), 1);
        screenshot(text::format("tutorial-{}", blend));
        // The chains here have three to five steps, so a count of 5 takes up the one just pictured
        // as finished before the next blend is installed.
        install("[]", "[]", "[]", text::format(R"({{"{}": 5}})", blend));
    }
}

TEST_P(TutorialScreens, TheLastPopupShowsItsRewardInTheBalloon) {
    start("grown");
    // The tutorial's last chain brings it up; only its look and its backdrop are tried here.
    G::popwMgr->addPopup("tutorialCompletePopup", Value::list({Value::list({"gold", 5}), Value::list({"wheat", 2})}));
    awaitPopup("tutorialCompletePopup");
    EXPECT_TRUE(screen::shows("x5"));
    EXPECT_FALSE(screen::shows("x2")) << "only the first pair";
    screenshot("tutorial-complete");
    // No chain runs a locked step here, so the backdrop hears the touch, unlike in the farewell
    // chain.
    tapBesidePopup();
    settle();
    EXPECT_EQ(currentPopup(), "") << "a touch on the backdrop closes it";
}

} // namespace
} // namespace zanderly::quests
