/*
 * Tries single widgets on a board laid over a running game, once for each screen that the suite is
 * instantiated with. The fixture starts the game and puts up the board; a test adds its widgets in
 * board units and turns those into stage points with onStage() for touches and drags. Signals
 * write into local lists or counters, which are then compared with the exact sequence expected.
 * Rows that a widget looks up, such as locks and tiers, are put into the content before the widget
 * is made. The last test samples moving widgets frame by frame and compares them with their
 * curves.
 */
#include "economy/alerts/AlertUri.h"
#include "economy/alerts/AlertsManager.h"
#include "gui/Elements.h"
#include "journeys/WidgetBoard.h"
#include "link/Content.h"
#include "platform/tween/Ease.h"
#include "script/properties/PlayerProperties.h"
#include "shell/T.h"
#include "support/Journey.h"
#include "support/Screen.h"
#include "ui/widgets/alerts/AlertCounter.h"
#include "ui/widgets/alerts/Badge.h"
#include "ui/widgets/controls/Checkbox.h"
#include "ui/widgets/controls/DropList.h"
#include "ui/widgets/controls/LockUIComponent.h"
#include "ui/widgets/controls/RadioButtonGroup.h"
#include "ui/widgets/controls/Slider.h"
#include "ui/widgets/drag/DragContainer.h"
#include "ui/widgets/drag/DragShopBehaviour.h"
#include "ui/widgets/effects/UIAnimations.h"
#include "ui/widgets/hints/ProgressNotificationTip.h"
#include "ui/widgets/meters/ExtinctionMeter.h"
#include "ui/widgets/meters/ModifierAccordionDetails.h"
#include "ui/widgets/players/Avatar.h"
#include "ui/widgets/players/Name.h"
#include "ui/widgets/rewards/RewardView.h"
#include "ui/widgets/tooltip/Tooltip.h"
#include "views/effects/FloatingText.h"
#include "views/ranges/ModifierProgress.h"

namespace zanderly::ui {
namespace {

using testing::ElementsAre;

struct WidgetJourney : ScreenJourney {
    // The game has to run before the board is made, because the board takes its scale and its
    // layer from G. The paper goes in first, as a ground for the widgets added later.
    WidgetJourney() {
        start();
        board = make<WidgetBoard>();
        board->add(gui::asset("window_paper_fill"), {-1400, -800}, 44);
    }
    // A derived destructor runs before that of its base, so the board is taken down before
    // ScreenJourney is.
    ~WidgetJourney() override { board->dispose(); }

    Ref<WidgetBoard> board;
};
INSTANTIATE_SCREENS(WidgetJourney);

TEST_P(WidgetJourney, ControlsGiveTheirValues) {
    std::vector<Value> heard;
    // One generic listener serves all the controls: numbers, a flag and texts end up as Values in
    // the same list, in the order in which they were sent.
    const auto hear = [&](const auto& value) { heard.emplace_back(value); };

    const auto slider = board->add(make<Slider>(), {0, -480});
    slider->onChanged.addUnowned(hear);
    // The listener is already attached at this point, so a value announced during the setup is
    // heard too.
    slider->setup(1, 1, 5, 1);
    board->add(make<Slider>(false), {0, -320})->disable();
    const auto box = board->add(
        make<Checkbox>()->setStyle("gui_checkbox_white").setThick("gui_icon_flat_ok", 0.7, 0.7).create(), {-640, -120});
    box->onChanged.addUnowned(hear);
    const auto group = board->add(make<RadioButtonGroup>());
    for (const double x : {-400, -240}) {
        const auto off = board->add(gui::asset("trigger_sqr_green"), {x, -120});
        group->addButtonToGroup(x < -300 ? "left" : "right", *board->add(gui::asset("gui_icon_flat_ok"), {x, -120}),
                                *off);
    }
    group->selected.addUnowned(hear);
    // No button is chosen in advance, so the value is null until the first tap.
    EXPECT_TRUE(group->getValue().isNull());
    const auto list = board->add(make<DropList>(420), {400, -120});
    list->initialize({0, 128}, 4);
    // The ids go in with a capital letter, yet "deutsch" is chosen below and "magyar" is reported:
    // the list deals in lower case ids.
    for (const std::string name : {"English", "Deutsch", "Dansk", "Suomi", "Norsk", "Polski", "Magyar"})
        list->addItem(*make<LanguageDropListItem>(Value::record({{"id", name}, {"name", name}})));
    list->create("deutsch").onChosen.addUnowned(hear);
    wait(1s);

    // A step is 270 units of the track.
    drag(board->onStage({-540, -480}), board->onStage({-110, -480}), 1);
    // Only two of these three taps are heard. The drag of 430 units is about 1.6 steps and rounds
    // to 2, from 1 to 3; the taps then give 4 and 5, and the last one meets the upper limit in
    // silence. The tap at the other end goes back to 4.
    for (int times = 0; times < 3; ++times)
        tap(board->onStage({636, -480}));
    tap(board->onStage({-639, -480}));
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre(1, 3, 4, 5, 4));
    EXPECT_TRUE(screen::shows("x4"));

