/*
 * Checks what reaches the screen by drawing small scenes and reading single pixels back. Most
 * tests hang images on nodes and call picture; a few fill the batcher or a render target directly.
 * Textures from files appear only after a frame has read them, so tests that use such files run
 * frames first. The render target and the clear colour are device state that lasts until changed,
 * which is why each pushRTT has its popRTT and black is set again before the screen is drawn.
 */
#include "platform/gpu/Gpu.h"
#include "support/RendererTest.h"
#include "vexlin/gpu/RenderBatcher.h"
#include "vexlin/gpu/RenderState.h"
#include "vexlin/scene/DebugSprite.h"

namespace zanderly::vexlin {
namespace {

// Colours hold alpha, red, green and blue from the highest byte down.
constexpr std::uint32_t kRed = 0xFFFF0000;
constexpr std::uint32_t kGreen = 0xFF00FF00;
constexpr std::uint32_t kBlue = 0xFF0000FF;
constexpr std::uint32_t kBlack = 0xFF000000;

struct DrawingTest : PixelTest {
    /// Red and green above, blue and transparent below.
    static platform::Bitmap quarters() {
        platform::Bitmap bitmap(16, 16);
        for (int y = 0; y < 16; ++y) {
            for (int x = 0; x < 16; ++x)
                bitmap.setPixel(x, y, y < 8 ? (x < 8 ? kRed : kGreen) : (x < 8 ? kBlue : 0));
        }
        return bitmap;
    }

