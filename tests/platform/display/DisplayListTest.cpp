/*
 * Builds small trees of sprites, clips and pictures on a 64 by 64 stage and checks what the
 * display list makes of them. Drawing is judged by single pixels of a screenshot, so coordinates
 * and colours are chosen to tell one possible result from another. Other tests count how often the
 * window is shown, follow a tap from object to stage, or collect events in a string whose order is
 * compared. An object shows and hears of the stage only once it, or an ancestor, is in
 * displayList().
 */
#include "platform/display/DisplayList.h"

#include "platform/display/FrameClip.h"
#include "platform/display/Picture.h"
#include "platform/gpu/Gpu.h"
#include "platform/image/ImageCodec.h"
#include "support/PlatformTest.h"

namespace zanderly::platform {
namespace {

constexpr std::uint32_t kWhite = 0xFFFFFFFF;
constexpr std::uint32_t kRed = 0xFFFF0000;
constexpr std::uint32_t kBlue = 0xFF0000FF;

struct DisplayListTest : PlatformTest {
    DisplayListTest() : PlatformTest({.size = {64, 64}}) {}

    // The square is drawn at the sprite's own origin and moved by its position, so at {5, 5} it
    // covers pixels 5 to 14 each way.
    static Ref<Sprite> square(std::uint32_t color, Point at = {}) {
        Ref<Sprite> sprite = make<Sprite>();
        sprite->graphics().drawRect({0, 0, 10, 10}, {.color = color});
        sprite->setPosition(at);
        return sprite;
    }