    tap(box);
    // The second tap on -240 hits the button already chosen and must not be announced again, hence
    // a single "right". std::exchange empties the list each time, so every stage is compared on
    // its own.
    for (const double x : {-400, -240, -240})
        tap(board->onStage({x, -72}));
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre(true, "left", "right"));

    tap(screen::text("Deutsch"));
    screenshot("widgets-controls");
    // A tap beside the open list closes it without a choice; the next tap on the current entry
    // opens it again.
    tap(board->onStage({-400, 500}));
    EXPECT_FALSE(screen::shows("English"));
    tap(screen::text("Deutsch"));
    // Pulls the list upwards to bring its last entry into view. The wait lets it come to rest, so
    // that the tap lands on the entry and not on one gliding past.
    drag(board->onStage({400, 260}), board->onStage({400, -160}));
    wait(2s);
    tap(screen::text("Magyar"));
    EXPECT_THAT(heard, ElementsAre("magyar"));
    EXPECT_EQ(list->currentSelection(), "magyar");
    EXPECT_FALSE(screen::shows("Polski"));
}

TEST_P(WidgetJourney, AHeldRewardShowsItsTooltipClearOfTheFingerAndTheEdges) {
    const Rect stage{0, 0, 1.0 * platform::stage().width(), 1.0 * platform::stage().height()};
    const double right = G::uiScale->effectiveWidth() / 2 - 80;
    // Three points near corners, where a tooltip could run off the stage, and one near the middle.
    // Only the last has x == 0, which also picks the fountain in place of gold.
    for (const Point at : {Point{-right, -690}, Point{right, -690}, Point{right, 690}, Point{0, 100}}) {
        const auto reward = make<RewardView>(Value::list({at.x == 0 ? "fountain" : "gold", 25}));
        reward->setSize(100).setBackground("honey_menu_container_sqr_bevel").setText("describe_36").allowInfo();
        board->add(reward->create(), at);
        wait(500ms);

        const Point finger = board->onStage(at);
        touchDown(finger);
        frame(5);
        ASSERT_TRUE(Tooltip::current()) << at;
        // One unit of slack on each side allows for rounding at the stage's edge.
        EXPECT_TRUE(stage.inflated(1, 1).contains(Tooltip::current()->footprint())) << at;
        EXPECT_FALSE(Tooltip::current()->footprint().contains(finger)) << at;
        if (at.x == 0) {
            EXPECT_TRUE(screen::shows("3x3"));
            screenshot("widgets-reward-tooltip");
        }
        touchUp(finger);
        // No frame is played after the finger lifts, so the tooltip has to go during touchUp()
        // itself.
        EXPECT_FALSE(Tooltip::current());
    }
}

TEST_P(WidgetJourney, ALockedControlExplainsItsLockUntilThatOpens) {
    putRow(T::LOCKS, R"({"id": "rich", "unlock_requirements": [{"type": "player_has", "param": ["gold", 900]}]})");
    const auto buy = board->add(gui::button("button_green", 308, "Buy"));
    const auto lock = board->add(make<LockUIComponent>("rich"), {150, -40});
    lock->setTarget(*buy);
    lock->setTooltip({-310, -20, 320, 120}, board->node());
    int taps = 0;
    buy->tapped.addUnowned([&] { ++taps; });
    wait(500ms);

    touchDown(board->onStage({}));
    frame(5);
    EXPECT_TRUE(screen::shows("Locked!"));
    screenshot("widgets-lock");
    touchUp(board->onStage({}));
    EXPECT_FALSE(Tooltip::current());
    // The lock takes the touch, so the button below it counts nothing while it is shut.
    EXPECT_EQ(taps, 0);

    // Locked before and open after, so the starting gold lies from 500 to 899. If the start
    // village's gold leaves that range, this amount has to change with it.
    G::property->add("gold", 400);
    frame();
    EXPECT_FALSE(lock->visible());
    tap(board->onStage({}));
    EXPECT_EQ(taps, 1);
}

