#include "gui/Elements.h"
#include "gui/MobileUIScale.h"
#include "gui/bars/GUICircleProgressBar.h"
#include "gui/bars/GUIHorizontalProgressBar.h"
#include "gui/bars/GUIVerticalProgressBar.h"
#include "gui/grids/GUIGridScrollView.h"
#include "gui/scroll/GUIScrollBar.h"
#include "platform/gpu/Gpu.h"
#include "support/Journey.h"
#include "views/Layers.h"

namespace zanderly::gui {
namespace {

struct Cell : GUIContainer, IGridSlot {
    void init() override { add(asset("trigger_sqr_gold", kWithAlpha)); }
    void destroy() override { removeAllChildren(true); }
    bool isInited() const override { return numChildren() > 0; }
};

/// One of each element of the toolkit, in the sample's art.
struct Gallery : GUIContainer {
    void constructed() override {
        GUIContainer::constructed();
        addButtons();
        addBars();
        addTexts();
        addList();
    }

    void addButtons() {
        double y = -560;
        for (const std::string color : {"green", "orange", "red", "blue", "golden", "green"}) {
            const auto trigger = make<GUITrigger>();
            trigger->setExtendableStyle("button_" + color, 40, 360);
            trigger->addTextField("buttons_40", HAlign::Center, VAlign::Middle).create().setText(color);
            buttons.push_back(add(trigger, {-720, y += 150}));
        }
        buttons.back()->disable();
        const auto close = make<GUITrigger>();
        close->setStyle("trigger_rnd_red").setBackground("trigger_rnd_outlline_white_bkgd");
        add(close->setAsset("gui_icon_flat_cancel").create(), {860, -620});
    }

    void addBars() {
        const auto bar = add(make<GUIHorizontalProgressBar>(600), {-420, -400});
        bar->addTextField("numbers_30", 44, "70 / 100").setStyle("progressbar_shelter_blue", 18).create();
        bar->setValues(0, 100, 70);
        add(make<GUIVerticalProgressBar>(300), {-380, 0})->setStyle("progressbar_red", 18).create().setValues(0, 4, 3);
        add(asset("progressbar_indicator_bkgd"), {-160, -180});
        add(make<GUICircleProgressBar>("progressbar_indicator_fill"), {-160, -180})->setValues(0, 3, 2);
        const auto cropped = add(asset("trigger_sqr_green"), {60, -180});
        cropped->setCropMethod(CropMethod::RECT_CROP_LEFT_TOP);
        cropped->cropHeight(0.6);
    }

    void addTexts() {
        add(label("The toolkit", "vignette_orange_95", {1200, 140}), {-600, -700});
        add(label("Opens for %p{0} %i{popups/gui_icon_lock} keys", "numbers_50", {700, 80}, {12}), {-460, 70});
        add(label("250", "buttons_50", {700, 80}), {-460, 170})->strikeThrough();
        add(label("A longer text wraps at the edge of its box, and shrinks if it must.", "describe_36", {600, 110}),
            {-410, 270});
        add(playerText("Őszi Ελένη", "buttons_50", {700, 80}), {-460, 420});
    }

    void addList() {
        const auto list = add(make<GUIGridScrollView>(), {560, -380});
        list->initialize({160, 160}, 5, 3);
        for (const int outside : {-1, 5})
            list->setPositionParams(outside, {.alpha = -2});
        for (int cell = 0; cell < 24; ++cell)
            list->addSlot(*make<Cell>());
        add(make<GUIVerticalScrollBar>(720)->setStyle("swipe_bar").setTarget(*list).create(), {850, -420});
        list->moveBy(-160);
    }

    std::vector<Ref<GUITrigger>> buttons;
};

using GuiJourney = ScreenJourney;
INSTANTIATE_SCREENS(GuiJourney);

TEST_P(GuiJourney, TheGalleryLooksTheSameAfterAContextLoss) {
    start();
    G::layers->disableWorldLayers();
    const auto gallery = make<Gallery>();
    gallery->setPosition({platform::stage().width() / 2.0, platform::stage().height() / 2.0});
    gallery->setScale(G::uiScale->scale());
    G::layers->tooltipLayer->addChild(gallery->node());
    wait(1s);
    screenshot("gui-gallery");

    const platform::Bitmap before = platform::gpu().screenshot();
    platform::gpu().loseContext();
    wait(10s);
    EXPECT_TRUE(platform::gpu().screenshot() == before);
}

} // namespace
} // namespace zanderly::gui
