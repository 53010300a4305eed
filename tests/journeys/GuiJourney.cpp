/*
 * Plays taps, drags, keys and clock time against a running game, and checks the toolkit's controls
 * and the loading screens by what then shows. A popup defined here holds the controls; openGallery
 * starts the game, queues that popup under its registered name and hands it to a test once it
 * stands. The loading tests instead search the display tree of the current MobileLoader for its
 * picture, and raise by hand the signals that it waits for. Where an effect takes time, frames or
 * a wait come before it is read.
 */
#include "app/Main.h"
#include "base/Text.h"
#include "gui/bars/GUICircleProgressBar.h"
#include "gui/bars/GUIHorizontalProgressBar.h"
#include "gui/bars/GUIVerticalProgressBar.h"
#include "gui/grids/GUIGridScrollView.h"
#include "gui/grids/GUISwipedGridContainer.h"
#include "gui/scroll/GUIScrollBar.h"
#include "gui/scroll/SwipeUtil.h"
#include "gui/text/GUIInputTextField.h"
#include "link/assets/AssetsDownloadManager.h"
#include "platform/display/DisplayList.h"
#include "platform/display/Picture.h"
#include "platform/gpu/GlContext.h"
#include "platform/gpu/Gpu.h"
#include "shell/EventBus.h"
#include "shell/events/LoadingEvents.h"
#include "shell/logging/Logger.h"
#include "support/Journey.h"
#include "ui/loading/LoaderBackground.h"
#include "ui/loading/MobileLoader.h"
#include "ui/popups/PopupEntry.h"
#include "ui/popups/PopupManager.h"
#include "vexlin/Device.h"
#include "views/Layers.h"

#include <algorithm>
#include <array>
#include <functional>
#include <ranges>

namespace zanderly::gui {
namespace {

using platform::KeyCode;
using testing::Contains;
using ui::MobileLoader;

// The children are the cell's only record of its state: init adds the picture, destroy takes it
// away, and isInited follows from the count, so no flag has to be kept in step.
struct Cell : GUIContainer, IGridSlot {
    void init() override { add(asset("trigger_sqr_gold", kWithAlpha)); }
    void destroy() override { removeAllChildren(true); }
    bool isInited() const override { return numChildren() > 0; }
};

/// One of each element of the toolkit, in the sample's art.
struct Gallery : ui::PopupWindow {
    Ref<GUIImage> getBlend() override { return backdrop("popup_big_blende", 60); }
    bool isBlendSwipeActive() const override { return false; }
    bool isFullscreenPopup() const override { return true; }

    void constructed() override {
        PopupWindow::constructed();
        add(asset("window_paper_fill"), {-1920, -1920}, 60);
        addCloseButton();
        addButtons();
        addBars();
        addTexts();
        addList();
        addPages();
        name = addInput({-900, 560});
        secret = addInput({-380, 560});
    }

    // Since y grows before it is used, the six buttons stand at -410, -260, -110, 40, 190 and 340.
    // Green comes twice, so a search for that text would be ambiguous; the second one is reached
    // through the vector.
    void addButtons() {
        double y = -560;
        for (const std::string color : {"green", "orange", "red", "blue", "golden", "green"}) {
            const auto trigger = make<GUITrigger>();
            trigger->setExtendableStyle("button_" + color, 40, 360);
            trigger->addTextField("buttons_40", HAlign::Center, VAlign::Middle).create().setText(color);
            buttons.push_back(add(trigger, {-720, y += 150}));
        }
        // The last button stays untouchable so that a test can tap it and see that no tap is
        // counted.
        buttons.back()->disable();
    }

    void addBars() {
        const auto bar = add(make<GUIHorizontalProgressBar>(600), {-420, -400});
        // The caption is a text of its own, given apart from setValues below; whoever changes the
        // 70 or the 100 has to change both.
        bar->addTextField("numbers_30", 44, "70 / 100").setStyle("progressbar_shelter_blue", 18).create();
        bar->setValues(0, 100, 70);
        add(make<GUIVerticalProgressBar>(300), {-380, 0})->setStyle("progressbar_red", 18).create().setValues(0, 4, 3);
        add(asset("progressbar_indicator_bkgd"), {-160, -180});
        // Placed at the same point as the background and after it, so that the partly filled ring
        // (2 of 3) lies on top.
        add(make<GUICircleProgressBar>("progressbar_indicator_fill"), {-160, -180})->setValues(0, 3, 2);
        const auto cropped = add(asset("trigger_sqr_green"), {60, -180});
        cropped->setCropMethod(CropMethod::RECT_CROP_LEFT_TOP);
        cropped->cropHeight(0.6);
    }