TEST_P(WidgetJourney, AnAlertCounterRisesAndClears) {
    const auto badge = make<Badge>();
    badge->setStyle("trigger_rnd_yellow_big")
        .setMarkerProperties({60, -60})
        .setUri(make<economy::AlertUri>()->add("pets/cat"));
    board->add(badge->create())->onTouchTapSignal.addUnowned([](Badge& tapped) { tapped.unregister(); });
    const auto counter =
        board->add(make<AlertCounter>()->setUri(make<economy::AlertUri>()->add("pets")).create(), {200, 0});
    EXPECT_FALSE(counter->visible());

    // The counter listens to "pets" and adds up what lies below it: 3 for the dog and 1 for the
    // cat, which comes without a count, make the 4 expected later. The badge listens to the cat
    // alone and stays unready here.
    G::alertsMgr->registerAlert({"pets", "dog"}, {}, Value::record({{"count", 3}}));
    EXPECT_FALSE(badge->isReady());
    G::alertsMgr->registerAlert({"pets", "cat"});
    wait(500ms);
    EXPECT_TRUE(badge->isReady());
    // Half a second in, the waiting badge is in the shrinking part of its animation. The tap below
    // unregisters it and has to put the scale back to 1.
    EXPECT_LT(badge->scaleX(), 1);
    EXPECT_THAT(screen::texts(), testing::Contains("4"));
    screenshot("widgets-alerts");

    tap(badge);
    EXPECT_FALSE(badge->isReady());
    EXPECT_EQ(badge->scaleX(), 1);
    EXPECT_THAT(screen::texts(), testing::Contains("3"));

    const auto seen = board->add(make<AlertActiveReceiver>());
    seen->setUri(make<economy::AlertUri>()->add("pets/dog"));
    // Setting the URI is enough for this receiver to use up the dog's alert. With the cat gone
    // too, nothing is left to count and the counter hides.
    EXPECT_FALSE(seen->isReady());
    EXPECT_FALSE(counter->visible());
}

TEST_P(WidgetJourney, APictureIsDraggedOutOfAList) {
    // A null value names no lock, so the picture can be dragged.
    const auto lock = board->add(make<LockUIComponent>(Value()));
    const auto item = board->add(make<DragContainer>(*make<DragShopBehaviour>(*lock, true)), {-700, 0});
    const auto picture = gui::icon("resources/icon_currency_premium");
    item->setDraggable(picture->node()).registerOn(board->node());
    // The rectangle begins at the middle of the stage. The first drag ends at x = -690 and stays
    // outside, so only "released" is heard; the second ends at x = 100, inside it, and activates
    // as well.
    item->setActivationRect({platform::stage().width() / 2.0, 0, 2000, 2000});
    std::vector<std::string> heard;
    item->activated.addUnowned([&] { heard.emplace_back("activated"); });
    item->released.addUnowned([&] { heard.emplace_back("released"); });
    wait(500ms);

    drag(board->onStage({-700, 0}), board->onStage({-690, 400}));
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre("released"));

    touchDown(board->onStage({-700, 0}));
    touchMove(board->onStage({-300, 0}));
    frame();
    // While it is dragged the picture leaves its item for the tutorial layer and keeps to the
    // finger within one unit.
    EXPECT_TRUE(picture->node().isChildOf(*G::layers->tutorialLayer));
    EXPECT_NEAR(picture->derivedX(), board->onStage({-300, 0}).x, 1);
    touchMove(board->onStage({100, 300}));
    touchUp(board->onStage({100, 300}));
    EXPECT_THAT(heard, ElementsAre("activated", "released"));
    // Letting go must undo all of it: parent, position and scale are those from before the drag.
    EXPECT_TRUE(picture->node().isChildOf(item->node()));
    EXPECT_EQ(picture->position(), Point{});
    EXPECT_EQ(picture->scaleX(), 1);
}

