#include "base/Json.h"
#include "economy/draws/RandomDrawItem.h"
#include "economy/draws/VisualDraw.h"
#include "gui/buttons/GUITrigger.h"
#include "link/Content.h"
#include "script/language/Stack.h"
#include "script/properties/PlayerProperties.h"
#include "support/Journey.h"
#include "ui/ingame_hud/IngameHud.h"
#include "ui/popups/PopupManager.h"
#include "ui/popups/PopupWindow.h"
#include "ui/popups/draw/SlotMachineParts.h"
#include "ui/popups/draw/SlotMachineView.h"
#include "vexlin/Device.h"
#include "vexlin/clips/ClipData.h"
#include "vexlin/clips/ClipDataManager.h"
#include "world/camera/Camera.h"

namespace zanderly {
namespace {

using namespace std::chrono_literals;

constexpr std::string_view kSlotMachine = ui::PopupEnum::SLOT_MACHINE_DRAW_POPUP;
constexpr platform::Millis kFrameAtFive = 200;
/// Beside the machine, on the backdrop alone.
constexpr Point kBackdropPoint{300, 30};

class SlotMachineJourney : public Journey {
protected:
    void SetUp() override {
        start("grown");
        G::property->setValue("premium", 10);
    }

    /// Has the fortune stall draw a prize, and waits for its reel to spin.
    void spinTheStall() {
        tap(object("fortune_stall"));
        wait(1s);
        // The tap that closed the last popup keeps the next one from reaching the map.
        if (!screen::has("spin_fortune")) {
            tap(object("fortune_stall"));
            wait(1s);
        }
        drag(screen::control("spin_fortune"), ui::IngameHud::getCurrentIngameHud()->position());
        awaitPopup(kSlotMachine);
        playUntil([] { return screen::has("stop_spin"); });
    }

    static Ref<ui::SlotMachineView> machine() { return screen::all<ui::SlotMachineView>().at(0); }

    /// Stops the reel, with frames at the given pace, and waits until it rests.
    void stopAndRest(platform::Millis frameMillis = 0) {
        tap(screen::control("stop_spin"));
        // The tap that closed the last popup keeps the next one from reaching anything.
        if (screen::findPointOn(*screen::control("stop_spin")))
            tap(screen::control("stop_spin"));
        for (int frames = 0; frames < 400 && !machine()->highlightedPrize(); ++frames) {
            clock.elapsed += frameMillis;
            frame();
        }
        settle();
    }

    /// The prize that came to rest: always the fourth on the reel, and the drawn one.
    void expectTheDrawnPrizeRests(const Ref<economy::RandomDrawItem>& drawn) {
        ASSERT_TRUE(machine()->highlightedPrize());
        EXPECT_EQ(machine()->highlightedIndex(), 3);
        EXPECT_EQ(machine()->highlightedPrize()->item(), drawn);
        EXPECT_TRUE(machine()->highlightedPrize()->isHighlighted());
        if (drawn) {
            EXPECT_TRUE(screen::shows(G::cnt->getLockit(drawn->getTitleTextId())));
        }
        EXPECT_TRUE(screen::has("accept"));
    }

    /// The redraw button, whose label begins with "Again".
    static Ref<gui::GUITrigger> redrawButton() {
        for (const Ref<gui::GUITrigger>& button : screen::all<gui::GUITrigger>())
            if (button->label() && button->label()->getText().starts_with("Again"))
                return button;
        return nullptr;
    }

