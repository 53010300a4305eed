#include "gui/grids/GUIGridScrollView.h"
#include "gui/grids/GUISwipedGridContainer.h"
#include "gui/scroll/GUIScrollBar.h"
#include "support/GuiTest.h"

namespace zanderly::gui {
namespace {

using testing::ElementsAre;

struct Item : GUIContainer, IScrollableItem {
    void show() override { shown = true; }
    void hide() override { shown = false; }

    bool shown = false;
};

class GuiScrollTest : public GuiTest {
protected:
    GuiScrollTest() { view->initialize({100, 0}, 3); }

    void addItems(int count) {
        while (count-- > 0)
            view->addScrollableItem(*items.emplace_back(make<Item>()));
    }

    double positionAfterGlide() {
        settle();
        return view->getScrollPosition();
    }

    Ref<GUIScrollView> view = make<GUIScrollView>();
    std::vector<Ref<Item>> items;
};

TEST_F(GuiScrollTest, ShowsTheWindowWithAMarginAndBlendsTheLookOfItsPositions) {
    view->setPositionParams(-1, {.scaleX = 0, .alpha = -1});
    addItems(10);
    view->goToChildWithIndex(2);
    view->moveBy(-25);

    std::string states;
    for (const auto& item : items)
        states += item->mouseEnabled() ? 'T' : item->shown ? 's' : '.';
    EXPECT_EQ(states, ".ssTTs....");
    EXPECT_EQ(items[2]->scaleX(), 0.75);
    EXPECT_EQ(items[2]->alpha(), 0.5);

    view->goToChildWithIndex(9);
    EXPECT_EQ(view->getSelectedChildIndex(), 7);
}

TEST_F(GuiScrollTest, ItemsThatHaveFadedOutOfTheWindowAreNotDrawn) {
    // Cards that shrink, turn over and fade just outside a row, as the market's do: an opaque picture ignores its
    // alpha, so such a card would cover what stands beside it.
    for (const int outside : {-1, 3})
        view->setPositionParams(outside, {.scaleX = -1, .scaleY = -1, .alpha = -2});
    addItems(5);
    items[4]->setVisible(false);
    const auto drawn = [this] {
        std::string states;
        for (const auto& item : items)
            states += item->visible() ? 'v' : '.';
        return states;
    };
    EXPECT_EQ(drawn(), "vvv..");

    view->goToChildWithIndex(1);
    EXPECT_EQ(drawn(), ".vvv.") << "what the owner hid stays hidden";
    view->moveBy(-50);
    EXPECT_LE(items[1]->alpha(), 0);
    EXPECT_EQ(drawn(), "..vv.");
    view->moveBy(130);
    EXPECT_GT(items[0]->alpha(), 0);
    EXPECT_EQ(drawn(), "vvv..");
}

TEST_F(GuiScrollTest, AReleaseSnapsGlidesOrSpringsBack) {
    addItems(10);
    struct Case {
        double drag, lastStep, expected;
    };
    for (const Case c : {Case{-40, 0, 0}, {-60, -1, 1}, {-10, -44, 2}, {-10, -500, 7}, {300, -500, 0}}) {
        view->goToChildWithIndex(0);
        view->moveBy(c.drag);
        view->moveByWithInertia(33, c.lastStep);
        EXPECT_EQ(positionAfterGlide(), c.expected) << c.drag << " " << c.lastStep;
    }
    view->moveBy(300);
    EXPECT_EQ(view->getScrollPosition(), -0.3);
}

TEST_F(GuiScrollTest, AMoveCompletesOnceUnlessItIsStopped) {
    addItems(10);
    int completed = 0;
    view->completeSignal.add(owner.get(), [&] { ++completed; });
    view->moveToItem(5);
    view->moveByOneItem(-1);
    EXPECT_EQ(positionAfterGlide(), 1);
    view->moveToItem(5);
    frame(3);
    view->stop();
    EXPECT_LT(positionAfterGlide(), 5);
    EXPECT_EQ(completed, 1);
}

TEST_F(GuiScrollTest, ChangesBeforeTheWindowLeaveTheVisibleItemsInPlace) {
    addItems(10);
    view->goToChildWithIndex(4);
    view->addScrollableItemAtFront(*make<Item>());
    EXPECT_EQ(view->getScrollableItemAt(view->getSelectedChildIndex()), items[4]);
    view->removeScrollableItem(*items[1]);
    EXPECT_EQ(view->getScrollableItemAt(view->getSelectedChildIndex()), items[4]);
    EXPECT_EQ(items[4]->x(), 400);

    view->goToChildWithIndex(9);
    view->removeScrollableItem(*items[9]);
    EXPECT_EQ(view->getScrollPosition(), 6);
    view->dispose();
    EXPECT_TRUE(items[0]->disposed());
    EXPECT_FALSE(items[9]->disposed());
}

TEST_F(GuiScrollTest, TheBarAppearsWhenThereIsMoreToSeeAndFollowsTheView) {
    addThreePieces("rail", 20, 18);
    addAsset("rail_point", {0, 0, 18, 18});
    addAsset("rail_side", {-18, 0, 18, 18});
    const auto bar = root->add(make<GUIVerticalScrollBar>(939)->setStyle("rail").setTarget(*view).create());
    const auto dynamic = make<GUIHorizontalScrollBar>(900);
    dynamic->setStyle("rail", true, true).setTarget(*view).create();
    addItems(3);
    EXPECT_FALSE(bar->visible());
    addItems(2);
    EXPECT_TRUE(bar->visible());
    view->goToChildWithIndex(1);
    EXPECT_EQ(bar->children().back()->y(), 470);

    addItems(7);
    view->goToChildWithIndex(11);
    EXPECT_EQ(dynamic->children().back()->scaleX(), 189.0 / 18);
    EXPECT_EQ(dynamic->children().back()->x(), 900 - 20 - 189);
}

struct Slot : GUIContainer, IGridSlot {
    void init() override { ++builds; }
    void destroy() override { builds = 0; }
    bool isInited() const override { return builds > 0; }

