/*
 * Drops rewards and follows them from their credit to their pick-up, also when the game ends or
 * reloads in between. The drop manager credits the stock at once, while the pieces rest in the
 * drop layer, then move to the effects layer and fly home. Until they are home the popups are
 * locked, so a level-up shows only after the pick-up. The waits in the tests are matched to these
 * stages, and a change in how long a piece rests or flies would shift what they see.
 */
#include "base/Json.h"
#include "economy/drops/Drop.h"
#include "economy/drops/DropBehaviours.h"
#include "economy/drops/DropManager.h"
#include "script/properties/PlayerProperties.h"
#include "shell/EventBus.h"
#include "shell/T.h"
#include "shell/TextIds.h"
#include "shell/events/ScreenEvents.h"
#include "shell/events/WorldEvents.h"
#include "social/Identity.h"
#include "support/Journey.h"
#include "ui/ingame_hud/IngameHud.h"
#include "ui/popups/PopupManager.h"
#include "ui/popups/ScreenSide.h"
#include "views/Layers.h"
#include "views/drops/DropView.h"
#include "views/indicators/ImagesView.h"
#include "views/objects/WorldObjectView.h"
#include "world/camera/Camera.h"
#include "world/expansions/Expansion.h"
#include "world/expansions/ExpansionManager.h"
#include "world/objects/Stash.h"
#include "world/objects/WorldObject.h"
#include "world/tiles/TransformationUtil.h"

namespace zanderly {
namespace {

constexpr Point kOpenGround{500, 200};

// The rewards are a JSON list of pairs of id and amount.
void dropRewards(std::string_view rewards) {
    G::dropMgr->dropAtScreenCenter(json::decode(rewards));
}

/// A reward whose picture never finishes loading.
class Unreadable final : public economy::IDropBehaviour {
public:
    Unreadable() : IDropBehaviour("gold", 1) {}

    Ref<views::DropView> getDropView() const override { return make<View>(); }
    // Adds nothing, so a drop of this reward leaves the stock alone.
    void addToStorage() override {}
    std::string_view getType() const override { return T::PROPERTIES; }

private:
    struct View final : views::DropView {
        // Dropping the callback is what makes the picture load for ever.
        void callWhenReady(std::function<void()>) override {}
        void addPicture(int) override {}
        double dropScaleX() const override { return 1; }
        double dropScaleY() const override { return 1; }
        void setDropScaleX(double) override {}
        void setDropScaleY(double) override {}
    };
};

class RewardJourney : public Journey {
protected:
    /// Has coins cut into up to three pieces, as content may ask.
    static void splitCoins() {
        // Seven coins then land as three pieces and two coins as two. The rows have to be in place
        // before the drop that they are to cut.
        putRow(T::PARAMETERS, R"({"id": "drop_ungroup_properties", "value": ["gold"]})");
        putRow(T::PARAMETERS, R"({"id": "drop_ungroup_divisor", "value": 3})");
    }

    // The number counts pieces from their drop on, resting ones included, so 0 means that all are
    // home. With nothing dropped it returns at once.
    void awaitPickUp() {
        playUntil([] { return G::dropMgr->numFlying() == 0; });
    }

    /// Drops a piece of wheat on a wild plot, whose sign a tap on the land opens, and gives back the piece once it has
    /// just gone from the map, still where it rested.
    Ref<gui::GUIContainer> wheatJustGoneFromAWildPlot() {
        start();
        closePopups();
        const Point plot = wildPlot();
        G::camera->setCenterPosition(plot);
        frame(2);
        G::dropMgr->drop(plot, json::decode(R"([["wheat", 1]])"));
        // A piece changes to the effects layer as it sets off, so its arrival there marks the
        // moment at which it has just left the map.
        playUntil([] { return G::layers->fxLayer->numChildren() == 1; });
        Ref<gui::GUIContainer> piece = gui::GUIContainer::of(*G::layers->fxLayer->children().front());
        // An ASSERT cannot stand in a function that returns a value, so the callers assert the
        // same again before they use the piece.
        EXPECT_TRUE(piece && piece->getBounds());
        return piece;
    }

