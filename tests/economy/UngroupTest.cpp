/*
 * Checks how rewards are split into smaller pieces: each case sets the divisor, with gold as the
 * one property to split, and compares the encoded result, so the order of the pieces counts too.
 */
#include "base/Json.h"
#include "base/Text.h"
#include "economy/drops/DropManager.h"
#include "support/GameTest.h"

namespace zanderly::economy {
namespace {

using UngroupTest = GameTest;

TEST_F(UngroupTest, SplitsOnlyTheNamedPropertiesAndLosesNothing) {
    // 12 by 5 is 2 with 2 left over, so the first two pieces get 3. Empty pieces are dropped,
    // while a negative amount or a divisor of 0 passes through unchanged.
    const struct {
        int divisor;
        std::string_view rewards;
        std::string_view pieces;
    } cases[] = {
        {5, R"([["gold",12],["wood",3]])", R"([["gold",3],["gold",3],["gold",2],["gold",2],["gold",2],["wood",3]])"},
        {5, R"([["gold",3]])", R"([["gold",1],["gold",1],["gold",1]])"},
        {2, R"([["gold",10.9]])", R"([["gold",5],["gold",5]])"},
        {5, R"([["gold",0],["wood",0]])", R"([["wood",0]])"},
        {5, R"([["gold",-7]])", R"([["gold",-7]])"},
        {0, R"([["gold",7]])", R"([["gold",7]])"},
    };
    for (const auto& [divisor, rewards, pieces] : cases) {
        setTables(text::format(R"({{"parameters": [{{"id": "drop_ungroup_properties", "value": ["gold"]}},
                                                   {{"id": "drop_ungroup_divisor", "value": {}}}]}})",
                               divisor));
        EXPECT_EQ(json::encode(DropManager::ungroup(json::decode(rewards))), pieces) << rewards;
    }
}

} // namespace
} // namespace zanderly::economy
