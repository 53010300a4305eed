/*
 * Opens hero tips, tooltips and the inactivity hint in a running game and checks their texts,
 * their callbacks and what they do to touches around them. `WithTips` starts the game for either
 * kind of journey and gives the tests callbacks that add a word to `heard`, so that the order of
 * events can be compared as a list. Tests on `TipScreens` also take screenshots, while those on
 * `TipJourney` follow behaviour alone. `heard` gathers words over a whole test, so a test that
 * checks it in stages empties it in between.
 */
#include "base/Json.h"
#include "gui/Elements.h"
#include "gui/text/GUITextField.h"
#include "journeys/WidgetBoard.h"
#include "link/Content.h"
#include "platform/image/Bitmap.h"
#include "script/initializers/Initializer.h"
#include "script/initializers/InitializerDescriptor.h"
#include "script/requirements/CostRequirement.h"
#include "shell/EventBus.h"
#include "shell/T.h"
#include "shell/TextIds.h"
#include "shell/TimeManager.h"
#include "support/Journey.h"
#include "support/Screen.h"
#include "ui/widgets/hints/InactivityHint.h"
#include "ui/widgets/tips/HeroTip.h"
#include "ui/widgets/tips/TipBrokenRewardChainContent.h"
#include "ui/widgets/tips/TipCollectionRewardsContent.h"
#include "ui/widgets/tips/TipDefaultContent.h"
#include "ui/widgets/tips/TipHeroRequestContent.h"
#include "ui/widgets/tips/TipNotifyContent.h"
#include "ui/widgets/tips/TipShowMeFallbackContent.h"
#include "ui/widgets/tooltip/Tooltip.h"
#include "ui/widgets/tooltip/TooltipActionContent.h"
#include "ui/widgets/tooltip/TooltipItemContents.h"
#include "ui/widgets/tooltip/TooltipShopContent.h"

namespace zanderly::ui {
namespace {

using testing::ElementsAre;

// The base class depends on the template parameter, so its members are found only through
// `this->`.
template <class Base>
struct WithTips : Base {
    WithTips() { this->start(); }

    // Runs five frames after showing, so that a test finds the tip on the screen when it returns.
    void say(const Ref<IHeroTipContent>& content) {
        make<HeroTip>("jeff")->setContent(*content).show();
        this->frame(5);
    }
    // The callback holds a plain `this`, so it must not run after the test object is gone.
    std::function<void()> note(const std::string& word) {
        return [this, word] { heard.push_back(word); };
    }
    void ask() {
        say(make<TipConfirmationContent>("Sell the fountain?", "It is the last one in the village.", note("yes"),
                                         note("no")));
    }

    std::vector<std::string> heard;
};

using TipJourney = WithTips<Journey>;
using TipScreens = WithTips<ScreenJourney>;
INSTANTIATE_SCREENS(TipScreens);

TEST_P(TipScreens, AConfirmationBlocksWhatIsBehindItAndCancelsHoweverItCloses) {
    const auto board = make<WidgetBoard>();
    board->add(gui::button("button_blue", 308, "Behind"), {0, 520})->tapped.addUnowned(note("behind"));
    ask();
    const Point world = G::layers->object->derivedPosition();
    // Aimed at the button behind the box. `heard` ends with a single "behind", from the same tap
    // repeated after the last box has closed, so this one must not get through.
    tap(board->onStage({0, 520}));
    drag(board->onStage({-600, 600}), board->onStage({0, 400}));
    EXPECT_EQ(G::layers->object->derivedPosition(), world);
    screenshot("tip-confirmation");

    tap(screen::text(TextIds::TIP_OK));
    EXPECT_FALSE(HeroTip::showsTip());
    ask();
    tap(screen::text(TextIds::CANCEL));
    ask();
    tap(screen::control("close"));
    tap(board->onStage({0, 520}));
    // Three boxes are asked and closed, and "no" comes three times: closing runs the cancel
    // callback even after "yes".
    EXPECT_THAT(heard, ElementsAre("yes", "no", "no", "no", "behind"));
}

/// How far, on average over that area of the stage, the colours of two pictures lie apart.
double differenceWithin(const platform::Bitmap& one, const platform::Bitmap& other, const Rect& area) {
    double sum = 0;
    int count = 0;
    for (int y = static_cast<int>(area.top()); y < static_cast<int>(area.bottom()); ++y) {
        for (int x = static_cast<int>(area.left()); x < static_cast<int>(area.right()); ++x, ++count) {
            const std::uint32_t a = one.pixel(x, y);
            const std::uint32_t b = other.pixel(x, y);
            // The three low bytes are compared; the top one is ignored.
            for (int shift : {0, 8, 16})
                sum += std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF));
        }
    }
    return count == 0 ? 0 : sum / count / 3;
}