    // Takes a new screenshot for each pixel, so a change to the tree shows in the next call with
    // no frame() between.
    static std::uint32_t shownAt(int x, int y) { return gpu().screenshot().pixel(x, y); }
};

TEST_F(DisplayListTest, DrawsChildrenInOrderThroughTheirParentsAndFollowsChanges) {
    const Ref<Sprite> group = make<Sprite>();
    const Ref<Sprite> red = square(kRed);
    group->addChild(*red);
    group->addChild(*square(kBlue, {5, 5}));
    group->setPosition({20, 10});
    group->setScale(2);
    displayList().addChild(*group);
    // Red spans 0 to 10 and blue 5 to 15, together 15, doubled by the scale. On the stage the
    // group starts at 20, 10, so 35, 25 is 7.5, 7.5 inside it, where both squares overlap and the
    // later child shows.
    EXPECT_EQ(group->width(), 30);
    EXPECT_EQ(shownAt(19, 10), kWhite);
    EXPECT_EQ(shownAt(20, 10), kRed);
    EXPECT_EQ(shownAt(35, 25), kBlue);

    // Adding a child that is already there moves it to the end, on top of blue.
    group->addChild(*red);
    EXPECT_EQ(shownAt(35, 25), kRed);
    group->setAlpha(0.5);
    // The lowest byte is 0 in red and 255 in the white behind it, so half of each gives about 128.
    EXPECT_NEAR(shownAt(35, 25) & 0xFF, 128, 1) << "fades as a whole";
    group->removeFromParent();
    EXPECT_EQ(shownAt(35, 25), kWhite);
    // The group is the parent of red, so this would close a circle.
    EXPECT_THROW(red->addChild(*group), std::logic_error);
}

TEST_F(DisplayListTest, SomethingScaledToNothingDoesNotHideWhatFollows) {
    const Ref<Sprite> meter = square(kRed);
    meter->setWidth(0);
    displayList().addChild(*meter);
    displayList().addChild(*square(kBlue, {30, 30}));
    EXPECT_EQ(shownAt(30, 30), kBlue);
    // The scale is 0 by now, so the new width has to come from the unscaled 10. Pixel 19 is the
    // last of the 20.
    meter->setWidth(20);
    EXPECT_EQ(shownAt(19, 0), kRed);
}

TEST_F(DisplayListTest, HidesTheSceneOnlyWhileOpaquePixelsCoverTheWholeStage) {
    struct Case {
        Rect area;
        double alpha;
        bool hides;
    };
    // In turn: an exact fit, one reaching 8 past every edge, one that leaves the top row open, and
    // one that is slightly transparent.
    for (const auto& [area, alpha, hides] : {Case{{0, 0, 64, 64}, 1, true}, Case{{-8, -8, 80, 80}, 1, true},
                                             Case{{0, 1, 64, 64}, 1, false}, Case{{0, 0, 64, 64}, 0.99, false}}) {
        const Ref<Sprite> cover = make<Sprite>();
        cover->graphics().drawRect(area, {.color = kRed, .alpha = alpha});
        displayList().addChild(*cover);
        EXPECT_EQ(gpu().hidesScene(), hides) << area << " at " << alpha;
        cover->removeFromParent();
        EXPECT_FALSE(gpu().hidesScene()) << "as soon as it is gone, before the frame that shows it";
    }
}

TEST_F(DisplayListTest, UnderACoverTheWindowIsShownAgainOnlyAfterAChange) {
    const auto& window = static_cast<const FakeWindow&>(stage().window());
    const Ref<Sprite> cover = make<Sprite>();
    cover->graphics().drawRect({0, 0, 64, 64}, {.color = kRed});
    displayList().addChild(*cover);
    frame();
    const int shown = window.swaps;
    frame(3);
    EXPECT_EQ(window.swaps, shown) << "the same cover was shown again";
    cover->addChild(*square(kBlue));
    // Two frames but one change, hence one more showing. After the removal below both frames are
    // shown, which makes three.
    frame(2);
    EXPECT_EQ(window.swaps, shown + 1);
    EXPECT_EQ(shownAt(0, 0), kBlue);
    cover->removeFromParent();
    frame(2);
    EXPECT_EQ(window.swaps, shown + 3) << "every frame is shown once nothing covers the scene";
}

TEST_F(DisplayListTest, AGlowSurroundsAndAScrollRectangleCuts) {
    const Ref<Sprite> sprite = square(kRed, {20, 20});
    displayList().addChild(*sprite);
    sprite->setGlow(Glow{.color = kBlue, .blur = 4, .strength = 10});
    // A blur of 4 reaches 2 pixels past the left edge at 20, to 18, and is expected there in full
    // blue.
    EXPECT_EQ(shownAt(17, 25), kWhite);
    EXPECT_EQ(shownAt(18, 25), kBlue);
    EXPECT_EQ(shownAt(20, 25), kRed);

    sprite->setGlow({});
    // Column 6 of the drawing moves to the sprite's position. Of its 10 columns 4 are left, at 20
    // to 23, and 5 rows, at 20 to 24; the points below lie just outside on three sides.
    sprite->setScrollRect(Rect{6, 0, 20, 5});
    EXPECT_EQ(shownAt(23, 24), kRed);
    for (const auto& [x, y] : {std::pair(19, 24), {24, 24}, {23, 25}})
        EXPECT_EQ(shownAt(x, y), kWhite) << x << ", " << y;
}

TEST_F(DisplayListTest, ATouchBubblesFromTheTopmostObjectAndCanBeKeptFromTheStage) {
    const Ref<Sprite> panel = square(kRed, {20, 20});
    const Ref<Sprite> button = square(kBlue, {5, 5});
    panel->addChild(*button);
    displayList().addChild(*panel);
    std::string heard;
    const auto note = [&heard](char who) {
        return [&heard, who](const PointerEvent& event) {
            if (event.type() == TouchEvent::kTap)
                heard += who;
        };
    };
    button->touched.add(owner.get(), note('b'));
    panel->touched.add(owner.get(), note('p'));
    // What the stage hears of a tap, it can ask the list whether anything of it lay there.
    stage().addEventListener(TouchEvent::kTap, owner.get(), [&heard](const TouchEvent& tap) {
        heard += displayList().hitTest(tap.position) ? 's' : '-';
    });

    // The button covers 25 to 35 and the panel 20 to 30, so 27, 27 hits both and gives "bps". The
    // point 21, 33 lies within the bounds of the two together but on neither, and gives "-".
    tap({27, 27});
    tap({21, 33});
    // Added after note('b'), so the button still writes its letter, while the panel and the stage
    // hear nothing.
    button->touched.add(owner.get(), [](const PointerEvent& event) { event.stopImmediatePropagation(); });
    tap({27, 27});
    // Disabling the panel takes its button out of reach too, so the last tap gives "-".
    panel->setPointerEnabled(false);
    tap({27, 27});
    EXPECT_EQ(heard, "bps-b-");
}

TEST_F(DisplayListTest, AClipIsToldOfTheStageAndStepsOnlyWhileItPlaysThere) {
    const Ref<FrameClip> clip = make<FrameClip>(std::vector<Ref<DisplayObject>>{square(kRed), square(kBlue)});
    const Ref<Sprite> holder = make<Sprite>();
    int additions = 0;
    clip->addedToStage.add(owner.get(), [&] { ++additions; });
    holder->addChild(*clip);
    clip->play();
    // Playing but off the stage, the clip must not step here, or blue would show first below.
    frame();

    displayList().addChild(*holder);
    EXPECT_EQ(additions, 1);
    EXPECT_EQ(shownAt(0, 0), kRed);
    // At one step a frame, three frames take the two pictures to blue, red, blue. A step after
    // stop() would bring red back.
    frame(3);
    clip->stop();
    frame();
    EXPECT_EQ(shownAt(0, 0), kBlue);
}

TEST_F(DisplayListTest, APictureLoadsInALaterTurnUnlessItIsAbandoned) {
    packageFiles().write("splash.png", encodePng(Bitmap(4, 4, kBlue)));
    const Ref<Picture> picture = make<Picture>();
    std::string heard;
    picture->loaded.add(owner.get(), [&] { heard += "loaded "; });
    picture->failed.add(owner.get(), [&] { heard += "failed "; });
    picture->setScale(4);
    displayList().addChild(*picture);

    picture->load("absent.png");
    flush();
    // Replaced before its turn comes, this load reports nothing, so "failed" is heard once, from
    // the first.
    picture->load("absent.png");
    picture->load("splash.png");
    flush();
    EXPECT_EQ(heard, "failed loaded ");
    EXPECT_EQ(shownAt(15, 15), kBlue);
}

TEST_F(DisplayListTest, APictureKeptAtLessDetailCoversTheSameArea) {
    Bitmap pixels(2, 2, kRed);
    pixels.setPixel(1, 1, kBlue);
    // At a quarter of the detail 2 pixels stand for 8, each covering 4 by 4: 6, 6 falls in the
    // blue one and 8, 8 just outside.
    const Ref<Picture> picture = make<Picture>(pixels, 0.25);
    displayList().addChild(*picture);
    EXPECT_EQ(picture->width(), 8);
    EXPECT_EQ(shownAt(1, 1), kRed);
    EXPECT_EQ(shownAt(6, 6), kBlue);
    EXPECT_EQ(shownAt(8, 8), kWhite);
}

} // namespace
} // namespace zanderly::platform