    // A position in the world, which has to go through worldToStage before it can be tapped.
    static Point wildPlot() { return G::expansions->getExpansion("exp_10")->getIngameHudCameraPosition(); }
};

TEST_F(RewardJourney, RewardsAreCreditedAtOnceAndFlyHomeAfterARest) {
    start();
    int allPickedUp = 0;
    G::eventBus->addUnownedListener(shell::RewardsEvent::ALL_REWARDS_PICKED_UP, [&] { ++allPickedUp; });
    splitCoins();
    dropRewards(R"([["gold", 7], ["clover", 2]])");
    // The 7 coins are on top of the 500 at the start before any piece has landed.
    EXPECT_EQ(stock("gold"), 507);
    EXPECT_EQ(stock("clover"), 2);
    wait(1900ms);
    EXPECT_EQ(G::layers->dropLayer->numChildren(), 4);
    EXPECT_TRUE(G::popwMgr->getLocked());

    wait(1200ms);
    // The pieces have left the drop layer but still count as flying until they arrive.
    EXPECT_EQ(G::layers->dropLayer->numChildren(), 0);
    EXPECT_EQ(G::dropMgr->numFlying(), 4u);
    wait(1500ms);
    EXPECT_EQ(G::dropMgr->numFlying(), 0u);
    EXPECT_EQ(allPickedUp, 1);
    EXPECT_FALSE(G::popwMgr->getLocked());
    // The arrival must not credit the coins a second time.
    EXPECT_EQ(stock("gold"), 507);
}

TEST_F(RewardJourney, EachPieceTellsOfItsPickUpBeforeItLeaves) {
    start();
    std::vector<std::size_t> flyingWhenHeard;
    // Without splitCoins each reward is one piece. The first tells of its pick-up while both still
    // count, the second while it alone does.
    G::eventBus->addUnownedListener(shell::RewardsEvent::REWARDS_PICKED_UP,
                                    [&] { flyingWhenHeard.push_back(G::dropMgr->numFlying()); });
    dropRewards(R"([["gold", 7], ["clover", 2]])");
    awaitPickUp();
    EXPECT_THAT(flyingWhenHeard, testing::ElementsAre(2u, 1u));
}

TEST_F(RewardJourney, WaitingRewardsFanOutBehindTheFirst) {
    start();
    const Ref<world::WorldObject> tree = object("apple_tree");
    const auto fan =
        make<views::ImagesView>(views::WorldObjectView::of(*tree->view()), views::ImagesView::Source::Collect);
    // Gives the rewards to the tree, redraws the fan and returns the places of its pictures in the
    // order of the children.
    const auto placesOf = [&](std::size_t count) {
        tree->properties->setValue("collect_resources", Value::listOf(std::vector(count, Value::list({"wood", 1}))));
        fan->update();
        std::vector<Point> places;
        for (const Ref<vexlin::Node>& picture : fan->getNode()->children())
            places.push_back(picture->position());
        return places;
    };
    EXPECT_EQ(placesOf(3), (std::vector<Point>{{-50, 0}, {50, 0}, {0, 0}}));
    // The middle picture stands last among the children. Beyond three, the side places split into
    // rows 25 above and below the middle, and the sixth picture goes out to 90.
    EXPECT_EQ(placesOf(6), (std::vector<Point>{{90, 0}, {-50, -25}, {50, -25}, {-50, 25}, {50, 25}, {0, 0}}));
    fan->destroy();
}

TEST_F(RewardJourney, ATouchHurriesEveryPieceHome) {
    start();
    dropRewards(R"([["gold", 9], ["premium", 1]])");
    wait(200ms);
    tap(kOpenGround);
    // That makes 600 milliseconds since the drop, while untouched pieces still rest after 1900.
    wait(400ms);
    EXPECT_EQ(G::dropMgr->numFlying(), 0u);
}

TEST_F(RewardJourney, ATapOnAPieceOnItsWayHomeReachesNothingUnderIt) {
    const Ref<gui::GUIContainer> piece = wheatJustGoneFromAWildPlot();
    ASSERT_TRUE(piece && piece->getBounds());
    tap(piece->getBounds()->center());
    wait(2s);
    // A tap that reached the wild plot under the piece would have opened its sign.
    EXPECT_FALSE(ui::IngameHud::getCurrentIngameHud());
    awaitPickUp();
    // Landed, the first touch that sends it home goes on to the game.
    G::dropMgr->drop(wildPlot(), json::decode(R"([["wheat", 1]])"));
    // Long enough for the piece to land, and short enough that it has not yet set off by itself.
    wait(1200ms);
    tap(world::TransformationUtil::worldToStage(wildPlot()));
    wait(2s);
    EXPECT_TRUE(ui::IngameHud::getCurrentIngameHud());
}

TEST_F(RewardJourney, ATapAgainWhereAPieceSetOffHomeReachesNothingUntilItArrives) {
    const Ref<gui::GUIContainer> piece = wheatJustGoneFromAWildPlot();
    ASSERT_TRUE(piece && piece->getBounds());
    // Kept now, because the piece's bounds move along with it.
    const Point spot = piece->getBounds()->center();
    tap(spot);
    wait(150ms);
    // Still on its way, and no longer over the spot: the second tap begins on nothing but the land.
    ASSERT_EQ(G::dropMgr->numFlying(), 1u);
    ASSERT_FALSE(piece->getBounds() && piece->getBounds()->contains(spot));
    tap(spot);
    wait(2s);
    EXPECT_FALSE(ui::IngameHud::getCurrentIngameHud());
    // Once it is home, the spot is the land's again.
    awaitPickUp();
    tap(spot);
    wait(2s);
    EXPECT_TRUE(ui::IngameHud::getCurrentIngameHud());
}

TEST_F(RewardJourney, RewardsThatTheCallerCreditedAreOnlyShown) {
    start();
    splitCoins();
    // The last argument says that the caller has done the crediting. The two coins still show as
    // two pieces, but the stock stays at 500.
    G::dropMgr->dropAtTop(kOpenGround, json::decode(R"([["gold", 2]])"), true);
    EXPECT_EQ(G::dropMgr->numFlying(), 2u);
    awaitPickUp();
    EXPECT_EQ(stock("gold"), 500);
}

TEST_F(RewardJourney, AMissingPictureDoesNotHoldThePopupsUp) {
    start();
    putRow(T::PROPERTIES, R"({"id": "clover", "img": "resources/lost"})");
    dropRewards(R"([["clover", 1]])");
    awaitPickUp();
    // A piece without its picture must still get home, or the lock would hold back later popups.
    EXPECT_FALSE(G::popwMgr->getLocked());
    EXPECT_THAT(takeProblems(), testing::Contains(testing::HasSubstr("resources/lost")));
}

TEST_F(RewardJourney, APictureThatNeverLoadsIsNotAwaitedForEver) {
    start();
    int pickedUp = 0;
    G::eventBus->addUnownedListener(shell::RewardsEvent::REWARDS_PICKED_UP, [&] { ++pickedUp; });
    // The piece is made by hand, as the drop manager would choose a behaviour with a real picture.
    const auto piece = make<economy::Drop>(*make<Unreadable>());
    piece->drop(G::camera->getCenterPosition(), 0);
    // The drop has to give up on the picture within this time and report the pick-up all the same.
    wait(15s);
    EXPECT_EQ(pickedUp, 1);
}

TEST_F(RewardJourney, DroppedObjectsAreReportedOnceAndStashedEvenIfTheGameEndsFirst) {
    start();
    const auto stashed = [] {
        // The scarecrow standing in the village supplies the stash type under which the dropped
        // ones are counted.
        return G::stash->getObjectsFromType(G::stash->getObjectStashType(*object("scarecrow"))).size();
    };
    dropRewards(R"([["scarecrow", 2]])");
    EXPECT_EQ(stashed(), 2u);
    awaitPickUp();

    // No popup closes before the restart, so this scarecrow is still held back when the game ends.
    G::dropMgr->delayedDropAtScreenCenter(json::decode(R"([["scarecrow", 1]])"), shell::PopupClosedEvent::TYPE);
    EXPECT_EQ(stashed(), 2u);
    // The report already names the scarecrow that has not dropped yet, three in all against two in
    // the stash. Flushing empties it, so the second call finds nothing to report again.
    EXPECT_EQ(G::dropMgr->flushBackendData()["scarecrow"]["objects"].size(), 3u);
    EXPECT_TRUE(G::dropMgr->flushBackendData().empty());
    restart();
    EXPECT_EQ(stashed(), 3u);
}

TEST_F(RewardJourney, ADelayedDropWaitsForItsOwnPopup) {
    start();
    for (const char* id : {"premium", "clover"}) {
        // Both drops wait for the same type of event, and the filter lets each react only to the
        // popup of its own name.
        G::dropMgr->delayedDropAtScreenCenter(Value::list({Value::list({id, 3})}), shell::PopupClosedEvent::TYPE,
                                              economy::DropManager::popupNamed(id));
    }
    G::eventBus->dispatchEvent(shell::PopupClosedEvent("clover"));
    EXPECT_EQ(stock("clover"), 3);
    EXPECT_EQ(stock("premium"), 20);
    // The second closing finds no drop waiting any more, so the stock goes from 20 to 23 and not
    // to 26.
    for (int times = 0; times < 2; ++times)
        G::eventBus->dispatchEvent(shell::PopupClosedEvent("premium"));
    EXPECT_EQ(stock("premium"), 23);
}

TEST_F(RewardJourney, TwoLevelsShowTwoPopupsInTurn) {
    start();
    dropRewards(R"([["xp", 19]])");
    awaitPickUp();
    EXPECT_EQ(stock("level"), 1);

    // With the 19 from before this makes 60, enough to pass two levels in one drop.
    dropRewards(R"([["xp", 41]])");
    awaitPopup("levelUpPopup");
    EXPECT_EQ(stock("level"), 3);
    EXPECT_EQ(server().heard("request_level_up").size(), 2u);
    EXPECT_THAT(screen::texts(), testing::IsSupersetOf({"2", "x100"}));
    EXPECT_EQ(stock("gold"), 500);

    tap(screen::text(TextIds::COLLECT));
    // The first collecting pays both levels, 100 and 150, so the second popup adds nothing when it
    // is collected.
    EXPECT_EQ(stock("gold"), 750);
    EXPECT_EQ(currentPopup(), "");
    awaitPopup("levelUpPopup");
    EXPECT_EQ(G::dropMgr->numFlying(), 0u);
    EXPECT_THAT(screen::texts(), testing::IsSupersetOf({"3", "x150"}));
    tap(screen::text(TextIds::COLLECT));
    EXPECT_EQ(stock("gold"), 750);
}

TEST_F(RewardJourney, QuittingOrReloadingWithRewardsOnTheirWayLosesNoneAndDoublesNone) {
    start();
    dropRewards(R"([["gold", 30], ["xp", 20]])");
    wait(500ms);
    restart();
    EXPECT_EQ(stock("gold"), 530);

    // The experience was never picked up, so the level is gained now, and its rewards wait behind the popup.
    awaitPopup("levelUpPopup");
    dropRewards(R"([["clover", 1]])");
    // Reloads with the level-up popup uncollected and the clover still on its way.
    reload();
    EXPECT_EQ(G::layers->dropLayer->numChildren(), 0);
    wait(5s);
    EXPECT_EQ(currentPopup(), "");
    EXPECT_EQ(stock("level"), 2);
    // The 530 from before and the 100 for level 2, credited although its popup was never
    // collected.
    EXPECT_EQ(stock("gold"), 630);
    EXPECT_EQ(stock("clover"), 1);
}

using RewardScreens = ScreenJourney;
INSTANTIATE_SCREENS(RewardScreens);
using RewardWideScreens = ScreenJourney;
// Both names stand for the same fixture. The tests are grouped by the name given to the macro, so
// each name can have its own set of screens.
INSTANTIATE_WIDE_SCREENS(RewardWideScreens);

TEST_P(RewardWideScreens, EachRewardLandsAsOnePieceThatCountsItAll) {
    start();
    // What the tutorial's farewell gives. Pieces land near each other, so a reward cut into pieces shows a heap
    // of small counts that say nothing of what was won.
    dropRewards(R"([["gold", 50], ["xp", 20]])");
    wait(1900ms);
    EXPECT_EQ(G::layers->dropLayer->numChildren(), 2);
    EXPECT_THAT(screen::texts(), testing::IsSupersetOf({"x50", "x20"}));
    screenshot("rewards-farewell");
}

TEST_P(RewardScreens, DropsAndTheLevelUp) {
    start();
    // A player who has rated the game is not asked again, and the screens show only the drops and the level.
    G::identity->getProperties().change("rate_us", json::decode(R"({"last_occurrence": 0, "occurence_interval": 0})"));
    // From level 2 the 60 experience bring one level-up, while from level 1 they would bring two
    // popups.
    G::property->setValue("level", 2);
    dropRewards(R"([["gold", 25], ["xp", 60], ["clover", 1]])");
    wait(1900ms);
    screenshot("rewards-landed");
    // Stops as soon as the popup is the current one, while it is still growing. awaitPopup, used
    // further down, waits until it has opened.
    playUntil([] { return currentPopup() == "levelUpPopup"; });
    frame(3);
    screenshot("level-up-opening");
    // Packs the position and the scale of each side into a Rect, so width and height are scales
    // here, not sizes, and are compared more finely than x.
    const auto edges = [] {
        std::vector<Rect> placed;
        for (const Ref<ui::ScreenSide>& side : screen::all<ui::ScreenSide>())
            placed.push_back({side->derivedX(), side->derivedY(), side->derivedScaleX(), side->derivedScaleY()});
        return placed;
    };
    const std::vector<Rect> opening = edges();
    // Without any sides the loop below would pass with nothing compared.
    ASSERT_FALSE(opening.empty());
    awaitPopup("levelUpPopup");
    const std::vector<Rect> opened = edges();
    ASSERT_EQ(opened.size(), opening.size());
    for (std::size_t index = 0; index < opened.size(); ++index) {
        // The leaves stand at the screen's edges while the window grows, so that their cut edges stay unseen.
        EXPECT_NEAR(opened[index].x, opening[index].x, 1);
        EXPECT_NEAR(opened[index].width, opening[index].width, 0.001);
    }
    wait(1s);
    screenshot("level-up");
}

} // namespace
} // namespace zanderly
