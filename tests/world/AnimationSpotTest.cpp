/*
 * Checks how the meta nodes of a clip become spots for animations, and how children are seated on
 * spots that each of them can use.
 */
#include "world/ownerships/AnimationSpot.h"

#include "support/PlatformTest.h"
#include "vexlin/clips/ClipAnimationData.h"

#include <numeric>

namespace zanderly::world {
namespace {

using AnimationSpotTest = PlatformTest;

TEST_F(AnimationSpotTest, NearMetaNodesMarkOneSpot) {
    // (15, -10) is about 18 from the first node and joins it. (20, 0) is 20 away from the first
    // and gets its own spot, although the second is only 11 away.
    const auto spots = AnimationSpot::fromMetaNodes({{"animation_random_lie_down", 0, 0},
                                                     {"animation_fixed_eat__2", 15, -10},
                                                     {"gui_anchor", 50, 0},
                                                     {"animation_random_eat", 20, 0}});
    ASSERT_EQ(spots.size(), 2u);
    EXPECT_TRUE(spots[0].canDisplayAnimation(AnimationSpot::RANDOM, "lie_down"));
    EXPECT_TRUE(spots[0].canDisplayAnimation(AnimationSpot::FIXED, "eat"));
    EXPECT_FALSE(spots[0].canDisplayAnimation(AnimationSpot::RANDOM, "eat"));
    EXPECT_EQ(spots[1].getPosition(), (Point{20, 0}));
}

TEST_F(AnimationSpotTest, EveryChildGetsASpotOfItsOwnOrNoneDoes) {
    // The last child can only take 0, which leaves 1 and then 2 for the others. Repeated, as each
    // draw must find this one seating.
    for (int draw = 0; draw < 20; ++draw)
        EXPECT_THAT(assignSpots({{0, 1, 2}, {0, 1}, {0}}), testing::Optional(testing::ElementsAre(2, 1, 0)));

    // Trying every seating of these would never end.
    std::vector<std::size_t> everySpot(30);
    std::iota(everySpot.begin(), everySpot.end(), 0);
    EXPECT_FALSE(assignSpots(std::vector(31, everySpot)));
}

} // namespace
} // namespace zanderly::world