    Ref<Image> imageOfFile(std::uint32_t id) {
        auto image = square(0);
        image->setTextureResource(device->textureMgr().loadTexture(id));
        return image;
    }
};

TEST_F(DrawingTest, AnImageLandsUprightOnWholePixelsOnceItsFileIsRead) {
    addTextureFile(5, quarters());
    show(*imageOfFile(5), {10, 20});
    // The file has not been read yet, so the image leaves the background as it is.
    EXPECT_EQ(picture().pixel(10, 20), kBlack);

    frame();
    flush();
    const platform::Bitmap drawn = picture();
    EXPECT_EQ(drawn.pixel(10, 20), kRed);
    EXPECT_EQ(drawn.pixel(25, 27), kGreen);
    EXPECT_EQ(drawn.pixel(17, 35), kBlue);
    // The first four points lie one pixel outside the image on each side; the last falls in its
    // transparent quarter.
    for (const auto& [x, y] : {std::pair{9, 20}, {10, 19}, {26, 20}, {10, 36}, {18, 28}})
        EXPECT_EQ(drawn.pixel(x, y), kBlack) << x << ", " << y;
}

TEST_F(DrawingTest, ImagesTurnMirrorRepeatAndFadeByCorner) {
    const auto texture = device->textureMgr().createTextureBitmapData(5, quarters());
    const auto turned = square(0), mirrored = square(0), tiled = square(0, 32), faded = square(kRed, 32);
    for (const auto& image : {turned, mirrored, tiled})
        image->setTextureResource(texture);
    // A quarter turn clockwise about the middle: the red corner moves from top left to top right,
    // and blue takes its place.
    turned->setShapeRotatedVertices(Quad::of({0, 0, 16, 16}), kPi / 2, {-8, -8});
    tiled->setUVRect(0, 0, 2, 2);
    // The alphas go to top left, bottom left, top right and bottom right, so the square fades from
    // left to right. At pixel 68 the centre lies 8.5 of 32 in, which leaves 0.734 of 255, or 0xBB.
    faded->setVerticesAlpha(1, 1, 0, 0);
    show(*turned);
    show(*mirrored, {40, 0})->setScaleX(-1);
    show(*tiled, {0, 40});
    show(*faded, {60, 40});

    const platform::Bitmap drawn = picture();
    EXPECT_EQ(turned->getBounds(), (Rect{0, 0, 16, 16}));
    EXPECT_EQ(drawn.pixel(12, 4), kRed);
    EXPECT_EQ(drawn.pixel(4, 4), kBlue);
    EXPECT_EQ(drawn.pixel(36, 4), kRed);
    // Two repeats fill 32 pixels, so the point 28, 20 within the image shows 12, 4 of the texture,
    // in the green quarter.
    EXPECT_EQ(drawn.pixel(28, 60), kGreen);
    EXPECT_THAT(drawn.pixel(68, 50), IsColor(0xBB0000));
}

TEST_F(DrawingTest, ChildrenCoverTheirParentAndLowerOnesCoverHigherOnesWhereSorted) {
    const auto layer = show(*square(kBlue, 64));
    layer->setSortingEnabled(true);
    const auto walker = show(*square(kRed), {10, 14}, layer);
    show(*square(kGreen), {10, 10}, layer);
    EXPECT_EQ(picture().pixel(15, 18), kRed);
    // Red now stands at 6, above green's 10, and so goes behind it; before, at 14, it covered
    // green although it was added first.
    walker->setY(6);
    EXPECT_EQ(picture().pixel(15, 18), kGreen);
    layer->setVisible(false);
    EXPECT_EQ(picture().pixel(15, 18), kBlack);
    EXPECT_EQ(device->stats().visibleNodes, 2);
}

TEST_F(DrawingTest, MoreQuadsThanABufferHoldsAreAllDrawnInOrder) {
    constexpr int kQuads = 6000;
    const auto texture = solidTexture(kRed);
    for (int i = 0; i < kQuads; ++i) {
        const auto dot = make<Image>(device->materialMgr().materialBasicDefault());
        dot->setTextureResource(texture);
        const int row = i / 100;
        dot->setShapeRect(i % 100, row, 1, 1);
        show(*dot);
    }
    show(*square(kGreen, 2));

    const platform::Bitmap drawn = picture();
    // The dots fill 60 rows of 100 without overlapping, and the green square hides four of them.
    EXPECT_EQ(std::ranges::count(drawn.pixels(), kRed), kQuads - 4);
    EXPECT_EQ(drawn.pixel(0, 0), kGreen);
    // The red dots share texture and material but overflow one buffer, so they take two calls; the
    // green texture needs a third.
    EXPECT_EQ(device->stats().drawCalls, 3);
    EXPECT_THROW(device->renderBatcher().queueQuads(device->materialMgr().materialBasicDefault(), *texture, 5462),
                 std::length_error);
}

TEST_F(DrawingTest, FreeTrianglesKeepTheirPlaceAmongQuads) {
    render();
    RenderBatcher& batcher = device->renderBatcher();
    Material& material = device->materialMgr().materialBasicDefault();
    const auto triangle = [&](std::uint32_t color, float side) {
        const std::array<Vertex, 3> corners{{{0, 0}, {side, 0}, {0, side}}};
        // The indices count from the triangle's own first vertex, whatever has been queued before
        // it.
        const std::array<std::uint32_t, 3> indices{2, 0, 1};
        std::ranges::copy(corners, batcher.queueTriangles(material, *solidTexture(color), 3, indices).begin());
    };
    // The three shapes overlap at the corner and shrink in turn, so each stays visible only if
    // they are drawn in the order in which they were queued.
    triangle(kRed, 90);
    const std::array<Vertex, 4> quad{{{0, 0}, {0, 30}, {30, 0}, {30, 30}}};
    std::ranges::copy(quad, batcher.queueQuads(material, *solidTexture(kGreen), 1).begin());
    triangle(kBlue, 20);
    batcher.flushQueue();

    const platform::Bitmap drawn = platform::gpu().screenshot();
    EXPECT_EQ(drawn.pixel(4, 4), kBlue);
    EXPECT_EQ(drawn.pixel(20, 20), kGreen);
    EXPECT_EQ(drawn.pixel(40, 40), kRed);
}

TEST_F(DrawingTest, ContainersOfEveryFormatAreDecoded) {
    // Each is 4 × 4; the blocks hold one colour, the last at half alpha.
    const Bytes dxt1{'A', 'T', 'F', 0, 0, 0, 2, 2, 2, 1, 0x00, 0xF8, 0, 0, 0, 0, 0, 0};
    const Bytes dxt5{'A', 'T', 'F', 0, 0, 0, 255, 0, 0, 0, 0,    0,    4, 2, 2, 1,
                     128, 0,   0,   0, 0, 0, 0,   0, 0, 4, 0x00, 0x00, 0, 0, 0, 0};
    Bytes bgra{'A', 'T', 'F', 0, 0, 0, 0, 2, 2, 1};
    for (int texel = 0; texel < 16; ++texel)
        bgra.insert(bgra.end(), {255, 0, 0, 255});
    addTextureFile(1, "a.atf", dxt1);
    addTextureFile(2, "b.atf", dxt5);
    addTextureFile(3, "c.atf", bgra);
    show(*imageOfFile(1));
    show(*imageOfFile(2), {8, 0});
    show(*imageOfFile(3), {40, 0});
    frame();
    flush();

    const platform::Bitmap drawn = picture();
    EXPECT_EQ(drawn.pixel(4, 4), kRed);
    // The second picture starts at x = 8 and overlaps the first, so its half-transparent green is
    // mixed with the red below.
    EXPECT_THAT(drawn.pixel(12, 4), IsColor(0x7F8200));
    EXPECT_EQ(drawn.pixel(44, 4), kBlue);
}

TEST_F(DrawingTest, TheSamePictureComesBackAfterAContextLoss) {
    addTextureFile(5, quarters());
    show(*imageOfFile(5), {10, 20});
    const auto grey = square(kGreen);
    grey->setMaterial(*make<MaterialGrayified>());
    show(*grey, {50, 50});
    frame(2);
    const platform::Bitmap before = picture();
    // Without this, two pictures that both lack the image would pass as equal.
    ASSERT_EQ(before.pixel(10, 20), kRed);

    platform::gpu().loseContext();
    EXPECT_FALSE(device->isContextValid());
    EXPECT_NE(picture(), before);
    frame(3);
    EXPECT_EQ(picture(), before);
}

TEST_F(DrawingTest, ATextureCanBeRenderedInto) {
    const auto target = square(kRed);
    device->renderState().pushRTT(target->textureResource());
    device->setClearColor(0, 1, 0);
    device->clear();
    EXPECT_EQ(device->renderState().popRTT(), target->textureResource());

    device->setClearColor(0, 0, 0);
    show(*target);
    // The square was red until the clear, so green shows that the clear went into its texture and
    // not to the screen.
    EXPECT_EQ(picture().pixel(8, 8), kGreen);
}

TEST_F(DrawingTest, AnOpaqueGreyPictureDrawsItsOwnShadesAndKeepsThemOnceRenderedInto) {
    // Held as one channel of shades, it must still read as the same grey, not as red.
    constexpr std::uint32_t kDark = 0xFF404040;
    constexpr std::uint32_t kLight = 0xFFC8C8C8;
    platform::Bitmap shades(16, 16, kDark);
    for (int y = 0; y < 16; ++y)
        for (int x = 8; x < 16; ++x)
            shades.setPixel(x, y, kLight);
    const auto image = square(0);
    image->setTextureResource(device->textureMgr().createTextureBitmapData(6, shades));
    show(*image);
    const platform::Bitmap drawn = picture();
    EXPECT_EQ(drawn.pixel(4, 4), kDark);
    EXPECT_EQ(drawn.pixel(12, 12), kLight);

    // Nothing is drawn between push and pop: merely becoming a target must carry the shades over.
    device->renderState().pushRTT(image->textureResource());
    device->renderState().popRTT();
    EXPECT_EQ(picture(), drawn) << "becoming a target lost the picture";
    device->renderState().pushRTT(image->textureResource());
    device->setClearColor(0, 1, 0);
    device->clear();
    device->renderState().popRTT();
    device->setClearColor(0, 0, 0);
    // Green has no place in a single channel of shades, so the texture must by now hold full
    // colours.
    EXPECT_EQ(picture().pixel(12, 12), kGreen);
}

TEST_F(DrawingTest, FramesThatFillNoPixelsKeepTheLastPictureAndStillRenderIntoTextures) {
    const Ref<Node> red = show(*square(kRed), {10, 10});
    ASSERT_EQ(picture().pixel(12, 12), kRed);

    fillPixels(false);
    red->setPosition({50, 50});
    const auto target = square(kRed);
    device->renderState().pushRTT(target->textureResource());
    device->setClearColor(0, 1, 0);
    device->clear();
    device->renderState().popRTT();
    device->setClearColor(0, 0, 0);
    show(*target, {90, 10});
    const platform::Bitmap unfilled = picture();
    // The screen still shows the red square where it was, though its node has moved and a new one
    // has been added.
    EXPECT_EQ(unfilled.pixel(12, 12), kRed);
    EXPECT_EQ(unfilled.pixel(52, 52), kBlack);
    EXPECT_EQ(unfilled.pixel(92, 12), kBlack);

    fillPixels(true);
    const platform::Bitmap filled = picture();
    EXPECT_EQ(filled.pixel(12, 12), kBlack);
    EXPECT_EQ(filled.pixel(52, 52), kRed);
    EXPECT_EQ(filled.pixel(92, 12), kGreen) << "the texture was filled in a frame that filled no pixel of the screen";
}

TEST_F(DrawingTest, ADebugSpriteFollowsItsNodeOverEverythingElse) {
    const auto marker = make<DebugSprite>();
    // The rectangle is 10 wide, and the node's scale makes it reach from 20 to 40, so the point
    // 38, 38 is covered only if the sprite follows the scale.
    marker->sprite().graphics().drawRect({0, 0, 10, 10}, {});
    const auto node = show(*marker, {20, 20});
    node->setScale(2);
    // Added later, this square would normally cover the marker. It takes no touches, so that the
    // hit test below can find the marker's node.
    show(*square(kRed, 90))->setTouchEnabled(false);
    EXPECT_EQ(picture().pixel(38, 38), kBlack);
    EXPECT_EQ(device->rootNode().getHitNode(38, 38), node);
    node->setVisible(false);
    EXPECT_EQ(picture().pixel(38, 38), kRed);
}

} // namespace
} // namespace zanderly::vexlin
