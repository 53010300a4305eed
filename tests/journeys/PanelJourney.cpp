/*
 * Follows the life of an object's panel in the grown village: what opens, closes or outlasts it,
 * and what it tells its listeners meanwhile. The tests touch objects through the shared fixture,
 * then compare the current panel with the events heard, the popups shown and the state of the
 * heroes. The last test needs no panel and only measures the size of a list of rewards.
 */
#include "journeys/PanelJourney.h"

#include "script/properties/Properties.h"
#include "shell/EventBus.h"
#include "shell/Screens.h"
#include "ui/ingame_hud/animal/ReleaseTooltipContent.h"
#include "ui/popups/PopupEnum.h"
#include "ui/popups/PopupManager.h"
#include "world/objects/WorldObjectManager.h"

#include <gmock/gmock.h>

namespace zanderly::sample {
namespace {

class PanelJourney : public PanelTouches<Journey> {
protected:
    // Starting here puts every test into the grown village before its body runs.
    PanelJourney() { start("grown"); }
};

TEST_F(PanelJourney, WithoutADescriptorThePanelClosesAtOnceAndSaysSo) {
    touch("windmill");
    ASSERT_TRUE(isPanelOpen());
    std::vector<std::string> heard;
    for (const std::string_view type : {"OE.ingame_hud", "OdE.ingame_hud", "CdE.ingame_hud"})
        G::eventBus->addEventListener(type, owner.get(), [&heard](const Event& event) {
            // Notes whether the panel is still the current one at the very moment of the event,
            // which could not be told afterwards.
            heard.push_back(text::format("{} {}", event.type(), isPanelOpen() ? "open" : "gone"));
        });
    ui::IngameHud::onDestroyed().add(
        owner.get(), [&heard] { heard.push_back(isPanelOpen() ? "destroyed open" : "destroyed gone"); });

    ui::IngameHud::createIngameHud(nullptr);
    // One call gives two closings, the windmill's panel and then the one without a descriptor. In
    // each the closing event comes while the panel is still current, and the destroyed signal only
    // after it is gone. No opening event is heard in between.
    EXPECT_THAT(heard,
                testing::ElementsAre("CdE.ingame_hud open", "destroyed gone", "CdE.ingame_hud open", "destroyed gone"));
    EXPECT_FALSE(isPanelOpen());
    // Anywhere on the map.
    tap({20, 300});
    EXPECT_EQ(heard.size(), 4U) << "the closed panel no longer listens";
}

TEST_F(PanelJourney, AGreyArrowIsPartOfThePanel) {
    touch("windmill");
    const Ref<gui::GUIContainer> next = screen::control("next");
    ASSERT_FALSE(next->mouseEnabled()) << "the windmill stands alone";
    // The tap goes to the arrow's place on the screen, since the arrow itself takes no touch. Were
    // it to fall through to the map, the panel would close.
    tap(next->getBounds()->center());
    wait(1s);
    EXPECT_TRUE(isPanelOpen());
}

TEST_F(PanelJourney, ALostBoutShowsTheLoserAndASecondHeroTakesOverUntilNoneIsFree) {
    const auto challenge = [this](std::string_view antagonist) {
        touch(antagonist);
        dragIn("challenge");
    };
    const auto health = [](std::string_view hero) { return object(hero)->properties->getValue("health").toNumber(); };
    // Kept before the fight, because the object can no longer be looked up by name once it is
    // beaten.
    const script::UId bison = object("bison")->getUId();
    challenge("bison");
    playUntil([&] { return health("jeff") <= 0; });
    wait(1s);
    EXPECT_TRUE(screen::shows("Showdown!")) << "the loser's empty hearts stay a moment";

    challenge("bison");
    // The bout is won when the manager no longer knows the id.
    playUntil([&] { return !G::objects->getObject(bison); });
    EXPECT_LE(health("mara"), 0) << "she gives as good as she gets";

    // Both heroes are spent by now, so the drag leads to the popup of missing requirements and not
    // to a fight.
    challenge("goat");
    awaitPopup("missingRequirementsPopup");
    EXPECT_FALSE(screen::shows("Nothing here is suitable"));
    EXPECT_TRUE(screen::shows("Busy")) << "the heroes are listed with what keeps them";
}

TEST_F(PanelJourney, APopupThatWaitedWhileThePanelOpenedClosesItAndOneAskedForWhileItIsOpenStandsOverIt) {
    // Rewards in the air hold the popups back; the player meanwhile taps a building. The lock stands for the rewards,
    // and the level's popup for whatever the game brings up.
    G::popwMgr->setLocked(true);
    // Asked for while the lock is on, so the popup is still waiting when the panel opens.
    G::screens->openPopup(ui::PopupEnum::LEVEL_UP_POPUP, 3);
    touch("windmill");
    ASSERT_TRUE(isPanelOpen());
    bool gone = false;
    ui::IngameHud::onDestroyed().add(owner.get(), [&gone] { gone = true; });

    G::popwMgr->setLocked(false);
    awaitPopup(ui::PopupEnum::LEVEL_UP_POPUP);
    EXPECT_FALSE(isPanelOpen()) << "the windmill's name and arrows stand under the popup's title";
    EXPECT_TRUE(gone) << "what waits for the panel to go is not told";
    closePopups();
    EXPECT_FALSE(isPanelOpen());

    // What the panel leads to, as a speed-up, comes while it is open, and the panel stays under it.
    touch("windmill");
    ASSERT_TRUE(isPanelOpen());
    G::screens->openPopup(ui::PopupEnum::LEVEL_UP_POPUP, 4);
    awaitPopup(ui::PopupEnum::LEVEL_UP_POPUP);
    EXPECT_TRUE(isPanelOpen()) << "a popup that the panel did not wait for closes it";
    G::screens->closePanel();
}

TEST_F(PanelJourney, TheRewardsOfAReleaseStandInRowsOfThree) {
    const auto sized = [](int count) {
        Value rewards = Value::list({});
        for (int entry = 0; entry < count; ++entry)
            rewards.push(Value::list({"gold", 10}));
        return make<ui::ReleaseTooltipContent>(rewards)->getSize();
    };
    // One row of 86 stands between the fixed 82 and 120, which makes 288. A fourth reward opens a
    // second row: 82 + 2 * 86 + 120 = 374.
    EXPECT_EQ(sized(3), 82 + 86 + 120);
    EXPECT_EQ(sized(4), 374);
}

} // namespace
} // namespace zanderly::sample