TEST_P(WidgetJourney, NamesAreDrawnLetterForLetterInAnyScript) {
    // The first name looks like text markup and ends in a backslash and an n, not in a line break.
    // It has to appear as typed, as do the Arabic and Greek names.
    const std::vector<std::string> names{"Ann %r{gold}\\n", "ليلى", "Ελένη"};
    int taps = 0;
    double x = -900;
    for (const std::string& name : names) {
        // Places the names at -450, 0 and 450, so the tap on the board's origin reaches the second
        // avatar alone.
        x += 450;
        const auto avatar = make<SelectableAvatar>([&](SelectableAvatar&) { ++taps; });
        board->add(avatar->setStyle("gui_polaroid_front_small").setUrl("popups/portrait_sqr_jeff").create(), {x, 0});
        const auto view =
            board->add(make<Name>()->setTextStyle("describe_36", 400, 60).setName(name).create(), {x, 150});
        EXPECT_EQ(view->textField()->getText(), name);
    }
    wait(500ms);
    tap(board->onStage({}));
    EXPECT_TRUE(screen::all<SelectableAvatar>().at(1)->isSelected());
    EXPECT_EQ(taps, 1);
    screenshot("widgets-players");
}

TEST_P(WidgetJourney, MetersShowTheirAmounts) {
    const Value charm = G::cnt->getData(T::MODIFIERS, "charm");
    const auto accordion = board->add(make<Accordion>(125), {-450, -350});
    std::vector<Ref<views::ModifierProgress>> gauges;
    for (const double value : {12, 30, 5}) {
        gauges.push_back(make<views::ModifierProgress>(charm));
        gauges.back()->setValue(value);
        accordion->addAccordionChild(*gauges.back(), *make<ModifierAccordionDetails>(charm, value));
    }
    accordion->create();
    wait(1s);
    const auto places = [&] {
        return std::vector{accordion->getChildAt(0)->x(), accordion->getChildAt(1)->x(), accordion->getChildAt(2)->x()};
    };
    // A closed entry takes 125 units and the open one 428. With the first open the others stand at
    // -338 + 428 = 90 and 90 + 125 = 215. Once the second is tapped, it moves to -338 + 125 = -213
    // and the third is back at 215.
    EXPECT_THAT(places(), ElementsAre(-338, 90, 215));
    tap(gauges[1]);
    gauges[2]->setTempValue(15);

    putRow(T::ANIMAL_DETAILS, R"({"id": "dodo", "extinction_resource": "premium"})");
    putRow(T::PARAMETERS, R"({"id": "extinction_tiers", "value": [
        {"value": 25, "style": "extinction_bar_red", "text_style": "buttons_30_red", "name_text_id": 1263},
        {"value": 40, "style": "extinction_bar_yellow", "text_style": "buttons_30", "name_text_id": 1263},
        {"value": 60, "style": "extinction_bar_green", "text_style": "buttons_40", "name_text_id": 1263}]})");
    const auto meter = board->add(make<ExtinctionMeter>("dodo"), {500, -500});
    meter->numbers().show(meter->node(), {-183, 40});
    meter->updateBy(30.7);
    // updateBy() leaves the figures alone at first: 20 still counts towards the tier of 25. After
    // update() the sum of 20 + 30.7 is shown without its fraction and lies beyond 40, so it reads
    // "50/60".
    EXPECT_EQ(meter->numbers().textField()->getText(), "20/25");
    meter->numbers().update();
    meter->details().show(board->node(), {500, -170, 460, 340});

    board->add(gui::asset("popup_big_blende"), {0, 450}, 20);
    board->add(UIAnimations::getSpinningBeamsAnimation(0.8), {300, 450});
    board->add(UIAnimations::getLevelUpStarParticles(), {300, 450});
    const auto banner = board->add(make<ProgressNotificationTip>(ProgressNotificationTip::NORMAL), {-640, 450});
    banner->setTargets(banner->position());
    banner->show();
    wait(2s);
    EXPECT_THAT(places(), ElementsAre(-338, -213, 215));
    EXPECT_THAT(screen::texts(), testing::IsSupersetOf({"30%", "25/25 %", "15%", "50/60"}));
    screenshot("widgets-meters");
    // Together with the 2 seconds above this makes 3.2 since show(), by which time the banner has
    // gone without being told to.
    wait(1200ms);
    EXPECT_FALSE(banner->visible());
}

/// A value that a widget moves from one end to another along a curve, some seconds after it is set going.
struct Eased {
    std::string what;
    std::function<double()> value;
    double from;
    double to;
    // Counted from the moment the test notes its starting time, not from the end of an earlier
    // move.
    double delay;
    double seconds;
    platform::Ease curve;
};

