#include "gui/MobileUIScale.h"
#include "gui/text/GUITextField.h"
#include "journeys/PanelJourney.h"
#include "journeys/ShopJourney.h"
#include "shell/StageUtil.h"
#include "views/ranges/ModifierProgress.h"

namespace zanderly::sample {
namespace {

/// The real pixels at 4:3, 16:9 and 21:9, for what keeps to the screen's edges.
class ThreeWidths : public Journey, public testing::WithParamInterface<platform::WindowSize> {
protected:
    ThreeWidths() : Journey({.size = GetParam(), .realPixels = true}) {}
};

using PanelFrameScreens = PanelTouches<Shopping<ThreeWidths>>;
INSTANTIATE_TEST_SUITE_P(Screens, PanelFrameScreens,
                         testing::Values(ScreenJourney::kSizes[0], ScreenJourney::kSizes[1],
                                         platform::WindowSize{2520, 1080}));

void collectTexts(const gui::GUIContainer& element, std::vector<Ref<gui::GUITextField>>& texts) {
    for (const Ref<gui::GUIContainer>& child : element.children()) {
        if (!child->visible())
            continue;
        if (const Ref<gui::GUITextField> text = child.as<gui::GUITextField>())
            texts.push_back(text);
        collectTexts(*child, texts);
    }
}

TEST_P(PanelFrameScreens, TheBonusesOfABuildingStandOnTheirCard) {
    start("grown");
    touch("bakery");
    press(screen::control("modifiers"));
    const std::vector<Ref<views::ModifierProgress>> gauges = screen::all<views::ModifierProgress>();
    ASSERT_EQ(gauges.size(), 1U);
    EXPECT_TRUE(screen::shows("0%"));

    const Rect card = gauges[0]->children().front()->getBounds().value();
    std::vector<Ref<gui::GUITextField>> texts;
    collectTexts(*gauges[0], texts);
    ASSERT_FALSE(texts.empty());
    for (const Ref<gui::GUITextField>& text : texts)
        EXPECT_TRUE(card.contains(screen::pointOn(*text))) << '"' << text->getText() << "\" is off the card";
    screenshot("panel-bonuses");
}

TEST_P(PanelFrameScreens, TheCloseButtonKeepsToTheUpperRightCornerOfEveryScreen) {
    start("grown");
    touch("bakery");
    const Point close = screen::control("close")->node().derivedPosition();
    const double scale = G::uiScale->scale();
    EXPECT_NEAR(close.x, shell::StageUtil::stageWidth() - 119 * scale, 1);
    EXPECT_NEAR(close.y, shell::StageUtil::stageHeight() / 2 - (452 + 220) * scale, 1);
}

TEST_P(PanelFrameScreens, TheShopCountsWhatTheVillageHolds) {
    start("grown");
    settle();
    openTab("buildings");
    EXPECT_TRUE(screen::shows("1/1"));
    screenshot("shop-grown");
}

} // namespace
} // namespace zanderly::sample