    int builds = 0;
};

class GuiGridTest : public GuiTest {
protected:
    void fill(auto& target, int count) {
        while (count-- > 0)
            target.addSlot(*slots.emplace_back(make<Slot>()));
    }

    std::vector<int> pageSizes() const {
        std::vector<int> sizes;
        for (const auto& page : grid->pages())
            sizes.push_back(page->getSlotsAmount());
        return sizes;
    }

    Ref<GUIGridContainer> grid = make<GUIGridContainer>(2, 3, 100, 50);
    std::vector<Ref<Slot>> slots;
};

TEST_F(GuiGridTest, SlotsFlowAcrossPagesAndAreBuiltOnceWhileTheirPageIsNear) {
    fill(*grid, 12);
    const auto inserted = make<Slot>();
    grid->addSlotAt(*inserted, 2);
    EXPECT_THAT(pageSizes(), ElementsAre(6, 6, 1));
    EXPECT_EQ(slots[3]->position(), (Point{100, 50}));
    EXPECT_EQ(slots[5]->builds, 1);
    EXPECT_EQ(slots[11]->builds, 0);

    grid->gotoPage(2);
    EXPECT_EQ(slots[0]->builds, 0);
    EXPECT_EQ(grid->removeSlotAt(2), inserted);
    EXPECT_THAT(pageSizes(), ElementsAre(6, 6));
    EXPECT_EQ(grid->currentPage(), 1);
    EXPECT_EQ(slots[11]->builds, 1);
    EXPECT_FALSE(grid->removeSlotAt(12));
}

TEST_F(GuiGridTest, TheSideButtonsTurnThePagesAndHideAtTheEnds) {
    addAsset("arrow", {0, 0, 50, 50});
    const auto previous = root->add(asset("arrow"));
    const auto next = root->add(asset("arrow"), {100, 0});
    fill(*grid, 7);
    grid->fillLastPage([] { return make<Slot>(); });
    grid->setSideButtons(*previous, *next);
    grid->layoutUpdated.add(grid.get(), &GUIGridContainer::updateButtonsView);
    tap({110, 10});
    EXPECT_EQ(grid->currentPage(), 1);
    EXPECT_TRUE(previous->visible());
    EXPECT_FALSE(next->visible());

    grid->removeSlotAt(0);
    EXPECT_THAT(pageSizes(), ElementsAre(6, 5));
}

TEST_F(GuiGridTest, AListOfLinesClosesTheGapOfARemovedSlot) {
    const auto list = make<GUIGridScrollView>();
    list->initialize({234, 313}, 3, 3);
    fill(*list, 7);
    EXPECT_EQ(slots[3]->x(), -234);

    list->removeSlot(*slots[0]);
    EXPECT_EQ(slots[0]->builds, 0);
    EXPECT_EQ(slots[3]->x(), 234);
    EXPECT_EQ(slots[3]->builds, 1);
    EXPECT_EQ(list->getChildrenAmount(), 2);
}

} // namespace
} // namespace zanderly::gui
