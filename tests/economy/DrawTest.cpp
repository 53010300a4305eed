/*
 * Checks reward draws against a fixed seed, so that both the results and the count of random
 * numbers used are known. The script actions draw from the seeded generator, and numbersTaken then
 * replays it to count the steps. RandomDraw also lists the weights of its items, which
 * RandomDrawShuffle turns into a reel for display. That reel must not touch the seeded generator.
 */
#include "economy/draws/RandomDraw.h"
#include "economy/draws/RandomDrawShuffle.h"
#include "shell/ConcurrentRandom.h"
#include "support/ScriptTest.h"

namespace zanderly::economy {
namespace {

using shell::ConcurrentRandom;

/// The numbers that follow from it are 0.001, 0.564, 0.193 and 0.809.
constexpr std::int32_t kSeed = 1;

class Draws : public ScriptTest {
protected:
    Draws() {
        startScripts(R"({"random_spawns": [{"id": "fox"}, {"id": "owl"}], "random_resources": [{"id": "coins"}]})");
        ConcurrentRandom::setSeed(kSeed);
    }

    /// Also puts the generator back.
    static int numbersTaken() {
        // Starts from kSeed and steps until the seed reached by the test comes up again. This
        // holds if the test set no other seed; otherwise the loop may run very long.
        const std::int32_t reached = ConcurrentRandom::seed();
        int count = 0;
        for (ConcurrentRandom::setSeed(kSeed); ConcurrentRandom::seed() != reached; ConcurrentRandom::nextInt())
            ++count;
        ConcurrentRandom::setSeed(kSeed);
        return count;
    }
};

TEST_F(Draws, OnlyARewardWithAChanceTakesANumber) {
    const auto stack = run(R"([{"type": "action", "name": "draw_rewards", "target": "stack", "args": [["rewards_drop", [
        {"type": "gold", "guaranteed_amount": 5, "additional_amount": 9},
        {"type": "wood", "guaranteed_amount": 1, "additional_chance": 0.5, "additional_amount": 2.5},
        {"type": "clay", "additional_chance": 0.5, "additional_amount": 2},
        {"type": "iron", "additional_chance": 0.2, "additional_amount": 4}]]]}])");
    EXPECT_THAT(stack->contentsRaw(), IsJson(R"([["resources", [["gold", 5], ["wood", 3], ["iron", 4]]]])"));
    EXPECT_EQ(numbersTaken(), 3);
}

// Children are tried in order and the first that yields an item wins, otherwise the parent's own
// item stands. In the fifth tree 0.564 misses fox, the child without an item takes no number, and
// 0.193 hits owl. Normalised children share one number: 0.564 of 8 is about 4.5, past the 2 of
// fox. In the last tree it picks the first branch, whose child misses, and owl follows without a
// further number.
TEST_F(Draws, ATreeGivesItsDeepestItemFromAFixedSeed) {
    const struct {
        const char *tree, *pushed;
        int numbers;
    } cases[] = {
        {R"({"chance": 0, "item": "fox"})", "null", 1},
        {R"({"chance": 1, "item": "fox", "normalized_children": true})", R"(["random_spawns", "fox"])", 1},
        {R"({"chance": 1, "item": "unknown", "children": [{"chance": 1}]})", "null", 0},
        {R"({"chance": "luck", "item": "coins", "children": [{"chance": "no_such_key", "item": "fox"}]})",
         R"(["random_resources", "coins"])", 2},
        {R"({"chance": 1, "item": "coins", "children": [{"chance": 0.5, "item": "fox"}, {"chance": 1},
             {"chance": 0.5, "item": "owl"}, {"chance": 1, "item": "fox"}]})",
         R"(["random_spawns", "owl"])", 3},
        {R"({"chance": 1, "normalized_children": true,
             "children": [{"chance": 2, "item": "fox"}, {"chance": 6, "item": "owl"}]})",
         R"(["random_spawns", "owl"])", 2},
        {R"({"chance": 1, "normalized_children": true,
             "children": [{"chance": 6, "children": [{"chance": 0, "item": "fox"}]}, {"chance": 2, "item": "owl"}]})",
         R"(["random_spawns", "owl"])", 3},
    };
    for (const auto& [tree, pushed, numbers] : cases) {
        const auto stack = run(text::format(
            R"([{{"type": "action", "name": "draw", "target": "stack", "args": [["luck", 1], ["draws", {}]]}}])",
            tree));
        // Removes the value that the chance "luck" refers to, so that the first entry left is the
        // drawn item, or null if there was none.
        stack->pop("luck");
        EXPECT_THAT(stack->contentsRaw()[0].orElse(nullptr), IsJson(pushed)) << tree;
        EXPECT_EQ(numbersTaken(), numbers) << tree;
    }
}

TEST_F(Draws, TheReelFollowsTheWeightsAndTakesNoSeededNumber) {
    const auto draw = make<RandomDraw>(parse(R"({"chance": 0.5, "item": "fox", "children": [
        {"chance": 0.5, "item": "fox"}, {"chance": 0.75, "item": "coins"}]})"),
                                       *make<script::Stack>());
    // Chances multiply along the path and add up per item: fox has 0.5 + 0.5 * 0.5, coins 0.5 *
    // 0.75. These are weights, and their sum may pass 1.
    EXPECT_THAT(draw->getItems(), IsJson(R"({"fox": 0.75, "coins": 0.375})"));

    const auto reel = make<RandomDrawShuffle>();
    reel->init(draw->getItems(), nullptr);
    std::map<std::string, int> seen;
    // Of the total 1.125, fox holds two thirds and coins one third, which become 67 and 34 places,
    // rounded up from 100. Two full rounds of 101 must therefore give exact counts, whatever the
    // shuffle.
    for (int i = 0; i < 2 * (67 + 34); ++i)
        ++seen[reel->getNextItem()->getId()];
    EXPECT_EQ(seen, (std::map<std::string, int>{{"fox", 2 * 67}, {"coins", 2 * 34}}));
    EXPECT_EQ(numbersTaken(), 0);
}

} // namespace
} // namespace zanderly::economy
