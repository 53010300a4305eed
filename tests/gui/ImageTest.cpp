#include "app/StartUpOwned.h"
#include "gui/MobileUIScale.h"
#include "gui/atlas/GUITextureManager.h"
#include "gui/images/ExternalPictures.h"
#include "gui/images/LoadingManager.h"
#include "platform/image/ImageCodec.h"
#include "platform/net/LoaderQueue.h"
#include "support/GuiTest.h"

namespace zanderly::gui {
namespace {

using Corners = std::vector<Point>;
using testing::Contains;

class GuiContainerTest : public GuiTest {};

TEST_F(GuiContainerTest, BoundsHoldTheOriginAndThePicturesInStagePixels) {
    addAsset("box", {0, 0, 50, 20});
    const auto panel = root->add(make<GUIContainer>(), {10.7, -3.9}, 2);
    panel->add(label("no bounds", "title_and_time", {500, 500}));
    const auto box = panel->add(asset("box"), {100, 0});
    frame();
    EXPECT_EQ(panel->getBounds(), (Rect{10, -3, 300, 40}));

    box->setScaleX(-1);
    frame();
    EXPECT_EQ(box->getBounds(), (Rect{110, -3, 100, 40}));
    touchDown({50, 17});
    EXPECT_EQ(panel->getLocalTouchPoint(), (Point{20, 10}));
}

TEST_F(GuiContainerTest, TakesTouchesOnlyWhileVisibleAndEnabledAndNotDisposed) {
    addAsset("box", {0, 0, 50, 50});
    const auto panel = root->add(make<GUIContainer>());
    const auto box = panel->add(asset("box"));
    int taps = 0;
    panel->onTap(panel.get(), [&] { ++taps; });
    frame();

    panel->setMouseEnabled(false);
    panel->setVisible(false);
    panel->setVisible(true);
    tap({5, 5});
    EXPECT_EQ(taps, 0);
    panel->setMouseEnabled(true);
    tap({5, 5});
    EXPECT_EQ(taps, 1);

    panel->dispose();
    EXPECT_TRUE(box->disposed());
    panel->add(asset("box"));
    tap({5, 5});
    EXPECT_EQ(taps, 1);
}

TEST_F(GuiContainerTest, TheScaleFollowsTheStage) {
    resize(1920, 1080);
    EXPECT_EQ(G::uiScale->scale(), 0.703125);
    EXPECT_EQ(G::uiScale->effectiveWidth(), 1920 / 0.703125);
}

TEST(RegionTest, ARotatedPictureIsCutAlongItsOwnEdges) {
    const Region region{{0.75, 0.5}, {0.5, 1}};
    const vexlin::Quad uv = region.getUVsRaw({.topRight = 0.5, .bottomRight = 0.5});
    EXPECT_EQ((Corners{uv.topLeft, uv.topRight, uv.bottomLeft, uv.bottomRight}),
              (Corners{{0.75, 0.5}, {0.75, 0.75}, {0.5, 0.5}, {0.5, 0.75}}));
}

class GuiImageTest : public GuiTest {};

TEST_F(GuiImageTest, CentresOnlyPicturesWithoutAnOffset) {
    addImage("plain", {0, 0, 101, 51});
    addImage("offset", {0, -11.5, 10, 10});
    EXPECT_EQ(cornersOf(*GUIAssets::getImage("plain.png", kCentered)).front(), (Point{-51, -26}));

    const auto image = GUIAssets::getImage("plain", kCentered);
    GUIAssets::drawImage(*image, "offset.jpg", kCentered);
    EXPECT_EQ(cornersOf(*image).front(), (Point{0, -12}));
}

TEST_F(GuiImageTest, CropsCutThePictureAndRefuseWhatMakesNoSense) {
    addAsset("box", {0, 0, 200, 100});
    const auto image = asset("box");
    image->setCropMethod(CropMethod::RECT_CROP_LEFT_TOP);
    image->cropWidthTo(50);
    EXPECT_EQ(cornersOf(*image), (Corners{{150, 0}, {200, 0}, {150, 100}, {200, 100}}));
    EXPECT_EQ(image->image()->corners()[0].u, 0.75F);
    EXPECT_THROW(image->cropWidth(1.2), std::invalid_argument);
    EXPECT_THROW(image->cropAngle(10), std::logic_error);

    image->setCropMethod(CropMethod::ANGLE_CROP_CW);
    image->cropAngle(30);
    EXPECT_EQ(cornersOf(*image), (Corners{{0, 0}, {57, 0}, {0, 100}, {57, 0}}));
    image->setCropMethod(CropMethod::ANGLE_CROP_CCW);
    image->cropAngle(60);
    EXPECT_EQ(cornersOf(*image), (Corners{{57, 0}, {200, 0}, {0, 100}, {200, 100}}));
    EXPECT_THROW(image->cropAngle(91), std::invalid_argument);

    image->resetCropping();
    image->setRotationOrigin(0.5, 0.5);
    image->setRotation(90);
    EXPECT_EQ(cornersOf(*image), (Corners{{150, -50}, {150, 150}, {50, -50}, {50, 150}}));
}

TEST_F(GuiImageTest, AWedgeAskedForBeforeThePictureAppliesToIt) {
    addAsset("box", {0, 0, 100, 100});
    const auto image = make<GUIImage>();
    image->setCropMethod(CropMethod::ANGLE_CROP_CW);
    image->cropAngle(30);
    GUIAssets::loadAssetToRenderer(*image, "box");
    EXPECT_EQ(cornersOf(*image)[1], (Point{57, 0}));
}

TEST_F(GuiImageTest, AMissingPictureShowsThePlaceholderAndNeverCallsBack) {
    constexpr std::uint32_t kUnknownSheet = 999;
    addImage("popups/on_an_unknown_sheet", {0, 0, 10, 10}, kUnknownSheet);
    for (const std::string name : {"nothing", "on_an_unknown_sheet"}) {
        SCOPED_TRACE(name);
        bool called = false;
        const auto image = asset(name, {.onReady = [&] { called = true; }});
        frame(3);
        EXPECT_EQ(image->originalImageWidth, 64);
        EXPECT_FALSE(called);
        EXPECT_THAT(system.traced, Contains("Missing asset images/popups/" + name));
    }
}

TEST_F(GuiImageTest, ASheetLivesFromItsFirstImageToItsLastUnlessItIsPreloaded) {
    addAsset("box", {0, 0, 10, 10});
    addImage("kept", {0, 0, 10, 10}, kOtherSheet);
    int ready = 0;
    const auto first = asset("box", {.onReady = [&] { ++ready; }});
    const auto second = asset("box");
    EXPECT_EQ(first->node().numChildren(), 1) << "the throbber";
    frame(3);
    EXPECT_EQ(first->node().numChildren(), 0);
    EXPECT_EQ(ready, 1);

    const auto sheet = gui::GUITextureManager::current()->getTextureById(kSheet);
    first->dispose();
    EXPECT_TRUE(sheet->isValid());
    second->dispose();
    EXPECT_FALSE(sheet->isValid());
    const auto again = asset("box", {.onReady = [&] { ++ready; }});
    frame(3);
    EXPECT_EQ(ready, 2);

    gui::GUITextureManager::current()->loadTextureConfig(Value::record({{"101", Value::record({{"preload", true}})}}));
    gui::GUITextureManager::current()->preloadTextures();
    frame(3);
    GUIAssets::getImage("kept")->dispose();
    EXPECT_TRUE(gui::GUITextureManager::current()->getTextureById(kOtherSheet));
}

class WebPictureTest : public GuiTest {
protected:
    static constexpr auto kUrl = "https://pictures.example/a.png";