    void addTexts() {
        add(label("The toolkit", "vignette_orange_95", {1200, 140}), {-600, -700});
        add(label("Opens for %p{0} %i{popups/gui_icon_lock} keys", "numbers_50", {700, 80}, {12}), {-460, 70});
        add(label("250", "buttons_50", {700, 80}), {-460, 170})->strikeThrough();
        add(label("A longer text wraps at the edge of its box, and shrinks if it must.", "book_text_36", {600, 110}),
            {-410, 270});
        // Ő and the Greek letters lie outside Latin-1, so this line needs glyphs that the English
        // labels do not.
        add(playerText("Őszi Ελένη", "describe_blue_50", {700, 80}), {-460, 420});
    }

    void addList() {
        list = add(make<GUIGridScrollView>(), {560, -380});
        // Of the 24 cells below, 4 × 3 = 12 fit in the view at once, which leaves the list as much
        // again to scroll to.
        list->initialize({160, 160}, 4, 3);
        // The four visible positions run from 0 to 3, so -1 and 4 are the neighbours just beyond
        // either end.
        for (const int outside : {-1, 4})
            list->setPositionParams(outside, {.alpha = -2});
        for (int cell = 0; cell < 24; ++cell)
            list->addSlot(*make<Cell>());
        add(make<GUIVerticalScrollBar>(560)->setStyle("swipe_bar").setTarget(*list).create(), {850, -420});
        // The filter leaves touches at a local x of -240 or less to other controls. It holds the
        // popup by plain pointer, so it must not be called once the gallery has been destroyed.
        G::swipeUtil->registerScrollView(this, "gallery", gui::SwipeAxis::Y, *list,
                                         [this](Point) { return list->getLocalTouchPoint().x > -240; });
    }

    void addPages() {
        // A page holds 1 × 3 cells, so the five cells make two pages, of three and two. Pages
        // count from 0, and one swipe therefore ends at page 1.
        pages = add(make<GUISwipedGridContainer>(1, 3, 160, 0), {400, 400});
        pages->setSwipeRect({-80, -80, 480, 160});
        for (int cell = 0; cell < 5; ++cell)
            pages->addSlot(*make<Cell>());
    }

    Ref<GUIInputTextField> addInput(Point at) {
        const auto well = make<GUITrigger>();
        // The well is added before the field and so lies beneath it. Its offset of 220 is half of
        // the field's 440, and at 480 it is 40 wider than the text that it frames.
        add(well->setExtendableStyle("button_white", 40, 480).create(), at + Point{220, 40});
        auto field = add(make<GUIInputTextField>("describe_blue_48", 440, 70), at);
        field->setVAlign(VAlign::Middle);
        field->enable();
        return field;
    }