TEST_P(TipScreens, TheHintToTapReadsOverTheTextOfAPageBeneath) {
    const auto board = make<WidgetBoard>();
    say(make<TipDefaultContent>("Come back every day", "Every day you play brings a new reward."));
    const auto words = screen::text(TextIds::TAP_TO_CONTINUE).as<gui::GUITextField>();
    ASSERT_TRUE(words);
    // The text's own size is multiplied by its derived scale, so that the rectangle is in the
    // stage's units like its corner.
    const Rect hint{words->derivedX(), words->derivedY(), words->getTextWidth() * words->derivedScaleX(),
                    words->getTextHeight() * words->derivedScaleY()};
    // Turns the hint's centre from the stage's coordinates into the board's: the board's position
    // is taken off, then its scale divided out. Below, taking off half of the label's 1400 by 60
    // centres the page's words on that point.
    const Point under = (hint.center() - board->position()) / board->scaleX();
    const auto page = board->add(gui::label("Every fifth day holds a bigger prize, and the last day the grand prize.",
                                            "book_text_36", {1400, 60}),
                                 under - Point{700, 30});
    page->setVAlign(gui::VAlign::Middle);
    frame(2);
    const platform::Bitmap over = picture();
    screenshot("tip-over-page");
    // The two pictures differ just in whether the page is visible, so what they differ by within
    // the hint comes from the page's words.
    page->setVisible(false);
    const platform::Bitmap bare = picture();
    EXPECT_LT(differenceWithin(over, bare, hint), 2) << "the page's words show through the hint";
}

TEST_P(TipScreens, TheSpecialContentsFitTheirBalloons) {
    const Value request = json::decode(R"({"requests": [["premium", 30]], "rewards": [["gold", 250]]})");
    // The request runs out after two seconds, and the wait of three below lets it close by itself.
    // Neither "accept" nor "cancel" may be heard for that: the next check of `heard` finds
    // "restore" alone.
    request.set("timeout", G::timeMgr->getCurrentTime() + 2);
    say(make<TipHeroRequestContent>(request, "Could you spare a few gems?", note("accept"), note("cancel")));
    EXPECT_TRUE(screen::shows("20/30"));
    screenshot("tip-request");
    wait(3s);
    EXPECT_FALSE(HeroTip::showsTip());

    // The 3 passed here appears as two missed days.
    say(make<TipBrokenRewardChainContent>(3, json::decode(R"([["premium", 4]])"), note("restore"), note("reset")));
    EXPECT_TRUE(screen::shows("Days missed: 2"));
    screenshot("tip-chain");
    tap(screen::text("Catch up"));
    EXPECT_THAT(heard, ElementsAre("restore"));

    // Tiers count from 0, so index 1 has the value 9, for which the tip asks 10 exchanges, and
    // index 2 is the last, with no next tier to name.
    putRow(T::PARAMETERS, R"({"id": "collections_tiers", "value": [{"value": 2}, {"value": 9}, {"value": 99}]})");
    putRow(T::COLLECTIONS, R"({"id": "odds", "name_text_id": 2006, "rewards": [[], [["gold", 50], ["xp", 5]],
        [["gold", 90], ["xp", 9], ["premium", 1], ["fountain", 1], ["gold", 1000]]]})");
    say(make<TipCollectionRewardsContent>(1, "odds"));
    EXPECT_TRUE(screen::shows("Exchanges needed: 10"));
    screenshot("tip-collection");
    say(make<TipCollectionRewardsContent>(2, "odds"));
    EXPECT_FALSE(screen::shows("Next tier"));
    screenshot("tip-collection-last");
    tap(screen::text(TextIds::TAP_TO_CONTINUE));
    EXPECT_FALSE(HeroTip::showsTip());
}

TEST_P(TipScreens, TooltipsDescribeItemsAndActions) {
    const auto look = [&](const Ref<ITooltipContent>& content, Point at, std::string_view name) {
        make<Tooltip>()->setContent(*content).show(at);
        frame(8);
        screenshot(name);
    };
    const Value fountain = G::cnt->getData(T::TEMPLATE, "fountain");
    look(make<TooltipShopContent>(json::decode(R"({"cost": [["gold", 120]]})"), fountain, "Fountain"), {200, 400},
         "tooltip-shop");
    EXPECT_THAT(screen::texts(), testing::IsSupersetOf({"Fountain", "3x3", "120", "5%"}));

    const Value gems =
        putRow(T::PROPERTIES, R"({"id": "premium", "description_text_id": 2188, "sell_price": [["gold", 9]]})");
    // The flag adds 175 to the height, which the fixed number pins down.
    EXPECT_EQ(make<TooltipResourceContent>(gems, true)->getSize() - make<TooltipResourceContent>(gems)->getSize(), 175);
    look(make<TooltipResourceContent>(gems, true), {500, 700}, "tooltip-resource");

    putRow(T::PRODUCTIONS, R"({"id": "mint", "reward": [["gold", 100], ["level", 1], ["xp", 5], ["premium", 1]]})");
    const auto descriptor = make<script::InitializerDescriptor>(T::PRODUCTIONS, "mint");
    descriptor->setTooltipDetails(Value::record({{"text_id", 1588}}));
    const auto price = make<script::CostRequirement>(json::decode(R"([["gold", 50], ["premium", 30]])"));
    const auto action = make<TooltipActionContent>(
        *make<script::Initializer>(nullptr, *descriptor, script::Requirements{price}), false);
    // Adds up to 450; the terms are written out so that a changed part of the layout can be told
    // from the sum.
    EXPECT_EQ(action->getSize(), 35 + 90 + 60 + 2 * 90 + 50 + 35);
    look(action, {500, 700}, "tooltip-action");
    EXPECT_THAT(screen::texts(), testing::IsSupersetOf({"500/50", "20/30", "+100", "+5", "+1"}));

    const auto tab = gui::label("Animals", "buttons_40", {480, 52});
    tab->setPosition({-530, -26});
    const auto small = make<Tooltip>();
    small->setStyleType(Tooltip::TOOLTIP_SMALL_STYLE).setContainer(*tab).setCloseCallback(note("closed"));
    small->setDimensions(513, Tooltip::HORIZONTAL_TOOLTIP_LEFT).show({700, 400});
    // Showing the small tooltip has replaced the one before and disposed its content with it.
    EXPECT_TRUE(action->disposed());
    frame(2);
    screenshot("tooltip-small");
    tapBeside(small);
    EXPECT_THAT(heard, ElementsAre("closed"));
}

