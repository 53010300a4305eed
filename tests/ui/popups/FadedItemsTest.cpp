#include "ui/popups/FadedItems.h"
#include "gui/scroll/GUIScrollView.h"
#include "support/GuiTest.h"

namespace zanderly::ui {
namespace {

struct Card : gui::GUIContainer, gui::IScrollableItem {
    void show() override {}
    void hide() override {}
};

using FadedItemsTest = GuiTest;

TEST_F(FadedItemsTest, OnlyTheCardsThatHaveNotFadedOutOfTheRowAreDrawn) {
    // A row of five in sight whose cards shrink, turn over and fade just outside it, as the market's do.
    const auto row = make<gui::GUIScrollView>();
    row->initialize({100, 0}, 5);
    for (const int outside : {-1, 5})
        row->setPositionParams(outside, {.scaleX = -1, .scaleY = -1, .alpha = -2});
    std::vector<Ref<Card>> cards;
    for (int index = 0; index < 6; ++index)
        row->addScrollableItem(*cards.emplace_back(make<Card>()));
    hideFadedItems(*row);
    for (int index = 0; index < 5; ++index)
        EXPECT_TRUE(cards[index]->visible()) << index;
    EXPECT_FALSE(cards[5]->visible()) << "turned over just outside the row, it would cover what stands beside it";

    row->goToChildWithIndex(1);
    hideFadedItems(*row);
    EXPECT_FALSE(cards[0]->visible());
    EXPECT_TRUE(cards[5]->visible());
}

} // namespace
} // namespace zanderly::ui