    WebPictureTest() { app::StartUpOwned::loading->mainLoader().load(); }

    void answerWith(int width, int height) {
        flush();
        http.last().respond(platform::encodePng(platform::Bitmap(width, height, 0xFF00FF00)));
        frame(2);
    }
};

TEST_F(WebPictureTest, IsFetchedOnceAndPaddedToATextureSize) {
    const auto first = icon(kUrl);
    const auto second = icon(kUrl);
    answerWith(100, 60);
    const auto later = icon(kUrl);

    for (const auto& image : {first, second, later}) {
        EXPECT_EQ(cornersOf(*image).back(), (Point{50, 30}));
        EXPECT_EQ(image->image()->corners()[3].u, 0.78125F);
        EXPECT_EQ(image->node().numChildren(), 0);
    }
    EXPECT_EQ(http.exchanges.size(), 1U);

    for (const auto& image : {first, second, later})
        image->dispose();
    const auto afterFreeing = icon(kUrl);
    answerWith(100, 60);
    EXPECT_TRUE(afterFreeing->image());
    EXPECT_EQ(http.exchanges.size(), 2U);
}

TEST_F(WebPictureTest, ALatePictureDoesNotReplaceOneAskedForSince) {
    const auto avatar = icon(kUrl);
    GUIAssets::loadAssetToRenderer(*avatar, "gui_icon_flat_cancel");
    const double width = avatar->originalImageWidth;
    answerWith(7, 7);
    frame(2);
    EXPECT_EQ(avatar->originalImageWidth, width);
    EXPECT_EQ(avatar->node().numChildren(), 0);
}

TEST_F(WebPictureTest, AFileOfTooManyBytesIsDroppedHoweverSmallItsPicture) {
    const auto avatar = icon(kUrl);
    Bytes padded = platform::encodePng(platform::Bitmap(8, 8, 0xFF00FF00));
    padded.resize(ExternalPictures::kMostWebBytes + 1);
    flush();
    http.last().respond(padded);
    frame(2);
    EXPECT_FALSE(avatar->image());
}

TEST_F(WebPictureTest, OtherSchemesOversizedPicturesAndForgottenRequestsShowNothing) {
    icon("file:///etc/passwd#http://");
    flush();
    EXPECT_TRUE(http.exchanges.empty());

    const auto huge = icon(kUrl);
    answerWith(2049, 1);
    icon(kUrl);
    flush();
    EXPECT_FALSE(huge->image());
    EXPECT_EQ(http.exchanges.size(), 1U);

    const auto forgotten = icon("http://pictures.example/b.png");
    GUIAssets::reset();
    answerWith(8, 8);
    EXPECT_FALSE(forgotten->image());
}

} // namespace
} // namespace zanderly::gui