// Closes a tip in three ways, by its button, by another tip and by a reload, while its callback
// opens the next one. In each case "second" must be heard exactly once, which shows that the
// follow-up was opened and properly closed.
TEST_F(TipJourney, ATipThatACallbackOpensIsNeitherOrphanedNorClosedByTheButton) {
    const auto followUp = [this] {
        make<HeroTip>("jeff")->setContent(*make<TipNotifyContent>("Second", "", note("second"))).show();
    };
    say(make<TipNotifyContent>("First", "", followUp));
    tap(screen::text(TextIds::TIP_OK));
    EXPECT_TRUE(HeroTip::showsTip() && screen::shows("Second"));
    HeroTip::closeCurrent();
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre("second"));

    say(make<TipNotifyContent>("First", "", followUp));
    say(make<TipDefaultContent>("Third", ""));
    // "Third" closes "First", whose callback opens "Second", and that has to go too: one tip is
    // left.
    EXPECT_EQ(screen::all<HeroTip>().size(), 1u);
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre("second"));

    say(make<TipNotifyContent>("First", "", followUp));
    reload();
    EXPECT_FALSE(HeroTip::showsTip());
    EXPECT_THAT(heard, ElementsAre("second"));
}

TEST_F(TipJourney, ATipThatIsNeverShownDoesNotBlockTheGame) {
    make<HeroTip>("jeff");
    frame();
    EXPECT_FALSE(HeroTip::showsTip());
}

TEST_F(TipJourney, ShowMeIsAskedForBeforeTheTipCloses) {
    G::eventBus->addUnownedListener(shell::ShowMeEvent::TYPE, note("show me"));
    G::eventBus->addUnownedListener("CdE.tip", note("closed"));
    say(make<TipShowMeFallbackContent>("Wood", "Fell a tree.", shell::ShowMeEvent(shell::ShowMeKind::INVALID, "wood")));
    tap(screen::text("SHOW ME"));
    EXPECT_THAT(heard, ElementsAre("show me", "closed"));
}

TEST_F(TipJourney, TheHandComesAfterAWhileWithoutTapsButDragsDoNotCount) {
    putRow(T::PARAMETERS, R"({"id": "quest_hint_lock", "value": null})");
    const auto first = make<WidgetBoard>();
    const auto second = make<WidgetBoard>();
    first->add(gui::asset("popup_big_blende"), {}, 55);
    bool allowed = false;
    InactivityHint::attach(*first, {}, [&] { return allowed; });
    InactivityHint::attach(*second, {});
    // The same hand serves every board: attaching the second took it there, and detaching gives it
    // back to the first.
    const Ref<vexlin::Node> hand = second->node().getChild(0);
    InactivityHint::detach(*second);
    EXPECT_TRUE(hand->isChildOf(first->node()));

    wait(21s);
    EXPECT_FALSE(hand->isVisible());
    allowed = true;
    wait(10s);
    // Falls between two waits of ten seconds. If a drag counted as a tap, the hand would have had
    // just the last ten to appear.
    drag({300, 300}, {500, 400});
    wait(10s);
    EXPECT_TRUE(hand->isVisible());

    InactivityHint::setVisibility(false);
    EXPECT_FALSE(hand->isVisible());
    InactivityHint::setVisibility(true);
    EXPECT_TRUE(hand->isVisible());
    tap(first);
    EXPECT_FALSE(hand->isVisible());
    reload();
    // `hand` keeps the node alive over the reload, so it can still be asked for its parent.
    EXPECT_FALSE(hand->parent());
}

} // namespace
} // namespace zanderly::ui
