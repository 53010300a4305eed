/*
 * Photographs the sample economy at work and checks beside the pictures what they alone would not
 * prove: stock, captions and the number of nodes on the map's layers. The tests bring about a
 * state by initializers, a tap or a visual of their own, let time pass and then look. Layer counts
 * are taken before an effect begins, so that anything it leaves behind shows as a difference.
 */
#include "journeys/EconomyJourney.h"

#include "views/Layers.h"
#include "views/ranges/MapListenerVisual.h"
#include "views/ranges/ModifierProgress.h"
#include "world/camera/Camera.h"
#include "world/tiles/TransformationUtil.h"

namespace zanderly::sample {
namespace {

using EconomyScreens = ScreenJourney;
INSTANTIATE_SCREENS(EconomyScreens);

TEST_P(EconomyScreens, TheWorkshopsWorkAndShowTheirResults) {
    start("grown");
    perform("field", "sow_carrots");
    perform("windmill", "grind_flour");
    perform("bakery", "bake_bread");
    perform("barn_site", "build_barn");
    restart(20s);
    G::camera->setCenterPosition(object("windmill")->getPosition());
    wait(1s);
    screenshot("economy-at-work");

    tap(object("windmill"));
    EXPECT_EQ(stock("flour"), 9);
}

TEST_P(EconomyScreens, ATapShowsARangeWithItsGaugesUntilTheNextTouch) {
    start();
    // Both counts must precede the tap, as the markers and outlines are measured against them.
    // Four more objects mean two fields with two halves each.
    const int markers = G::layers->grid->numChildren();
    const int objects = G::layers->object->numChildren();

    tap(object("scarecrow"));
    wait(2s);
    screenshot("range-source");
    EXPECT_EQ(G::layers->grid->numChildren(), markers + 25);
    EXPECT_EQ(G::layers->object->numChildren(), objects + 4) << "two halves of an outline for each field";
    EXPECT_THAT(screen::texts(), testing::IsSupersetOf({"10%", "10%", "0%"}));

    tap(object("lantern"));
    EXPECT_EQ(G::layers->grid->numChildren(), markers);
    EXPECT_EQ(G::layers->object->numChildren(), objects);
    EXPECT_TRUE(screen::all<views::ModifierProgress>().empty());
}

TEST_P(EconomyScreens, AHiveShowsWhatItWouldGainFromTheFlowersInItsRange) {
    start("grown");
    G::camera->setCenterPosition(object("beehive")->getPosition());
    // Made by the test and not by a tap, so the test also has to clean it.
    const auto visual = make<views::MapListenerVisual>("beehive", object("beehive")->getData(), object("beehive"));
    visual->updatePosition(object("beehive")->getPosition());
    wait(2s);
    screenshot("range-target");
    EXPECT_TRUE(screen::shows("10%"));

    // Only the visual moves; the hive stays where it is.
    visual->updatePosition(world::TransformationUtil::tileCoordsToWorld({.column = 51, .row = 38}));
    wait(2s);
    EXPECT_TRUE(screen::shows("5%"));
    visual->clean();
}

TEST_P(EconomyScreens, ADryPatchGoesInTheMiddleOfItsEffect) {
    start("grown");
    G::camera->setCenterPosition(object("dry_patch")->getPosition());
    // Held across the effect and read again later, so it must reflect the object's live data:
    // "visible" is absent after 500 ms and false after 2 seconds.
    const Value look = object("dry_patch")->getData()["assets"][0]["properties"];
    const int effects = G::layers->fxBackground->numChildren();
    perform("dry_patch", "water_patch");
    wait(500ms);
    screenshot("dry-patch");
    EXPECT_FALSE(look.has("visible"));
    wait(1500ms);
    EXPECT_EQ(look["visible"], false);
    EXPECT_EQ(G::layers->fxBackground->numChildren(), effects);
}

} // namespace
} // namespace zanderly::sample
