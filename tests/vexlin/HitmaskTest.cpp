/*
 * Checks which points a polygon mask counts as inside, and how far its path moves when a thickness
 * is set.
 */
#include "vexlin/scene/Hitmask.h"

#include "base/Json.h"

namespace zanderly::vexlin {
namespace {

TEST(HitmaskTest, LeftAndTopEdgesAreInsideAndHollowsAreNot) {
    Hitmask horseshoe;
    // The hollow spans x 3 to 7 and y 0 to 6, so (5, 2) misses while (5, 8) hits the base.
    horseshoe.fromObject(json::decode(R"({"path": [0,0, 0,10, 10,10, 10,0, 7,0, 7,6, 3,6, 3,0], "indices": []})"));
    const std::pair<Point, bool> cases[] = {{{0, 5}, true},   {{1, 0}, true},   {{5, 8}, true}, {{8, 2}, true},
                                            {{10, 5}, false}, {{5, 10}, false}, {{5, 2}, false}};
    for (const auto& [point, inside] : cases) {
        EXPECT_EQ(horseshoe.hitTest(point.x, point.y, 0, 0, 1, 1), inside) << point;
        // The same local points under a mirrored, stretched placement: (1, 0) is asked as (98,
        // 50).
        EXPECT_EQ(horseshoe.hitTest(100 - 2 * point.x, 50 + 4 * point.y, 100, 50, -2, 4), inside) << point;
    }
    EXPECT_FALSE(horseshoe.hitTest(0, 0, 0, 0, 0, 0));
    EXPECT_FALSE(Hitmask().hitTest(0, 0, 0, 0, 1, 1));
}

TEST(HitmaskTest, ThicknessGrowsOutwardsWhicheverWayThePointsRun) {
    for (const auto& path : {std::vector<Point>{{0, 0}, {0, 10}, {10, 10}, {10, 0}},
                             std::vector<Point>{{0, 0}, {10, 0}, {10, 10}, {0, 10}}}) {
        Hitmask mask;
        mask.setPath(path);
        mask.setThickness(1);
        EXPECT_EQ(mask.path()[0], Point{});
        mask.setThickness(2);
        // A corner moves 2 along its diagonal, which is 2 / sqrt(2) = 1.414 on each axis.
        EXPECT_LT(distance(mask.path()[0], {-1.414, -1.414}), 0.001);
        EXPECT_LT(distance(mask.path()[2], {11.414, 11.414}), 0.001);
        mask.setThickness(0);
        EXPECT_LT(distance(mask.path()[2], {10, 10}), 1e-9);
    }
}

} // namespace
} // namespace zanderly::vexlin
