/*
 * Puts small popups of its own through the game's popup queue and checks the order in which they
 * are asked for, shown and closed. The fixture starts the game and its listeners write popup
 * events as lines such as "shown first" into one list. heard() hands that list out and empties it,
 * so a comparison covers just what happened since the last call. The tests ask for popups by name,
 * close them by tapping the backdrop or through the manager, and read failed requests from
 * takeProblems().
 */
#include "base/Json.h"
#include "gui/MobileUIScale.h"
#include "shell/EventBus.h"
#include "shell/NativeDialogManager.h"
#include "shell/events/ScreenEvents.h"
#include "support/Journey.h"
#include "ui/hud/SmallElements.h"
#include "ui/popups/PopupEntry.h"
#include "ui/popups/PopupManager.h"
#include "views/Layers.h"
#include "world/camera/Camera.h"
#include "world/objects/WorldObject.h"

namespace zanderly::ui {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// Closes only by its backdrop.
struct Plain : PopupWindow {
    // The arguments are ignored by the window itself. They are there so that requests under one
    // name can differ by a number or an owner, which is what the queue compares to find
    // duplicates.
    explicit Plain(std::optional<int> = {}, Ref<TestOwner> = {}) {}

    Ref<gui::GUIImage> getBlend() override { return backdrop("popup_big_blende", 60, vexlin::events::kTouchTap); }
};

/// Does something while it is being built.
struct Busy : Plain {
    // The deed runs inside constructed(), after Plain's own part, so it meets the manager while
    // this popup's opening is still under way. It may ask for other popups, remove its own window
    // or throw.
    explicit Busy(std::function<void(PopupWindow&)> deed) : whileBuilt(std::move(deed)) {}

    void constructed() override {
        Plain::constructed();
        whileBuilt(*this);
    }

    std::function<void(PopupWindow&)> whileBuilt;
};

// The tests never mention these constants again: they reach the classes by the quoted names. The
// template arguments list what a request may carry, so "first" takes a number and an owner, or
// neither.
const PopupEntry<Plain, std::optional<int>, Ref<TestOwner>> kFirst("first");
const PopupEntry<Plain> kSecond("second");
const PopupEntry<Busy, std::function<void(PopupWindow&)>> kBusy("busy");
/// Shows an object of the village.
struct About : Plain {
    explicit About(world::WorldObject&) {}
};
const PopupEntry<About, world::WorldObject&> kAbout("aboutObject");

class PopupQueueJourney : public Journey {
protected:
    static constexpr Point kBackdrop{200, 400};

    // The listeners are added after start(), so whatever the game announces while starting is not
    // in the list. They hang on `owner`, and "none" comes from the manager's own signal rather
    // than from the event bus.
    PopupQueueJourney() {
        start();
        record<shell::OpeningEvent>("asked ");
        record<shell::OpenedEvent>("shown ");
        record<shell::ClosedEvent>("closed ");
        popups().noMorePopups.add(owner.get(), [this] { events.emplace_back("none"); });
    }

    template <class Kind>
    void record(const std::string& word) {
        // `word` is captured by copy because the listener outlives this call, while the parameter
        // is just a reference to the caller's string.
        G::eventBus->addEventListener(Kind::TYPE_POPUP, owner.get(),
                                      [this, word](const Kind& event) { events.push_back(word + event.getTarget()); });
    }

    static PopupManager& popups() { return *G::popwMgr; }
    std::vector<std::string> heard() { return std::exchange(events, {}); }