    // In order of creation, so that back() is the disabled one.
    std::vector<Ref<GUITrigger>> buttons;
    Ref<GUIGridScrollView> list;
    Ref<GUISwipedGridContainer> pages;
    Ref<GUIInputTextField> name;
    // Shows plain text until a test turns on displayAsPassword. The Tab test relies on this field
    // being the one that follows name.
    Ref<GUIInputTextField> secret;
};

// Ties the popup's class to the name that addPopup takes; it has to stand before openGallery asks
// for "gallery".
const ui::PopupEntry<Gallery> kEntry("gallery");

Ref<Gallery> openGallery(Journey& journey) {
    journey.start();
    // The gallery is this journey's own popup of the toolkit's controls: nothing in the game opens it.
    G::popwMgr->addPopup("gallery");
    journey.awaitPopup("gallery");
    return G::popwMgr->currentPopup().as<Gallery>();
}

using GuiJourney = ScreenJourney;
INSTANTIATE_SCREENS(GuiJourney);

TEST_P(GuiJourney, TheGalleryAnswersTouchesAndKeysAndSurvivesAContextLoss) {
    const Ref<Gallery> gallery = openGallery(*this);
    // A second one waits behind it.
    G::popwMgr->addPopup("gallery");
    int taps = 0;
    for (const Ref<GUITrigger>& trigger : gallery->buttons)
        trigger->tapped.add(owner.get(), [&] { ++taps; });
    // One tap on an enabled button and one on the disabled one must add up to a single count.
    tap(screen::text("orange"));
    tap(gallery->buttons.back()->label());
    EXPECT_EQ(taps, 1);

    const Point onList = screen::pointOn(*gallery->list);
    // Dragging up by 100 moves the list on from its first child, and dragging left by 200 turns
    // the page. Both are judged after the wait, when the movement has had time to run out.
    drag(onList, onList - Point{0, 100});
    const Point onPage = screen::pointOn(*gallery->pages->pages().front());
    drag(onPage, onPage - Point{200, 0});
    wait(2s);
    EXPECT_GT(gallery->list->getSelectedChildIndex(), 0);
    EXPECT_EQ(gallery->pages->currentPage(), 1);

    tap(gallery->name);
    typeText("Sunny Glade");
    screenshot("gui-typing");
    pressKey(KeyCode::Enter);
    screenshot("gui-gallery");

    // Taken before the context goes, with no input in between, so the reloaded scene has to match
    // it pixel for pixel.
    const platform::Bitmap before = picture();
    platform::gpu().loseContext();
    awaitLoad();
    EXPECT_TRUE(picture() == before);

    tap(screen::control("close"));
    // The reference held here keeps the closed popup alive long enough to be asked. The waiting
    // second gallery must then take its place under the same name.
    EXPECT_TRUE(gallery->disposed());
    EXPECT_EQ(currentPopup(), "gallery");
}

/// The first of the loading screen's parts that `wanted` accepts, or none while no loading screen stands.
Ref<platform::DisplayObject> inLoadingScreen(const std::function<bool(const Ref<platform::DisplayObject>&)>& wanted) {
    std::vector<Ref<platform::DisplayObject>> open;
    if (const Ref<MobileLoader> loader = MobileLoader::instance())
        open.emplace_back(loader);
    while (!open.empty()) {
        // Taking from the back makes this a depth-first walk that starts with the last child. For
        // a loader with children A and B it visits the loader, B, what B holds, and then A;
        // "first" means first in that order.
        const Ref<platform::DisplayObject> shown = open.back();
        open.pop_back();
        if (wanted(shown))
            return shown;
        if (const Ref<platform::Sprite> group = shown.as<platform::Sprite>())
            open.insert(open.end(), group->children().begin(), group->children().end());
    }
    return {};
}

/// Where the loading screen's picture stands on the stage.
Rect loadingPictureOnStage() {
    const Ref<platform::DisplayObject> shown = inLoadingScreen(
        [](const Ref<platform::DisplayObject>& part) { return static_cast<bool>(part.as<ui::LoaderBackground>()); });
    if (!shown)
        return {};
    Matrix toStage;
    // Goes from the picture up to the root and appends one parent's matrix after another. The
    // order matters: the picture's own matrix has to apply first and the root's last.
    for (Ref<platform::DisplayObject> step = shown; step; step = step->parent())
        toStage = toStage.then(step->matrix());
    return toStage.transformBounds(shown->bounds());
}

/// At 4:3, 16:9 and 21:9: the loading screens hide the whole village.
using LoadingScreens = ScreenJourney;
INSTANTIATE_WIDE_SCREENS(LoadingScreens);

TEST_P(LoadingScreens, TheLoadingScreenFillsAndLeavesOnceEverythingHasCome) {
    const Rect stage{0, 0, static_cast<double>(platform::stage().width()),
                     static_cast<double>(platform::stage().height())};
    launch();
    playUntil([] { return MobileLoader::instance() && G::hasBeenInitialized; });
    frame(15);
    EXPECT_TRUE(loadingPictureOnStage().contains(stage)) << "the village shows beside " << loadingPictureOnStage();
    screenshot("loading");
    // The picture is wider than most screens and loses its sides; what it loses holds no cloud cut in two.
    const platform::Bitmap shown = picture();
    // Looks at the outermost column on either side, from a tenth to two fifths of the height: at
    // 1000 pixels, rows 100 to 399.
    for (const int x : {0, shown.width() - 1}) {
        int white = 0;
        for (int y = shown.height() / 10; y < shown.height() * 2 / 5; ++y) {
            const std::uint32_t colour = shown.pixel(x, y);
            // A pixel counts as white if its three low bytes all exceed 245; the top byte is
            // ignored. 0xFFF6F6F6 counts, 0xFFF5FFFF does not.
            white += std::ranges::all_of(std::array{0, 8, 16},
                                         [colour](int shift) { return (colour >> shift & 0xFF) > 245; });
        }
        EXPECT_EQ(white, 0) << "a cloud cut off at x " << x;
    }
    // Once everything has come, the bar runs to its end while the village beneath is drawn into one pixel only, which
    // readies the frame that shows it.
    fillPixels(true);
    auto& scene = dynamic_cast<platform::GlContext&>(G::device->context());
    bool isReadied = false;
    // The limit of 600 frames turns a village that is never readied into a failed expectation
    // instead of an endless loop.
    for (int frames = 0; frames < 600 && MobileLoader::instance() && !isReadied; ++frames) {
        // The back buffer is painted magenta and the counters are emptied before each frame, so
        // the pixels and visibleNodes read afterwards belong to that one frame.
        scene.setRenderTarget(nullptr);
        scene.clear(1, 0, 1, 1);
        G::device->stats() = {};
        frame();
        isReadied = G::device->stats().visibleNodes > 0;
    }
    EXPECT_TRUE(isReadied && MobileLoader::instance()) << "the village was not readied beneath the loading screen";
    // The same colour as clear(1, 0, 1, 1). With red and blue both at 0xFF, the value is the same
    // in either channel order.
    constexpr std::uint32_t kMagenta = 0xFFFF00FF;
    EXPECT_LE(
        std::ranges::count_if(scene.readBackBuffer().pixels(), [](std::uint32_t shown) { return shown != kMagenta; }),
        1)
        << "a frame filled the village beneath the loading screen";
    fillPixels(false);
    EXPECT_FALSE(G::main->isLoadingBarCompleted);
    awaitLoad();
    EXPECT_FALSE(MobileLoader::instance());
    frame();
    EXPECT_GT(G::device->stats().visibleNodes, 0) << "the village is drawn once the loading screen has gone";

    MobileLoader::createWaitingForVillageInit(MobileLoader::Layout::TEXT_LAYOUT);
    MobileLoader::createWaitingForTextures();
    EXPECT_TRUE(loadingPictureOnStage().contains(stage)) << "the village shows beside " << loadingPictureOnStage();
    screenshot("loading-visit");
    // The loader now waits for two things, the village and the textures. The first signal alone
    // must leave it standing; the second removes it.
    G::villageInited.dispatch();
    EXPECT_TRUE(MobileLoader::instance());
    G::device->dispatch(vexlin::events::kTexturesRestored);
    EXPECT_FALSE(MobileLoader::instance());
}

/// The detail of the loading screen's picture, or 0 without one.
double loadingPictureDetail() {
    const Ref<platform::DisplayObject> shown = inLoadingScreen(
        [](const Ref<platform::DisplayObject>& part) { return static_cast<bool>(part.as<platform::Picture>()); });
    return shown ? shown.as<platform::Picture>()->detail() : 0;
}

struct LoadingScreenJourney : Journey {
    LoadingScreenJourney() : Journey({.size = {1024, 768}}) {}
};

TEST_F(LoadingScreenJourney, ItsPictureHasTheDetailThatTheWindowShowsEvenAfterItGrows) {
    launch();
    playUntil([] { return MobileLoader::instance() && G::hasBeenInitialized; });
    EXPECT_EQ(loadingPictureDetail(), 0.5) << "half of the picture's pixels at 1024 × 768";
    // Doubling both sides of the window doubles the detail, from 0.5 to 1. Going back to the
    // smaller size must keep the finer picture.
    resize(2048, 1536);
    frame();
    EXPECT_EQ(loadingPictureDetail(), 1);
    resize(1024, 768);
    frame();
    EXPECT_EQ(loadingPictureDetail(), 1) << "not made again on the way down";
}

TEST_F(LoadingScreenJourney, APackThatArrivesAfterTheVillageCreepsToItsEndAtTheSlowPace) {
    start();
    const Ref<link::AssetsDownloadManager> pack = link::AssetsDownloadManager::current();
    // The loader is made while no pack is current, and the pack returns before the village reports
    // itself ready. The local reference holds on to the pack in between.
    link::AssetsDownloadManager::setCurrent(nullptr);
    MobileLoader::createWaitingForVillageInit();
    link::AssetsDownloadManager::setCurrent(pack);
    G::villageInited.dispatch();
    G::eventBus->dispatchEvent(shell::AssetsDownloadEvent(shell::AssetsDownloadEvent::ASSETS_DOWNLOADED));
    // From 0, ten steps of at most 5 leave the bar short of its end; a step every frame would have ended it.
    wait(2s);
    EXPECT_TRUE(MobileLoader::instance());
    wait(20s);
    EXPECT_FALSE(MobileLoader::instance());
}

/// Counts the loading bar's steps by the line that each writes.
struct BarSteps : shell::ILogger {
    void log(shell::LogLevel, const std::string& line) override { count += text::contains(line, "Loader at ") ? 1 : 0; }
    int count = 0;
};

TEST_F(LoadingScreenJourney, TheRunToTheEndKeepsItsPaceThroughFramesLongerThanItsTicks) {
    // A round of the loop below is meant to last 3 × 33 = 99 ms: 66 ms are added to the clock by
    // hand, and frame() is counted on for the remaining tick.
    constexpr platform::Millis kTick = 33;
    constexpr int kTicksInAFrame = 3;
    start();
    MobileLoader::createWaitingForVillageInit();
    const auto steps = make<BarSteps>();
    shell::Logger::addLogger(steps);
    const platform::Millis began = clock.elapsed;
    G::villageInited.dispatch();
    // Gives up after 10 seconds of game time, so that a bar that never ends fails the test instead
    // of hanging it.
    while (MobileLoader::instance() && clock.elapsed - began < 10'000) {
        clock.elapsed += (kTicksInAFrame - 1) * kTick; // the frame's own work
        frame();
    }
    // Matches by address, so that just this test's logger goes and others stay registered.
    shell::Logger::removeLoggersIf([&](const shell::ILogger& logger) { return &logger == steps.get(); });
    EXPECT_FALSE(MobileLoader::instance());
    // The step that reaches 100 % writes no line.
    EXPECT_LE(clock.elapsed - began, (steps->count + 1 + kTicksInAFrame) * kTick)
        << steps->count + 1 << " steps of the bar took " << clock.elapsed - began << " ms";
}

using InputFieldJourney = Journey;

TEST_F(InputFieldJourney, TabHandsOnAndLeavingWritesTheTrimmedTextBack) {
    const Ref<Gallery> gallery = openGallery(*this);
    int completed = 0;
    gallery->name->onCompleteSignal.add(owner.get(), [&] { ++completed; });
    tap(gallery->name);
    typeText("  Őszi ");
    // Tab ends the editing of name, which trims the blanks around the word and completes once, and
    // the next letters go to secret.
    pressKey(KeyCode::Tab);
    typeText("abc");
    pressKey(KeyCode::Back);
    EXPECT_EQ(gallery->name->getText(), "Őszi");
    EXPECT_EQ(completed, 1);
    EXPECT_THAT(screen::texts(), Contains("abc"));

    // Masking changes what is drawn, one star for a letter, while getText goes on giving the real
    // text.
    gallery->secret->displayAsPassword(true);
    EXPECT_THAT(screen::texts(), Contains("***"));
    EXPECT_EQ(gallery->secret->getText(), "abc");
    frame();

    // Typing replaces the earlier "Őszi" instead of adding to it, and a tap on another control
    // writes the text back just as Tab does.
    tap(gallery->name);
    typeText("Ada");
    tap(screen::text("orange"));
    EXPECT_EQ(gallery->name->getText(), "Ada");
    // The range names the characters to keep: from "aB1c" the capital and the digit fall out.
    gallery->name->setStrippedText("a-z", "aB1c");
    EXPECT_EQ(gallery->name->getText(), "ac");
}

TEST_F(InputFieldJourney, TheSceneMakesRoomForTheKeyboardUntilTheFieldHasGone) {
    const Ref<Gallery> gallery = openGallery(*this);
    gallery->name->setKeyboardMargin(400);
    tap(gallery->name);
    wait(3s);
    // The editor is the last child of the display list while the field is being edited; after the
    // popup has gone, this position no longer leads to it, hence the reference.
    const Ref<platform::DisplayObject> editor = platform::displayList().children().back();
    // The margin of 400 comes out as 200 pixels on this stage, with 2 allowed for rounding.
    EXPECT_NEAR(editor->y() + editor->height(), platform::stage().height() - 200, 2);
    EXPECT_LT(G::device->rootNode().y(), 0);

    // Removes the whole popup in mid-edit, without leaving the field first. The scene must return
    // to exactly 0 and the editor must leave the stage.
    gallery->remove();
    frame(2);
    EXPECT_EQ(G::device->rootNode().y(), 0);
    EXPECT_FALSE(editor->parent());
}

} // namespace
} // namespace zanderly::gui
