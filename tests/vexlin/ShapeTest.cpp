/*
 * Covers the geometry helpers by themselves and then a shape built on them. Triangulation and
 * segment intersection are compared with exact results, while the shape is drawn, read back pixel
 * by pixel and hit-tested at the same points, so that drawing and touch must agree on its outline.
 */
#include "vexlin/shapes/Shape.h"

#include "support/RendererTest.h"
#include "vexlin/shapes/Geom.h"

namespace zanderly::vexlin {
namespace {

TEST(GeomTest, TriangulatesSimplePolygonsInEitherSense) {
    const struct {
        std::vector<Point> path;
        bool isSimple;
        std::vector<std::uint32_t> triangles;
    } cases[] = {
        {{{0, 0}, {10, 0}, {10, 10}, {0, 10}}, true, {3, 0, 1, 1, 2, 3}},
        {{{0, 10}, {10, 10}, {10, 0}, {0, 0}}, true, {0, 3, 2, 2, 1, 0}},
        {{{0, 0}, {5, 5}, {10, 10}}, false, {}},
        {{{0, 0}, {5, 5}}, false, {}},
    };
    for (const auto& each : cases) {
        // The leftover 9 shows that the output is replaced, and that it ends up empty when the
        // path is refused.
        std::vector<std::uint32_t> triangles{9};
        // The two squares list their corners in opposite senses but give the same triangles: 3, 0,
        // 1 in the first and 0, 3, 2 in the second both name (0, 10), (0, 0), (10, 0).
        EXPECT_EQ(Geom::triangulate(triangles, each.path), each.isSimple);
        EXPECT_EQ(triangles, each.triangles);
    }
}

TEST(GeomTest, IntersectsSegmentsByTruncatedDirections) {
    EXPECT_EQ(Geom::intersection({0, 0}, {10.9, 0}, {5, -5}, {5, 5}), (Point{5, 0}));
    // The lines would cross at x 11, past the first segment's end at 10.
    EXPECT_FALSE(Geom::intersection({0, 0}, {10, 0}, {11, -5}, {11, 5}));
    // Here the second segment starts at y 1 and does not reach the first.
    EXPECT_FALSE(Geom::intersection({0, 0}, {10, 0}, {5, 1}, {5, 5}));
    // Parallel segments have no crossing to report.
    EXPECT_FALSE(Geom::intersection({0, 0}, {10, 0}, {0, 1}, {10, 1}));
}

using ShapePixelTest = PixelTest;

TEST_F(ShapePixelTest, DrawsAndHitsAConcaveOutlineWithItsTextureSpreadOverIt) {
    platform::Bitmap halves(32, 2, 0xFFFF0000);
    for (int x = 16; x < halves.width(); ++x) {
        halves.setPixel(x, 0, 0xFF0000FF);
        halves.setPixel(x, 1, 0xFF0000FF);
    }
    const auto texture = device->textureMgr().createTextureBitmapData(1, halves);

    for (const int left : {0, 60}) {
        const auto corner = make<Shape>(device->materialMgr().materialBasicAlphaDefault());
        // Pairs of x and y for an L in a 40 × 40 box, whose notch is the quarter from (20, 20) to
        // (40, 40).
        corner->setPath2(std::vector<double>{0, 0, 40, 0, 40, 20, 20, 20, 20, 40, 0, 40});
        corner->makePlanarUv();
        corner->setAlphaForAll();
        corner->setTextureResource(texture);
        const auto node = show(*corner, {static_cast<double>(left), 0});

        const platform::Bitmap shown = picture();
        EXPECT_THAT(shown.pixel(left + 10, 30), IsColor(0xFF0000));
        // The texture spans the whole box, so x 30 of 40 falls on column 24 of 32, in the blue
        // half, and x 10 on column 8, in the red one.
        EXPECT_THAT(shown.pixel(left + 30, 10), IsColor(0x0000FF));
        EXPECT_THAT(shown.pixel(left + 25, 25), IsColor(0));
        EXPECT_EQ(device->rootNode().getHitNode(left + 30, 10), node);
        EXPECT_FALSE(device->rootNode().getHitNode(left + 25, 25));
    }
}

} // namespace
} // namespace zanderly::vexlin
