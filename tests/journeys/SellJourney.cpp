/*
 * Sells carrots from the warehouse book by touch and checks what the player sees, what stock is
 * left and which message the server hears. A sale is opened, given an amount by step buttons or by
 * the slider's knob, and ended by the sell control or by a tap beside the popup. The server's
 * record of messages lasts through a test, so the checks that nothing was sent come before the
 * first real sale.
 */
#include "journeys/BookJourney.h"
#include "sandbox/server/LocalServer.h"
#include "shell/StageUtil.h"
#include "ui/widgets/controls/Slider.h"

namespace zanderly {
namespace {

using SellJourney = Reading<Journey>;

TEST_F(SellJourney, NoneSellsNothingAndSwipesComeBackHoweverItCloses) {
    start("grown");
    stockMoreGoods(10);
    tapTab("warehouse");
    const Ref<ui::Book> book = openBook();
    const double carrots = stock("carrot");
    const double gold = stock("gold");

    openSale("carrot");
    EXPECT_TRUE(screen::shows(std::to_string(static_cast<int>(carrots))));
    // No step was taken, so the amount is still zero: the popup closes and no message goes out.
    tap(screen::control("sell"));
    settle();
    EXPECT_EQ(currentPopup(), "");
    EXPECT_TRUE(server().heard("sell_property").empty());
    EXPECT_EQ(stock("carrot"), carrots);

    // A touch beside the band closes it too, and sells nothing.
    openSale("carrot");
    stepAmount(1);
    tapBesidePopup();
    settle();
    EXPECT_EQ(currentPopup(), "");
    EXPECT_TRUE(server().heard("sell_property").empty());

    // The book turns by swipes again.
    const Point middle = onBook({300, 0});
    drag(middle, middle + Point{-600, 0}, 20);
    awaitTurn();
    // One swipe turns a whole spread, which moves the index by two pages.
    EXPECT_EQ(book->getCurrentPageIndex(), 2);
    drag(middle, middle + Point{600, 0}, 20);
    awaitTurn();
    EXPECT_EQ(book->getCurrentPageIndex(), 0);

    openSale("carrot");
    stepAmount(1);
    stepAmount(1);
    EXPECT_TRUE(screen::shows("8")) << "two carrots pay 4 gold each";
    tap(screen::control("sell"));
    settle();
    EXPECT_EQ(server().last("sell_property")["sell_amount"], 2);
    EXPECT_EQ(stock("carrot"), carrots - 2);
    EXPECT_EQ(stock("gold"), gold + 8);
}

TEST_F(SellJourney, TheKnobFollowsTheFingerAndALargeSalePaysInFull) {
    start("grown");
    // A stock of 10 makes the middle of the track an exact 5.
    G::property->setValue("carrot", 10);
    tapTab("warehouse");
    openBook();

    // The slider is drawn smaller than the popup: half way along its track is still half the stock.
    openSale("carrot");
    const Ref<ui::Slider> slider = screen::control("amount").as<ui::Slider>();
    ASSERT_TRUE(slider);
    drag(screen::pointOn(slider->knob()), Point{slider->derivedX(), slider->derivedY()}, 20);
    EXPECT_EQ(slider->currentValue(), 5);
    EXPECT_TRUE(screen::shows("20")) << "five carrots pay 4 gold each";
    tap(screen::control("sell"));
    settle();
    EXPECT_EQ(server().last("sell_property")["sell_amount"], 5);

    // A price that no 32-bit integer holds.
    G::property->setValue("carrot", 600'000'000);
    openSale("carrot");
    const Ref<ui::Slider> again = screen::control("amount").as<ui::Slider>();
    // The finger goes to the stage's last column, and the value stops at the full stock.
    drag(screen::pointOn(again->knob()), Point{shell::StageUtil::stageWidth() - 1, again->derivedY()}, 20);
    EXPECT_EQ(again->currentValue(), 600'000'000);
    // 600000000 * 4 = 2400000000, above 2147483647, the largest signed 32-bit value.
    EXPECT_TRUE(screen::shows("2400000000"));
}

} // namespace
} // namespace zanderly
