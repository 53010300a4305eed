/*
 * Creates tutorial steps from JSON rows through the factory and checks when they are possible,
 * when they are completed, and what they say about hints, saving and input locking. Popup events
 * and touches reach the context, whose listeners the fixture registers first, and the steps answer
 * from what it has noted. The timer step is the exception: it hears the event bus itself once it
 * is made current.
 */
#include "quests/tutorial/steps/TutorialStep.h"
#include "base/Json.h"
#include "quests/tutorial/TutorialContext.h"
#include "shell/EventBus.h"
#include "shell/events/ScreenEvents.h"
#include "shell/events/WorldEvents.h"
#include "support/GuiTest.h"

namespace zanderly::quests {
namespace {

using shell::ClosedEvent;
using shell::OpenedEvent;

/// The step kinds that answer from what the context knows alone: the popup on the screen and the touch.
class TutorialStepTest : public GuiTest {
protected:
    TutorialStepTest() {
        recordScreens();
        context->registerListeners();
    }

    Ref<TutorialStep> step(std::string_view row) {
        return TutorialStepFactory::createStep(*context, json::decode(row));
    }

    static void show(std::string_view popup) {
        G::eventBus->dispatchEvent(OpenedEvent(OpenedEvent::TYPE_POPUP, std::string(popup)));
    }

    static void closePopup() { G::eventBus->dispatchEvent(ClosedEvent(ClosedEvent::TYPE_POPUP, "")); }

    const Ref<TutorialContext> context = make<TutorialContext>();
};

TEST_F(TutorialStepTest, GoingFromOnePopupToAnotherIsPossibleInTheFirstAndDoneOnceTheSecondShows) {
    // The target names the popup to be opened first and the one it is opened from second, so the
    // step is possible while list shows and completed when detail does.
    const auto open = step(R"({"id": "on", "type": ["popup_open"], "target": ["detail", "list"]})");
    EXPECT_FALSE(open->isPossible());
    show("list");
    EXPECT_TRUE(open->isPossible());
    EXPECT_FALSE(open->isCompleted());
    show("detail");
    EXPECT_FALSE(open->isPossible());
    EXPECT_TRUE(open->isCompleted());
    closePopup();
    EXPECT_TRUE(open->isCompleted()) << "the flag stays";
}

TEST_F(TutorialStepTest, AnExplainingPopupIsDoneByTheFirstTouchWhileItIsOpen) {
    const auto overlay = step(R"({"id": "look", "type": ["popup_overlay"], "target": "levelUp"})");
    show("levelUp");
    EXPECT_TRUE(overlay->isPossible());
    EXPECT_FALSE(overlay->isCompleted());
    // The place of the touch does not matter to this kind, and lifting the finger afterwards does
    // not take the completion back.
    touchDown({400, 300});
    EXPECT_TRUE(overlay->isCompleted());
    touchUp({400, 300});
    EXPECT_TRUE(overlay->isCompleted());
}

TEST_F(TutorialStepTest, AWaitForAnythingButDropsNeverEnds) {
    EXPECT_TRUE(step(R"({"id": "drops", "type": ["wait"], "target": ["drop"]})")->isCompleted());
    EXPECT_FALSE(step(R"({"id": "rain", "type": ["wait"], "target": ["rain"]})")->isCompleted());
}

TEST_F(TutorialStepTest, EachPopupOfATapStepHasItsOwnHints) {
    // The first target may be a list of popups, and the hints then hold one list for each of them
    // in the same order. With second showing, index 1 gives on_second, and the container id is the
    // step's id followed by the popup's name, pick + second.
    const auto perform = step(R"({"id": "pick", "type": ["popup_perform"], "target": [["first", "second"], "accept"],
                                  "hints": [["on_first"], ["on_second"]]})");
    show("second");
    EXPECT_EQ(perform->getHintsContainerId(), "picksecond");
    EXPECT_EQ(json::encode(perform->getHintsIds()), R"(["on_second"])");
    // With a single popup name as target, the hints are one flat list and are returned as they
    // stand.
    const auto single = step(R"({"id": "ok", "type": ["popup_perform"], "target": ["second", "accept"],
                                 "hints": ["on_ok"]})");
    EXPECT_EQ(json::encode(single->getHintsIds()), R"(["on_ok"])");
}

TEST_F(TutorialStepTest, KindsSayWhetherTheyAreSavedAndLockAndAnOddCloseTargetIsRefused) {
    struct Case {
        std::string_view kind;
        bool saved;
        bool locks;
    };
    // Every row asks for the lock; the kinds that decide it themselves answer their own way.
    for (const auto& [kind, saved, locks] :
         {Case{"popup_open", true, false}, Case{"popup_input", false, true}, Case{"popup_overlay", true, false},
          Case{"popup_show", true, true}, Case{"wait", true, true}, Case{"give_reward", true, true},
          Case{"hud_hold", false, true}, Case{"honey_create", false, false}}) {
        // Doubled braces come out of the format as single ones, and the lone pair takes the kind.
        const auto made = step(text::format(R"({{"id": "a", "type": ["{}"], "target": [], "locked": true}})", kind));
        EXPECT_EQ(made->doSave(), saved) << kind;
        EXPECT_EQ(made->locksInput(), locks) << kind;
    }
    EXPECT_THROW(
        {
            try {
                // The target is refused while the step is being created, so a bad row never
                // becomes a step.
                step(R"({"id": "odd", "type": ["close"], "target": ["window"]})");
            } catch (const std::invalid_argument& error) {
                EXPECT_STREQ(error.what(), "Not supported close target");
                throw;
            }
        },
        std::invalid_argument);
}

TEST_F(TutorialStepTest, AKindThatIsNotKnownIsAStepOnAnObject) {
    const auto unknown = step(R"({"id": "dance", "type": ["dance"], "target": []})");
    EXPECT_TRUE(unknown->locksInput()) << "as every step on an object, though the row does not ask";
    EXPECT_TRUE(unknown->doSave());
}

TEST_F(TutorialStepTest, AWaitForATimerHearsOnlyItsOwnActionFromWhenItIsCurrent) {
    using shell::ScheduleEvent;
    const auto grow = step(R"({"id": "grow", "type": ["time_finish"], "target": ["productions", "sow_wheat"]})");
    int updates = 0;
    // Counting starts after the fixture has registered the context, so the update fired by
    // registering is not included and the count begins at 0.
    context->updated.add(owner.get(), [&] { ++updates; });
    grow->setCurrent();
    // The first event has the right type but another action, the second the right action but
    // another type. Neither may complete the step or fire an update.
    G::eventBus->dispatchEvent(ScheduleEvent(ScheduleEvent::TIMEDOUT, "productions", "sow_carrots"));
    G::eventBus->dispatchEvent(ScheduleEvent(ScheduleEvent::FINISHED, "productions", "sow_wheat"));
    EXPECT_FALSE(grow->isCompleted());
    EXPECT_EQ(updates, 0);
    G::eventBus->dispatchEvent(ScheduleEvent(ScheduleEvent::TIMEDOUT, "productions", "sow_wheat"));
    EXPECT_TRUE(grow->isCompleted()) << "also while its panel is closed";
    EXPECT_EQ(updates, 1) << "the context hears no schedules";
}

} // namespace
} // namespace zanderly::quests
