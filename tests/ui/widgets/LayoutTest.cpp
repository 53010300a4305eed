/*
 * Checks a paged list, the chain of requests behind it and a row that squeezes its children.
 * Numbers counts the requests made to it and answers only when a test calls deliver or fail, so
 * the test decides when a page arrives. NumberList turns each delivered number into a slot and
 * reports the numbers it holds, which shows gaps and surplus pages directly.
 */
#include "gui/grids/IGridSlot.h"
#include "gui/scroll/GUIScrollView.h"
#include "gui/scroll/SwipeUtil.h"
#include "shell/G.h"
#include "social/requests/PaginalRequest.h"
#include "support/GuiTest.h"
#include "ui/widgets/layout/ScrollablePaginalAbstractView.h"
#include "ui/widgets/layout/SqueezeContainer.h"

namespace zanderly::ui {
namespace {

struct LayoutTest : GuiTest {
    LayoutTest() { G::swipeUtil = make<gui::SwipeUtil>(); }
};

/// The numbers from 0, in ten pages of six.
struct Numbers : social::PaginalRequest {
    int getLimit() const override { return 6; }
    bool isLast() const override { return _cachedData.size() == 60; }
    void makeRequest() override { ++asked; }
    void fail() { requestFailed(); }
    void deliver() {
        // The size before each push is the next number, so the second page holds 6 to 11.
        for (int count = 0; count < getLimit(); ++count)
            _cachedData.push(_cachedData.size());
        requestComplete();
    }

    int asked = 0;
};

struct NumberSlot : gui::GUIContainer, gui::IGridSlot {
    explicit NumberSlot(int shown) : number(shown) {}
    void init() override {}
    void destroy() override {}
    bool isInited() const override { return false; }

    int number;
};

struct NumberList : ScrollablePaginalAbstractView {
    NumberList() : ScrollablePaginalAbstractView({100, 100}, 1, 2) {}
    using ScrollablePaginalAbstractView::requestNext;
    using ScrollablePaginalAbstractView::scrollView;

    Ref<gui::IGridSlot> createSlot(const Value& item) override { return make<NumberSlot>(item.toInt32()); }
    Rect getSwipeRect() const override { return {}; }
    std::vector<int> held() const {
        std::vector<int> numbers;
        forEach([&](gui::IGridSlot& slot) { numbers.push_back(dynamic_cast<NumberSlot&>(slot).number); });
        return numbers;
    }
};

TEST_F(LayoutTest, APagedListHoldsAnUnbrokenWindowOfFewerThanThreePages) {
    const auto numbers = make<Numbers>();
    const auto list = root->add(make<NumberList>());
    list->update(*numbers);
    list->requestNext();
    const auto scroll = [&](double step) {
        for (int times = 0; times < 40; ++times) {
            // A pending page is delivered before the next move, so the list has data to scroll on
            // to.
            if (numbers->isPending())
                numbers->deliver();
            list->scrollView().moveBy(step);
            const std::vector<int> held = list->held();
            ASSERT_LT(held.size(), 18u);
            for (std::size_t index = 1; index < held.size(); ++index)
                ASSERT_EQ(held[index], held[index - 1] + 1);
        }
    };
    scroll(-100);
    EXPECT_EQ(list->held().back(), 59);
    scroll(100);
    EXPECT_EQ(list->held().front(), 0);
    // The way down asks for each of the ten pages once; the way back is served from the cached
    // data.
    EXPECT_EQ(numbers->asked, 10);
}

TEST_F(LayoutTest, AFailedPageEndsTheChainOfRequests) {
    const auto numbers = make<Numbers>();
    numbers->requestAll();
    numbers->requestNext();
    // The extra requestNext does not ask again while the first page is pending. That page's
    // arrival makes requestAll's chain ask for the second, hence 2.
    numbers->deliver();
    EXPECT_EQ(numbers->asked, 2);
    numbers->fail();
    // The failure has ended the chain, so this asks for a single page and its delivery starts no
    // fourth request.
    numbers->requestNext();
    numbers->deliver();
    EXPECT_EQ(numbers->asked, 3);
}

TEST_F(LayoutTest, ChildrenAreCentredUntilTheyMustBeSqueezed) {
    struct Case {
        int children;
        double first;
        double last;
    };
    // Children 68 apart are centred on 312: three stand at 244, 312 and 380. Eleven would need 680
    // between first and last, more than the 625 there is, so the step shrinks to the whole part of
    // 625 / 10 and the last stands at 620. Placing top first puts the first child at the right end
    // instead.
    for (const auto [children, first, last] :
         {Case{1, 312, 312}, {3, 244, 380}, {10, 6, 618}, {11, 0, 620}, {12, 0, 616}}) {
        const auto row = make<SqueezeContainer>(625, 68);
        for (int count = 0; count < children; ++count)
            row->add(make<gui::GUIContainer>());
        row->updatePositionsBottomFirst();
        EXPECT_EQ(row->children().front()->x(), first) << children;
        row->updatePositionsTopFirst();
        EXPECT_EQ(row->children().front()->x(), last) << children;
    }
}

} // namespace
} // namespace zanderly::ui
