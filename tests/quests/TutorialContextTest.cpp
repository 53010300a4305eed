/*
 * Drives a tutorial context with touches, frames and popup events and counts the updates it fires.
 * The context hears events between registerListeners and unregisterListeners, and registering
 * itself fires an update, so the expected counts start at 1. State set by hand, such as a
 * completed chain, is kept without firing.
 */
#include "quests/tutorial/TutorialContext.h"
#include "shell/EventBus.h"
#include "shell/events/ScreenEvents.h"
#include "support/GuiTest.h"

namespace zanderly::quests {
namespace {

using shell::OpenedEvent;
using shell::OpeningEvent;

class TutorialContextTest : public GuiTest {
protected:
    TutorialContextTest() {
        recordScreens();
        // Hooked up before any test registers the listeners, so the update that registering fires
        // is counted too.
        context->updated.add(owner.get(), [this] { ++updates; });
    }

    const Ref<TutorialContext> context = make<TutorialContext>();
    int updates = 0;
};

TEST_F(TutorialContextTest, AMovingFingerIsFollowedWithoutAnUpdateAndATapEndsIt) {
    context->registerListeners();
    EXPECT_EQ(updates, 1) << "registering fires one";
    touchDown({10, 20});
    EXPECT_EQ(context->getCurrentTouchPosition(), (Point{10, 20}));
    touchMove({30, 40});
    // One update came from registering and one from the touch going down; the move changed the
    // position and added none.
    EXPECT_EQ(updates, 2);
    EXPECT_EQ(context->getCurrentTouchPosition(), (Point{30, 40}));
    touchUp({30, 40});
    EXPECT_EQ(context->getCurrentTouchPosition(), std::nullopt);
    EXPECT_EQ(updates, 3);
}

TEST_F(TutorialContextTest, TheFirstFrameAfterRegisteringFiresOneUpdateForTheControlsItDrew) {
    context->registerListeners();
    EXPECT_EQ(updates, 1);
    frame();
    EXPECT_EQ(updates, 2);
    frame();
    EXPECT_EQ(updates, 2) << "once";
    // Registering again brings the count to 3. The frame after it would add a fourth, but
    // unregistering comes first and cancels it.
    context->registerListeners();
    context->unregisterListeners();
    frame();
    EXPECT_EQ(updates, 3) << "nothing once unregistered";
}

TEST_F(TutorialContextTest, TheLatestRequestStandsFirstAndEachShowingTakesTheFrontName) {
    context->registerListeners();
    G::eventBus->dispatchEvent(OpeningEvent(OpeningEvent::TYPE_POPUP, "second"));
    G::eventBus->dispatchEvent(OpeningEvent(OpeningEvent::TYPE_POPUP, "third"));
    EXPECT_TRUE(context->isPopupQueued("second"));
    EXPECT_TRUE(context->isPopupQueued("third"));
    // The front name goes, whichever popup is shown.
    G::eventBus->dispatchEvent(OpenedEvent(OpenedEvent::TYPE_POPUP, "second"));
    // The queue was third, second. Showing second took third off the front, so second still counts
    // as queued although it is the popup on the screen.
    EXPECT_TRUE(context->isPopupQueued("second"));
    EXPECT_FALSE(context->isPopupQueued("third"));
    EXPECT_EQ(context->getOpenedPopupType(), "second");
}

TEST_F(TutorialContextTest, NothingIsHeardOrFiredWhileUnregisteredAndACompletedChainWaitsForTheNextUpdate) {
    context->registerListeners();
    context->unregisterListeners();
    G::eventBus->dispatchEvent(OpeningEvent(OpeningEvent::TYPE_HUD, "book"));
    touchDown({10, 20});
    context->setCompleted("first_chain");
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(context->getOpenedHud(), "");
    EXPECT_TRUE(context->isCompleted("first_chain"));
    context->notifyUpdated();
    EXPECT_EQ(updates, 2) << "a step's own update goes out regardless";
}

} // namespace
} // namespace zanderly::quests
