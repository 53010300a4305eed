/*
 * Opens the modifiers of the bakery in the grown village at each screen size, gathers the visible
 * texts of the one gauge found there, and checks that each stands on the card, which is the
 * gauge's first child.
 */
#include "gui/text/GUITextField.h"
#include "journeys/PanelJourney.h"
#include "ui/widgets/meters/ModifierProgress.h"

namespace zanderly::sample {
namespace {

using MeterScreens = PanelTouches<ScreenJourney>;
INSTANTIATE_SCREENS(MeterScreens);

// Appends depth first. A hidden child is left out together with all that lies below it, while the
// element passed in is neither tested nor added itself.
void collectTexts(const gui::GUIContainer& element, std::vector<Ref<gui::GUITextField>>& texts) {
    for (const Ref<gui::GUIContainer>& child : element.children()) {
        if (!child->visible())
            continue;
        if (const Ref<gui::GUITextField> text = child.as<gui::GUITextField>())
            texts.push_back(text);
        collectTexts(*child, texts);
    }
}

TEST_P(MeterScreens, TheBonusesOfABuildingStandOnTheirCard) {
    start("grown");
    touch("bakery");
    press(screen::control("modifiers"));
    const std::vector<Ref<ui::ModifierProgress>> gauges = screen::all<ui::ModifierProgress>();
    ASSERT_EQ(gauges.size(), 1U);
    EXPECT_TRUE(screen::shows("0%"));

    const Rect card = gauges[0]->children().front()->getBounds().value();
    std::vector<Ref<gui::GUITextField>> texts;
    collectTexts(*gauges[0], texts);
    // Without a text the loop below would pass and prove nothing.
    ASSERT_FALSE(texts.empty());
    for (const Ref<gui::GUITextField>& text : texts)
        EXPECT_TRUE(card.contains(screen::pointOn(*text))) << '"' << text->getText() << "\" is off the card";
    screenshot("panel-bonuses");
}

} // namespace
} // namespace zanderly::sample