    /// Whether a tap reaches the redraw button: it is greyed otherwise.
    static bool canTapRedraw() { return redrawButton() && screen::findPointOn(*redrawButton()).has_value(); }
};

TEST_F(SlotMachineJourney, TheDrawnPrizeRestsOnTheCentreLineAtAnyPace) {
    const struct {
        const char* pace;
        platform::Millis extra;
        bool stall;
    } cases[] = {{"30 a second", 0, false}, {"5 a second", kFrameAtFive - 33, false}, {"a stall", 0, true}};
    for (const auto& [pace, extra, stall] : cases) {
        SCOPED_TRACE(pace);
        spinTheStall();
        const auto popup = G::popwMgr->currentPopup();
        if (stall) {
            // The backdrop lets the village be panned behind the machine.
            const Point before = G::camera->getCenterPosition();
            drag(kBackdropPoint, kBackdropPoint + Point{160, 0});
            EXPECT_NEAR(G::camera->getCenterPosition().x, before.x - 160 / G::camera->currentZoom(), 1);
            EXPECT_EQ(G::popwMgr->currentPopup(), popup);
        }
        Ref<economy::RandomDrawItem> drawn =
            machine()->reel().getScrollableItemAt(3).as<ui::SlotMachinePrizeView>()->item();
        if (stall) {
            tap(screen::control("stop_spin"));
            frame();
            // The game was away for most of the slowing down.
            clock.elapsed += 4000;
            frame();
            settle();
        } else {
            stopAndRest(extra);
        }
        expectTheDrawnPrizeRests(drawn);
        tap(screen::control("accept"));
        settle();
        EXPECT_TRUE(popup->disposed());
        // The prize drops at the stall.
        wait(3s);
    }
    EXPECT_EQ(server().heard("macro_start").back()["redraws"], 0);
}

TEST_F(SlotMachineJourney, TheStreaksOfASpinStayBetweenTheMachinesBorders) {
    spinTheStall();
    // The borders stand 640 units above and below the machine's centre, each 44 units thick.
    constexpr double kWindowEdge = 640 - 22;
    const Rect streaks = G::device->clipDataMgr().getClipData("fx_moving_slots")->bounds();
    EXPECT_GE(streaks.top(), -kWindowEdge);
    EXPECT_LE(streaks.bottom(), kWindowEdge) << "over all the frames of their travel";
}

TEST_F(SlotMachineJourney, RedrawsArePaidGreyedFailedAndReported) {
    spinTheStall();
    stopAndRest();
    screenshot("slot-machine-resting");
    ASSERT_TRUE(canTapRedraw());
    tap(redrawButton());
    EXPECT_EQ(stock("premium"), 8);
    EXPECT_FALSE(screen::has("accept"));
    EXPECT_FALSE(machine()->highlightedPrize());
    playUntil([] { return screen::has("stop_spin"); });
    stopAndRest();
    expectTheDrawnPrizeRests(machine()->highlightedPrize()->item());

    // A redraw that cannot be paid asks for the gems, and the same draw comes back to be finished.
    const auto popup = G::popwMgr->currentPopup();
    const Ref<economy::RandomDrawItem> drawn = machine()->highlightedPrize()->item();
    G::property->setValue("premium", 1);
    ASSERT_TRUE(canTapRedraw());
    tap(redrawButton());
    // Gems cannot be skipped: the gem packs take the missing requirements' place.
    awaitPopup("premiumShopPopup");
    EXPECT_TRUE(popup->disposed());
    tap(screen::control("close"));
    awaitPopup(kSlotMachine);
    EXPECT_EQ(stock("premium"), 1);

    // Without the gems for another, the button is greyed and accepting is the only way on.
    playUntil([] { return screen::has("stop_spin"); });
    stopAndRest();
    expectTheDrawnPrizeRests(drawn);
    EXPECT_FALSE(canTapRedraw());
    tap(screen::control("accept"));
    settle();
    EXPECT_EQ(currentPopup(), "");
    EXPECT_EQ(server().heard("macro_start").back()["redraws"], 1);
}

TEST_F(SlotMachineJourney, ADrawWithoutAPrizeSpinsEmptyFramesAndOnlyCompletes) {
    putRow("random_resources", R"({"id": "locked_prize", "args": [["gold", 1]], "img": "resources/wood",
                                   "title_text_id": 0, "locks": [{"type": "player_has", "param": ["level", 99]}]})");
    const auto stack = make<script::Stack>();
    const auto draw = make<economy::VisualDraw>(json::decode(R"({"chance": 1, "item": "locked_prize"})"), *stack);
    ASSERT_FALSE(draw->getCurrentDraw());
    int completions = 0;
    draw->onComplete.add(owner.get(), [&](const Value&) { ++completions; });
    // As the stall's script opens it, whose prizes could all be locked.
    G::popwMgr->addPopup(kSlotMachine, draw);
    awaitPopup(kSlotMachine);
    playUntil([] { return screen::has("stop_spin"); });
    stopAndRest();
    ASSERT_TRUE(machine()->highlightedPrize());
    EXPECT_EQ(machine()->highlightedIndex(), 3);
    EXPECT_FALSE(machine()->highlightedPrize()->item());
    EXPECT_FALSE(screen::shows("You won"));
    EXPECT_FALSE(canTapRedraw());
    tap(screen::control("accept"));
    settle();
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(json::encode(stack->contentsRaw()), "[]");
}

} // namespace
} // namespace zanderly
