/*
 * Plays the hero's walks, jobs, banters and bouts against a running game, and checks them by
 * stock, stored properties, schedules and what the screen shows. Small helpers look objects up by
 * template id and start an action either through its initializer or through a script; the touch
 * journeys at the end go through the panel's buttons instead. State passes through restarts, some
 * with a span of time away, so objects are looked up again afterwards. Several expectations rest
 * on durations that add up across waits and restarts.
 */
#include "base/Json.h"
#include "behaviours/heroes/ControllerBout.h"
#include "behaviours/heroes/ControllerHero.h"
#include "behaviours/heroes/ControllerHeroHut.h"
#include "link/Content.h"
#include "script/initializers/Initializer.h"
#include "script/interfaces/IInterfaceDescriptor.h"
#include "script/language/ReusableContext.h"
#include "script/properties/PlayerProperties.h"
#include "script/schedules/MacroManager.h"
#include "script/schedules/Schedule.h"
#include "script/schedules/ScheduledTimeout.h"
#include "script/targets/TargetObject.h"
#include "script/uris/Listener.h"
#include "shell/ConcurrentRandom.h"
#include "support/Journey.h"
#include "ui/ingame_hud/IngameHud.h"
#include "ui/ingame_hud/buttons/InitializerButton.h"
#include "vexlin/Device.h"
#include "vexlin/scene/Node.h"
#include "world/camera/Camera.h"
#include "world/objects/IPositioning.h"
#include "world/objects/WorldObject.h"
#include "world/objects/WorldObjectManager.h"
#include "world/tiles/Tile.h"
#include "world/tiles/TransformationUtil.h"