    std::vector<std::string> events;
};

// "first" opens within addPopup itself, so "shown first" comes before "asked second". "open"
// follows later, once the popup has finished opening. The dialog waits until the queue has run
// empty.
TEST_F(PopupQueueJourney, PopupsOpenOneAfterTheOtherAndHoldBackWhatWaitsForThem) {
    G::eventBus->addEventListener(shell::PopupOpenedEvent::TYPE, owner.get(), [this] { events.emplace_back("open"); });
    popups().addPopup("first");
    popups().addPopup("second");
    G::dialogMgr->addDialog({.title = "Later", .message = "Later", .buttons = {"OK"}, .waitForPopups = true});
    // Read before a single frame has passed: the window already exists at a twentieth of its size,
    // and has grown to the interface's scale when awaitPopup returns.
    EXPECT_EQ(popups().currentPopup()->scaleX(), 0.05);
    awaitPopup("first");
    EXPECT_EQ(popups().currentPopup()->scaleX(), G::uiScale->scale());
    EXPECT_FALSE(G::layers->indicator->isVisible());
    EXPECT_THAT(heard(), ElementsAre("asked first", "shown first", "asked second", "open"));

    // The same drag is tried twice. It must leave the camera alone while "second" still waits, and
    // move it once the last popup is up.
    const Point center = G::camera->getCenterPosition();
    drag(kBackdrop, kBackdrop + Point{100, 0});
    EXPECT_EQ(G::camera->getCenterPosition(), center) << "another popup waits";
    tap(kBackdrop);
    awaitPopup("second");
    drag(kBackdrop, kBackdrop + Point{100, 0});
    EXPECT_NE(G::camera->getCenterPosition(), center);
    EXPECT_FALSE(device().showing);

    tap(kBackdrop);
    frame(2);
    EXPECT_THAT(heard(), ElementsAre("closed first", "shown second", "open", "closed second", "none"));
    EXPECT_TRUE(G::layers->indicator->isVisible());
    EXPECT_TRUE(device().showing);
}

TEST_F(PopupQueueJourney, APopupThatOpensByItselfLetsTheFingerOnTheHudFinishItsTap) {
    closePopups();
    const Point settings = screen::pointOn(*screen::all<HudSettings>().front());
    touchDown(settings);
    frame();
    // The finger is still down on the settings button, so this request has to wait. The popup that
    // the finished tap opens goes ahead of it, and "first" stays queued.
    popups().addPopup("first");
    frame(3);
    EXPECT_EQ(currentPopup(), "") << "it opens under the finger";
    touchUp(settings);
    settle();
    EXPECT_EQ(currentPopup(), shell::PopupEnum::SETTINGS_POPUP) << "the tap went to the popup";
    EXPECT_TRUE(popups().isPopupQueued("first"));
}

// Five requests leave three. The second names the same owner by reference instead of by Ref and
// counts as the first one again. The third has another owner and stays. The list [2] stands for
// the argument 2, so the fifth repeats the fourth.
TEST_F(PopupQueueJourney, WhileLockedRequestsWaitAndOnlyTrueDuplicatesAreDropped) {
    popups().setLocked(true);
    const auto other = make<TestOwner>();
    popups().addPopup("first", 1, owner);
    popups().addPopup("first", 1, *owner);
    popups().addPopup("first", 1, other);
    popups().addPopupWithList("first", json::decode("[2]"));
    popups().addPopup("first", 2);
    EXPECT_THAT(heard(), ElementsAre("asked first", "asked first", "asked first"));

    popups().setLocked(false);
    // Two more requests for "first" still wait, yet none is shown after this close, because the
    // layer is locked again. The reload then has to clear the window, the queue and the lock.
    popups().removePopupAndLockLayer();
    EXPECT_THAT(heard(), ElementsAre("shown first", "closed first"));
    popups().removeCurrentPopupAndShowNew("second");
    reload();
    EXPECT_FALSE(popups().showsWindow() || popups().isPopupQueued("first") || popups().getLocked());
}

TEST_F(PopupQueueJourney, APopupAboutAnObjectThatWentWhileItWaitedDoesNotOpen) {
    popups().setLocked(true);
    const Ref<world::WorldObject> scarecrow = object("scarecrow");
    popups().addPopup("aboutObject", *scarecrow);
    popups().addPopup("second");
    // The request still refers to the scarecrow when the object is destroyed. It must be dropped
    // silently: no "shown aboutObject" and no reported problem, and "second" moves up.
    scarecrow->destroy();
    heard();
    popups().setLocked(false);
    EXPECT_THAT(heard(), ElementsAre("shown second"));
    EXPECT_THAT(takeProblems(), ElementsAre());
}

TEST_F(PopupQueueJourney, ACoveredPopupGetsItsBackdropBackOrMayCloseItself) {
    // Leaves "second" on top of "first" and returns the covered "first". The window that was
    // replaced is removed once more on the way, which must not disturb the two that are now open.
    const auto cover = [this] {
        popups().addPopup("second");
        popups().addPopup("first");
        const Ref<PopupWindow> replaced = popups().currentPopup();
        popups().removeCurrentPopupAndShowNew("second");
        replaced->remove();
        awaitPopup("second");
        return screen::all<PopupWindow>().front();
    };
    cover();
    heard();
    // Plain closes only by a tap on its backdrop, so the second tap can close "first" only if the
    // backdrop came back to it when "second" went.
    tap(kBackdrop);
    tap(kBackdrop);
    EXPECT_THAT(heard(), ElementsAre("closed second", "closed first", "none"));

    const Ref<PopupWindow> covered = cover();
    heard();
    covered->remove();
    EXPECT_EQ(currentPopup(), "second");
    tap(kBackdrop);
    EXPECT_THAT(heard(), ElementsAre("closed first", "closed second", "none"));
}

TEST_F(PopupQueueJourney, WhatIsAskedDuringABuildFollowsItAndBadRequestsAreReported) {
    // The deed's request is held until the build is over: "busy" is still shown, then closed, and
    // "none" sounds before "first" is even asked for.
    popups().addPopup("busy", [](PopupWindow&) { popups().removeCurrentPopupAndShowNew("first"); });
    EXPECT_THAT(heard(), ElementsAre("asked busy", "shown busy", "closed busy", "none", "asked first", "shown first"));

    // An unknown name and an argument of the wrong type are both reported at the request itself.
    // Neither gets as far as an "asked" event.
    popups().addPopup("nothing");
    popups().addPopup("first", "not a number");
    EXPECT_THAT(takeProblems(), ElementsAre(HasSubstr("nothing"), HasSubstr("first")));
    EXPECT_THAT(heard(), ElementsAre());

    // "busy" waits behind the open "first". When its build throws, the error's text is reported
    // and the queue goes on to "second" instead of stopping.
    popups().addPopup("busy", [](PopupWindow&) { throw std::runtime_error("no such row"); });
    popups().addPopup("second");
    popups().removeCurrentPopup();
    EXPECT_EQ(currentPopup(), "second");
    EXPECT_THAT(takeProblems(), ElementsAre(HasSubstr("no such row")));

    popups().addPopup("busy", [](PopupWindow& self) { self.remove(); });
    heard();
    popups().removeCurrentPopup();
    wait(1s);
    EXPECT_THAT(heard(), ElementsAre("closed second", "shown busy", "closed busy", "none"));
}

} // namespace
} // namespace zanderly::ui
