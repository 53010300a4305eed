/*
 * Shows tooltips over a grown village and checks the texts they put on the screen and how they
 * answer a finger. `WithTooltips` starts that village and turns a content, or an action offered by
 * an object, into the list of texts then visible. The later tests change the game's data before
 * building a content, or move a finger while a tooltip is up.
 */
#include "base/Json.h"
#include "journeys/EconomyJourney.h"
#include "journeys/WidgetBoard.h"
#include "link/Content.h"
#include "shell/T.h"
#include "shell/TextIds.h"
#include "social/Identity.h"
#include "ui/widgets/alerts/Badge.h"
#include "ui/widgets/tooltip/Tooltip.h"
#include "ui/widgets/tooltip/TooltipActionContent.h"
#include "ui/widgets/tooltip/TooltipBadgeContent.h"
#include "ui/widgets/tooltip/TooltipTextContent.h"
#include "ui/widgets/tooltip/TooltipUserActionsContent.h"

namespace zanderly::ui {
namespace {

using testing::Contains;
using testing::IsSupersetOf;
using testing::Not;

constexpr Point kAnchor{500, 650};

template <class Base>
struct WithTooltips : Base {
    WithTooltips() { this->start("grown"); }

    /// Answers the texts on the screen.
    std::vector<std::string> show(ITooltipContent& content, bool touchable = false) {
        // Each call shows another tooltip at the same anchor, then lets eight frames pass before
        // the texts are read, so the answer covers the whole screen and not the tooltip alone.
        make<Tooltip>()->setContent(content).setTouchable(touchable).show(kAnchor);
        this->frame(8);
        return screen::texts();
    }

    std::vector<std::string> describe(std::string_view objectName, std::string_view id, bool locked = false) {
        return show(*make<TooltipActionContent>(*sample::offered(objectName, id), locked));
    }
};

using TooltipJourney = WithTooltips<Journey>;
using TooltipScreens = WithTooltips<ScreenJourney>;
INSTANTIATE_SCREENS(TooltipScreens);

TEST_P(TooltipScreens, EachKindOfActionSaysWhatItBrings) {
    EXPECT_THAT(describe("beehive", "light_smoker"), Contains("+3"));
    EXPECT_THAT(describe("beehive", "fill_jar"), Contains("+1"));
    EXPECT_THAT(describe("beehive", "feed_bees"), Contains("+25%"));
    screenshot("tooltip-equipment");
    EXPECT_THAT(describe("dry_patch", "water_patch"), IsSupersetOf({"12000/25", "6"}));
    screenshot("tooltip-user-action");
    // Locked, the action names the level instead of its reward.
    EXPECT_THAT(describe("bakery", "bake_cake", true), Not(Contains("+1")));
    EXPECT_TRUE(screen::shows("Level"));
    screenshot("tooltip-locked");
}

TEST_P(TooltipScreens, ABadgeNamesItsGoalAndAPlayerCanBeVisited) {
    const auto badge = make<Badge>();
    badge->setData(json::decode(R"({"value": 17, "rewards": [["premium", 4]]})"));
    EXPECT_THAT(show(*make<TooltipBadgeContent>(*badge)), Contains("x4"));
    EXPECT_TRUE(screen::shows("17"));
    screenshot("tooltip-badge");
    badge->dispose();

    EXPECT_THAT(show(*make<TooltipUserActionsContent>(G::identity->getId())),
                Contains(G::cnt->getLockit(TextIds::THATS_YOU)));
    // Made touchable for the button that is pressed below.
    show(*make<TooltipUserActionsContent>("somebody"), true);
    screenshot("tooltip-visit");

    const Point place = Tooltip::current()->position();
    const Point button = screen::pointOn(*screen::text(TextIds::VISIT));
    touchDown(button);
    touchMove(button + Point{2, 0});
    // Must stop the test if the tooltip is gone, since the next line reads through it.
    ASSERT_TRUE(Tooltip::current());
    EXPECT_EQ(Tooltip::current()->position(), place) << "it does not dodge the finger";
}

TEST_F(TooltipJourney, AModifiersBonusStandsBehindTheReward) {
    // The modifier adds the object's `luck` to the xp. With 10 xp from the arguments and a luck of
    // 5, the tooltip shows "10" and "(+5)" apart, not a sum of 15.
    putRow(T::MODIFIERS, R"({"id": "luck", "macros": ["water_patch"], "affects": ["dry_patch"], "max_value": 50,
        "actions": [{"type": "action", "name": "+", "target": "stack", "args": [["key", ["xp", "xp", "luck"]]]}]})");
    putRow(T::USER_ACTIONS, R"({"id": "water_patch", "tooltip_details": {"reward": "xp"}})");
    const auto water = sample::offered("dry_patch", "water_patch");
    // The arguments and the luck have to be set before the content is built from them.
    water->getDescriptor().getData().set("args", json::decode(R"([["xp", 10]])"));
    object("dry_patch")->properties->setValue("luck", 5);
    EXPECT_THAT(show(*make<TooltipActionContent>(*water, false)), IsSupersetOf({"10", "(+5)"}));
}

TEST_F(TooltipJourney, AFollowingTooltipGoesWhenTheFingerLeavesItsAreaOrLifts) {
    const auto follow = [](std::optional<Rect> area) {
        make<Tooltip>()->setContent(*make<TooltipTextContent>("Here")).showFollowing(area);
    };
    touchDown({400, 500});
    // The area reaches from 300 to 500 across, so x = 450 keeps the tooltip and moves it along,
    // while x = 550 ends it.
    follow(Rect{300, 400, 200, 200});
    touchMove({450, 520});
    EXPECT_EQ(Tooltip::current()->x(), 450);
    touchMove({550, 520});
    EXPECT_FALSE(Tooltip::current());

    // Without an area no place ends it, just the lifting of the finger, which is still down from
    // before.
    follow({});
    touchUp({550, 520});
    EXPECT_FALSE(Tooltip::current());
}

} // namespace
} // namespace zanderly::ui