namespace zanderly {
namespace {

using behaviours::ControllerBout;
using behaviours::ControllerHero;
using namespace world::TransformationUtil;

// Looks the hero up at every call, so that it can be used on either side of a restart without
// holding on to an object from before.
Ref<ControllerHero> jeff() {
    return Journey::object("jeff")->controller<ControllerHero>();
}

double stat(std::string_view templateId, std::string_view property) {
    return Journey::object(templateId)->properties->getValue(property).toNumber();
}

// Busy means that the macro manager has a schedule aimed at him, whether for a job, a bout or a
// rest.
bool isJeffBusy() {
    return static_cast<bool>(G::macros->getScheduleForTarget(Journey::object("jeff")->getUId()));
}

// Starts an action without touching the panel. An id that the target does not offer matches
// nothing and passes silently, so a misspelt one shows up only in later expectations.
void perform(std::string_view templateId, std::string_view action) {
    const auto target = Journey::object(templateId);
    for (const auto& initializer : target->getInterfaceDescriptor()->getAllInitializers())
        if (initializer->getId() == action)
            initializer->perform(target);
}

/// Has Jeff draw for a banter, and answers its state, or null.
Value drawBanter(std::string_view action, std::string_view id) {
    // Doubled braces stand for single ones in the format. For "banter" and "well_done" this gives
    // [{"type": "action", "name": "banter", "args": [["banter", "well_done"]]}].
    const std::string script =
        text::format(R"([{{"type": "action", "name": "{}", "args": [["banter", "{}"]]}}])", action, id);
    script::ReusableContext::of(json::decode(script))->executeTargets({jeff()->getTarget()});
    // The result is read from the hero's stored data, not from the script. Callers that need it
    // after the banter has been settled or the game restarted clone it.
    return jeff()->getStoredData()["banter"];
}

// A single draw may come out empty, so it is repeated up to 50 times. Throwing at the end stops
// the test here instead of letting it go on with a null state.
Value drawUntilShown(std::string_view action, std::string_view id) {
    for (int attempt = 0; attempt < 50; ++attempt)
        if (Value state = drawBanter(action, id); state.truthy())
            return state;
    throw std::runtime_error("the banter never appears");
}

Ref<ui::InitializerButton> firstButton() {
    for (const auto& button : screen::all<ui::InitializerButton>())
        if (button->getInitializer())
            return button;
    throw std::runtime_error("the panel offers nothing");
}

using HeroJourney = Journey;

TEST_F(HeroJourney, ATapOnTheGroundSendsTheHeroRoundTheHut) {
    start();
    lookAt(object("jeffs_hut"));
    const world::TileCoords goal{.column = 34, .row = 46};
    int arrivals = 0;
    jeff()->getArrivedSignal().add(owner.get(), [&] { ++arrivals; });
    tap(tileCoordsToStage({.column = 40, .row = 46}));
    // Ten frames let the first walk begin before the second tap replaces it. If both arrived, the
    // count would be 2.
    frame(10);
    tap(tileCoordsToStage(goal));
    const Rect hut = world::TileCoords{.column = 37, .row = 44}.bounds();
    // The condition also does the checking: each time it is asked, the hero must be more than a
    // tile's width from the middle of tile 37, 44.
    playUntil([&] {
        const Point onMap = worldToTile(object("jeff")->getNode()->position());
        EXPECT_GT(distance(onMap, hut.center()), hut.width);
        return arrivals > 0;
    });
    wait(5s);
    EXPECT_EQ(arrivals, 1) << "The walk that was replaced never arrives";
    const Point end = object("jeff")->getPosition();
    EXPECT_LT(distance(worldToTile(end), goal.bounds().center()), hut.width);

    restart();
    EXPECT_EQ(object("jeff")->getPosition(), end);
}

TEST_F(HeroJourney, MasteryRaisesAJobsRewardsAndIsCountedOnceForTheOwnVillage) {
    start();
    object("jeffs_hut")->properties->setValue("go_fishing", 7);
    const double gold = stock("gold");
    perform("jeffs_hut", "go_fishing");
    // The job runs on while the game is closed: after 30 s away it has not paid, and 31 s more
    // take it past its minute.
    restart(30s);
    const auto mastered = make<script::Listener>("mastered", script::Uri{"hero_jobs", "mastered"}, 0, 9);
    EXPECT_EQ(stock("gold"), gold);
    wait(31s);
    // The reward uses the mastery held during the job: at 7 the factor is 1.75, so 20 becomes 35.
    // Finishing raises the count to 8, where the factor is 2 from then on.
    EXPECT_EQ(stock("gold"), gold + 20 * 1.75);
    EXPECT_EQ(stat("jeffs_hut", "go_fishing"), 8);
    EXPECT_EQ(object("jeffs_hut")->controller<behaviours::ControllerHeroHut>()->getRewardsMultiplier("go_fishing"), 2);
    EXPECT_EQ(mastered->getProgress(), 1);
    object("jeffs_hut")->destroy();
    EXPECT_EQ(make<script::Listener>("later", script::Uri{"hero_jobs", "mastered"}, 0, 9)->getProgress(), 0);
}

TEST_F(HeroJourney, ABanterRepeatsFromTheHerosSeedAndPaysOnce) {
    start();
    // Both seeds are noted before the first draw: the hero's own is to be replayed, and the shared
    // one must come through the draws unchanged.
    const std::uint32_t seed = jeff()->banterSeed;
    const std::int32_t shared = shell::ConcurrentRandom::seed();
    const Value rewards = drawUntilShown("banter", "well_done")["rewards"].clone();
    const std::uint32_t seedAfter = jeff()->banterSeed;
    EXPECT_EQ(shell::ConcurrentRandom::seed(), shared);

    wait(181s);
    EXPECT_EQ(server().last("macro_start")["initializer_id"], "banter_cancel");
    EXPECT_FALSE(drawBanter("banter", "well_done").truthy()) << "Cooling down";
    // A draw refused during the cooldown must not use up the hero's seed, or the replay below
    // would no longer line up.
    EXPECT_EQ(jeff()->banterSeed, seedAfter);

    restart(90s);
    // Moves the shared generator on, so that rewards depending on it would now differ. With only
    // the hero's seed put back, both the rewards and the seed reached must be the same.
    shell::ConcurrentRandom::nextInt();
    jeff()->banterSeed = seed;
    EXPECT_TRUE(deepEquals(drawUntilShown("banter", "well_done")["rewards"], rewards));
    EXPECT_EQ(jeff()->banterSeed, seedAfter);

    restart();
    const double gold = stock("gold");
    tap(object("jeff"));
    wait(1s);
    EXPECT_EQ(stock("gold"), gold + rewards[0][1].toNumber());
    restart();
    EXPECT_TRUE(jeff()->getBanter().isNull());
}

TEST_F(HeroJourney, TheStrongerWinsABoutAndTheLoserFleesOrRecuperates) {
    start("grown");
    object("mara")->destroy();
    std::vector<int> states;
    const auto bout = object("jeff")->controller<ControllerBout>();
    bout->getStateChanged().add(owner.get(), [&] { states.push_back(bout->getState()); });
    const script::UId goat = object("goat")->getUId();
    const double gold = stock("gold");

    perform("goat", "challenge");
    playUntil([&] { return !G::objects->getObject(goat); });
    EXPECT_THAT(states, testing::ElementsAre(2, 4, 1));
    EXPECT_EQ(stat("jeff", "health"), 5) << "He strikes first, and twice";
    EXPECT_EQ(stock("gold"), gold + 60);

    perform("bison", "challenge");
    // Null while nothing is scheduled or the schedule has no timeout, so the wait below lasts
    // through the bout until the rest begins.
    const auto rest = [] {
        const auto schedule = G::macros->getScheduleForTarget(object("jeff")->getUId());
        return schedule ? schedule->getTimeout() : nullptr;
    };
    playUntil([&] { return static_cast<bool>(rest()); });
    EXPECT_EQ(stat("jeff", "health"), -1);
    EXPECT_EQ(stat("bison", "health"), 5) << "With equal initiative, both strike in every round";
    // 6 × 20 = 120 s, which brings him to a health of 6 although he starts at -1: the point below
    // zero costs no extra time.
    EXPECT_EQ(rest()->getStopUnixTime() - rest()->getStartUnixTime(), 6u * 20);
    wait(121s);
    EXPECT_EQ(stat("jeff", "health"), 6);
    EXPECT_EQ(stock("gold"), gold + 60);
}

TEST_F(HeroJourney, ABoutGoesOnAfterARestartAndOutOfSight) {
    start();
    const script::UId goat = object("goat")->getUId();
    const double gold = stock("gold");
    perform("goat", "challenge");
    frame(5);
    // The first restart falls just after the challenge and the second after the goat has been hit.
    // The reward of 60 must still come exactly once.
    restart();
    playUntil([] { return stat("goat", "health") < 4; });
    restart();
    // Moves the view to the corner of the map, so that the rest of the bout has to run without
    // being looked at.
    G::camera->setCenterPosition(tileToWorld({0, 0}));
    playUntil([&] { return !G::objects->getObject(goat); });
    EXPECT_EQ(stock("gold"), gold + 60);
    EXPECT_FALSE(isJeffBusy());
}

TEST_F(HeroJourney, TheHeroIsFreedWhenTheOpponentVanishes) {
    start("grown");
    object("mara")->destroy();
    perform("goat", "challenge");
    playUntil([] { return stat("goat", "health") <= 0; });
    // Until the hearts have gone: the mark of the defeat is now playing on the goat.
    playUntil([] { return object("goat")->additionalViews.shown().empty(); });
    object("goat")->destroy();
    wait(2s);
    // An assertion, since the second half needs a free hero to challenge the bison. There the
    // opponent vanishes in mid-bout, not after its defeat.
    ASSERT_FALSE(isJeffBusy());

    perform("bison", "challenge");
    playUntil([] { return stat("bison", "health") < 9; });
    object("bison")->destroy();
    wait(2s);
    EXPECT_FALSE(isJeffBusy());
}

TEST_F(HeroJourney, AWalkThatCutsTheSelectionShortLeavesTheHeroInShape) {
    start();
    lookAt(object("jeffs_hut"));
    object("jeff")->animateSelection();
    // Three frames leave the selection animation unfinished when the walk begins; the scale it had
    // reached must not stick.
    frame(3);
    tap(tileCoordsToStage({.column = 34, .row = 46}));
    wait(10s);
    EXPECT_EQ(object("jeff")->getNode()->scaleY(), 1);
}

TEST_F(HeroJourney, WithoutTheHeroTheBareGroundOfAHutStillOpensItsPanel) {
    start();
    const auto hut = object("jeffs_hut");
    lookAt(hut);
    object("jeff")->destroy();
    // As if its picture left all of its ground bare.
    hut->getNode()->setTouchEnabled(false);
    settle();
    std::optional<Point> bareGround;
    const world::TileCoords anchor = hut->positioning->getTileCoords();
    // Searches the 7 × 7 tiles around the hut's anchor and stops at the first that belongs to the
    // hut while no node is hit at its point on the stage.
    for (int column = anchor.column - 3; column <= anchor.column + 3 && !bareGround; ++column) {
        for (int row = anchor.row - 3; row <= anchor.row + 3 && !bareGround; ++row) {
            const Point at = tileCoordsToStage({.column = column, .row = row});
            if (G::getTile(column, row)->collider() == hut && !G::device->rootNode().getHitNode(at.x, at.y))
                bareGround = at;
        }
    }
    ASSERT_TRUE(bareGround) << "something else covers the hut's ground";
    tap(*bareGround);
    EXPECT_TRUE(ui::IngameHud::isAtObject(*hut));
}

TEST_F(HeroJourney, TriggersAndThePollStartBantersThatLeaveARunningJobAlone) {
    start();
    // A chance of 1 takes luck out of the test: the trigger and the poll must start their banters.
    G::cnt->getParameter("hero_banter_chance").set("positive", 1);
    G::cnt->getParameter("hero_banter_chance").set("request", 1);
    G::property->setValue("wheat", 9);
    perform("jeffs_hut", "go_fishing");
    wait(61s);
    EXPECT_EQ(jeff()->getBanter(), "well_done");

    // The first banter starts about 60 s in and lasts some 180 s. The second job starts at 211 s,
    // so at 246 s the banter has run out while the job is still under way.
    wait(150s);
    perform("jeffs_hut", "go_fishing");
    wait(35s);
    EXPECT_TRUE(jeff()->getBanter().isNull()) << "It has timed out";
    EXPECT_TRUE(isJeffBusy());
    wait(700s);
    EXPECT_EQ(stat("jeffs_hut", "go_fishing"), 2);
    EXPECT_EQ(jeff()->getBanter(), "small_favour");
    EXPECT_EQ(server().last("macro_start")["initializer_id"], "banter_resource");
}

using HeroScreens = ScreenJourney;
INSTANTIATE_SCREENS(HeroScreens);

TEST_P(HeroScreens, JobsRequestsAndBoutsArePlayedByTouch) {
    const Point middle{kSizes[GetParam()].width / 2.0, kSizes[GetParam()].height / 2.0};
    start();
    // A mastery of 4 already gives the factor 1.75, which the panel shows as +75%.
    object("jeffs_hut")->properties->setValue("go_fishing", 4);
    tap(object("jeffs_hut"));
    settle();
    screenshot("hero-jobs");
    drag(firstButton(), middle);
    wait(1s);
    EXPECT_TRUE(screen::shows("+75%"));
    screenshot("hero-job");
    tap(screen::control("speed_up"));
    settle();
    EXPECT_FALSE(screen::shows("+75%")) << "The boosts have taken its place";

    restart(200s);
    G::property->setValue("wheat", 999);
    // A banter may have started by itself during the 200 s away. It is cancelled and its cooldown
    // waited out, as the request could not be drawn otherwise.
    if (jeff()->getBanter().truthy()) {
        jeff()->banterCancel();
        restart(100s);
    }
    // Cloned because the amounts are compared after the tap has settled the request. Requests and
    // rewards are lists of pairs, the name at 0 and the amount at 1.
    const Value request = drawUntilShown("banter_resource", "small_favour").clone();
    const double amount = request["requests"][0][1].toNumber();
    const std::string wanted = request["requests"][0][0].toText();
    const double held = stock(wanted);
    const double gold = stock("gold");
    settle();
    tap(object("jeff"));
    settle();
    screenshot("hero-request");
    tap(screen::text(881));
    settle();
    EXPECT_EQ(stock(wanted), held - amount);
    EXPECT_EQ(stock("gold"), gold + request["rewards"][0][1].toNumber());

    restart(100s);
    drawUntilShown("banter", "well_done");
    tap(object("jeff"));
    wait(1s);
    screenshot("hero-banter");

    tap(object("goat"));
    settle();
    drag(firstButton(), middle);
    playUntil([] { return stat("goat", "health") < 4; });
    // The bout's panel may already be open, so the goat is tapped only if it is not.
    if (!screen::shows("Showdown"))
        tap(object("goat"));
    wait(500ms);
    EXPECT_TRUE(screen::shows("Grumpy goat"));
    screenshot("hero-bout");
}

} // namespace
} // namespace zanderly