TEST_P(WidgetJourney, EachMoveFollowsTheCurveThatItsLookAsksFor) {
    using platform::Ease;
    using Direction = views::FloatingText::Direction;
    frame();
    const platform::Millis began = clock.elapsed;

    const auto badge = make<Badge>();
    badge->setStyle("trigger_rnd_yellow_big").setUri(make<economy::AlertUri>()->add("pets/cat"));
    board->add(badge->create(), {-600, -300});
    G::alertsMgr->registerAlert({"pets", "cat"});
    const auto banner = board->add(make<ProgressNotificationTip>(ProgressNotificationTip::NORMAL), {-640, 450});
    banner->setTargets(banner->position());
    // Taken before show(), which starts the banner 100 units to the right and brings it back to
    // this place.
    const double bannerX = banner->x();
    banner->show();
    const auto beams =
        board->add(UIAnimations::getSpinningBeamsAnimation(0.8), {300, 450})->getChildAt(0).as<gui::GUIImage>();
    std::vector<Ref<views::FloatingText>> texts;
    for (const Direction direction : {Direction::FLOAT_UP, Direction::FLOAT_DOWN}) {
        texts.push_back(make<views::FloatingText>("-12"));
        texts.back()->setStyle("numbers_50").setLayer(board->node()).setPosition({0, 0}).setFloatDirection(direction);
        texts.back()->setAnimationTimes(2, 0.5).show();
    }

    // Each row gives its ends in the order of travel, so falling values are allowed. The badge
    // fills two rows, as its second second follows another curve than its first.
    const std::vector<Eased> table{
        {"a badge shrinks", [&] { return badge->scaleX(); }, 1, 0.7, 0, 1, Ease::quadOut()},
        {"and bounces back", [&] { return badge->scaleX(); }, 0.7, 1.1, 1, 1, Ease::bounceOut()},
        {"a banner bounces in", [&] { return banner->x(); }, bannerX + 100, bannerX, 0.2, 1, Ease::bounceOut()},
        {"beams turn evenly", [&] { return beams->rotation(); }, 0, 360, 0, 10, Ease::linear()},
        {"a rising text slows", [&] { return texts[0]->y(); }, 0, -72, 0, 2, Ease::quadOut()},
        {"a sinking text keeps its pace", [&] { return texts[1]->y(); }, -72, 0, 0, 2, Ease::linear()},
    };
    std::vector<std::vector<std::pair<double, double>>> seen(table.size());
    // Ten seconds cover the longest row, one turn of the beams; the shorter moves finish within
    // the same run.
    while (clock.elapsed - began < 10'000) {
        frame();
        const double seconds = static_cast<double>(clock.elapsed - began) / 1000;
        // Samples outside a move's own span are dropped. At 1.5 seconds the badge's first row is
        // over, while its second gets a share of (1.5 - 1) / 1 = 0.5.
        for (std::size_t row = 0; row < table.size(); ++row)
            if (const double share = (seconds - table[row].delay) / table[row].seconds; share > 0 && share < 1)
                seen[row].emplace_back(share, table[row].value());
    }

    // The moves began between two frames, so the curve may lie up to a frame later than the clock says.
    for (std::size_t row = 0; row < table.size(); ++row) {
        const Eased& move = table[row];
        // Turns each sample into the part of the way covered and compares it with the curve: a
        // badge at 0.85 has gone (0.85 - 1) / (0.7 - 1) = 0.5. The lateness is in seconds and is
        // divided by the duration to become a share; the clamp keeps early samples from falling
        // below 0.
        const auto fits = [&](double lateBy) {
            return std::ranges::all_of(seen[row], [&](const std::pair<double, double>& sample) {
                const double share = std::clamp(sample.first - lateBy / move.seconds, 0.0, 1.0);
                return std::abs((sample.second - move.from) / (move.to - move.from) - move.curve(share)) < 0.02;
            });
        };
        bool anyFits = false;
        // Tries delays of up to 0.04 seconds in steps of a millisecond. One delay has to suit all
        // samples of a row, so a wrong curve cannot pass by shifting each sample separately.
        for (double lateBy = 0; lateBy <= 0.04 && !anyFits; lateBy += 0.001)
            anyFits = fits(lateBy);
        // all_of is true for an empty list, so without this a move that was never sampled would
        // count as fitting.
        EXPECT_GE(seen[row].size(), 5U) << move.what;
        EXPECT_TRUE(anyFits) << move.what;
    }
}

} // namespace
} // namespace zanderly::ui
