/*
 * Checks three static calculations behind the supply centre's popups without building a view: the
 * percentage of a special offer, the place of a trader's offer and the split of his goods into
 * rows. Costs and goods are written as JSON and decoded into the values the functions take. The
 * tests share no state.
 */
#include "base/Json.h"
#include "ui/popups/supply/SupplyCenterViews.h"

#include <gtest/gtest.h>

namespace zanderly::ui {
namespace {

// In doubles 1 - 0.8 lands just under 0.2, so cutting a hundred times that straight away would
// give 19 instead of 20. A true fraction is still cut: half a per cent shows as 0.
TEST(MarketRulesTest, TheDiscountIsCutAfterTheDivisionsErrorIsRoundedAway) {
    const struct {
        const char* offer;
        const char* regular;
        int percent;
    } cases[] = {
        {R"([["gold", 60]])", R"([["gold", 100]])", 40},
        {R"([["gold", 80]])", R"([["gold", 100]])", 20},
        {R"([["gold", 90]])", R"([["gold", 100]])", 10},
        {R"([["gold", 99.5]])", R"([["gold", 100]])", 0},
        // Averaged over the resources that both ask for; the others do not count.
        {R"([["gold", 50], ["wood", 90], ["stone", 1]])", R"([["gold", 100], ["wood", 100]])", 30},
        {R"([["premium", 5]])", R"([["gold", 100]])", 0},
        {R"([["gold", 5]])", R"([["gold", 0]])", 0},
        {R"([["gold", 0]])", R"([["gold", 0]])", 0},
        {"[]", R"([["gold", 100]])", 0},
    };
    for (const auto& each : cases)
        EXPECT_EQ(SupplyCenterSpecialOfferView::discountPercent(json::decode(each.offer), json::decode(each.regular)),
                  each.percent)
            << each.offer << " against " << each.regular;
}

TEST(MarketRulesTest, TheTradersOffersStandCentredOnHisBalloon) {
    EXPECT_EQ(SupplyCenterOffersView::slotX(0, 1), -176);
    EXPECT_EQ(SupplyCenterOffersView::slotX(0, 3), -176 - 282);
    EXPECT_EQ(SupplyCenterOffersView::slotX(2, 3), -176 + 282);
}

// Goods without a trader_amount are skipped, yet the table's last entry still closes the open row,
// even an empty one. With 5 sold and 2 kept, the fifth fills a row and the end adds one of 0; with
// 5 sold alone, both fall on the same entry and give one row.
TEST(MarketRulesTest, TheTradersGoodsFillRowsOfFiveAndTheTablesEndClosesTheLastRow) {
    const auto rows = [](int sold, int notSold) {
        Value table = Value::list();
        for (int index = 0; index < sold; ++index)
            table.push(json::decode(R"({"id": "sold", "trader_amount": 1, "regular_cost": [["gold", 5]]})"));
        for (int index = 0; index < notSold; ++index)
            table.push(json::decode(R"({"id": "kept", "regular_cost": [["gold", 5]]})"));
        std::vector<std::size_t> sizes;
        for (const std::vector<Value>& row : SupplyCenterListView::goodsRows(table))
            sizes.push_back(row.size());
        return sizes;
    };
    using Sizes = std::vector<std::size_t>;
    EXPECT_EQ(rows(5, 2), (Sizes{5, 0}));
    EXPECT_EQ(rows(5, 0), (Sizes{5}));
    EXPECT_EQ(rows(7, 0), (Sizes{5, 2}));
    EXPECT_EQ(rows(3, 2), (Sizes{3}));
    EXPECT_EQ(rows(0, 2), (Sizes{0}));
    EXPECT_EQ(rows(0, 0), (Sizes{}));
}

} // namespace
} // namespace zanderly::ui
