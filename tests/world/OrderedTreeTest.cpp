/*
 * Tests the balanced search tree and its multi-value form. The first test drives the tree and a
 * std::map through the same random operations and compares them; the others fix the order of
 * values under one key, and how union and intersection merge two trees.
 */
#include "world/trees/LLRBMultiTree.h"

#include <gmock/gmock.h>

#include <cmath>
#include <map>
#include <random>

namespace zanderly::world {
namespace {

using testing::ElementsAre;

LLRBMultiTree<char> treeOf(std::initializer_list<std::pair<int, char>> entries) {
    LLRBMultiTree<char> tree;
    for (const auto& [key, value] : entries)
        tree.put(key, value);
    return tree;
}

TEST(OrderedTreeTest, AgreesWithAMapAndStaysBalanced) {
    // The fixed seed repeats the same operations in each run, so a failure can be reproduced.
    std::mt19937 random(7);
    LLRBTree<int> tree;
    std::map<int, int> map;
    for (int step = 0; step < 20'000; ++step) {
        const int key = static_cast<int>(random() % 600) - 300;
        const unsigned choice = random() % 20;
        if (choice < 11) {
            tree.put(key, map[key] = step);
        } else if (choice < 18) {
            tree.remove(key);
            map.erase(key);
        } else if (!map.empty()) {
            // The map's own end is erased alongside, and the check for an empty map above keeps
            // std::prev() valid.
            choice == 18 ? tree.deleteMinimum() : tree.deleteMaximum();
            map.erase(choice == 18 ? map.begin() : std::prev(map.end()));
        }
        // This is the height limit of a red-black tree. With no entries it is 2 * log2(1), so an
        // empty tree must have height 0.
        ASSERT_LE(tree.getHeight(), 2 * std::log2(map.size() + 1.0));
        if (step % 100 != 0 || map.empty())
            continue;
        std::map<int, int> held;
        tree.forEach([&held](int each, int value) { held.emplace(each, value); });
        ASSERT_EQ(held, map);
        ASSERT_TRUE(std::ranges::is_sorted(tree.getKeys()));
        ASSERT_EQ(tree.getMinimum(), map.begin()->first);
        // Each value is the step that stored it and so occurs once, which makes the lookup of a
        // key by value unambiguous.
        ASSERT_EQ(tree.getKey(map.rbegin()->second), tree.getMaximum());
    }
}

TEST(OrderedTreeTest, AKeyHoldsEachValueOnceAndGoesWithItsLast) {
    auto tree = treeOf({{7, 'a'}, {7, 'b'}, {7, 'a'}});
    EXPECT_THAT(tree.getValues(), ElementsAre('a', 'b'));
    tree.removeValue(7, 'a');
    // Removing a value the key does not hold must change nothing.
    tree.removeValue(7, 'x');
    EXPECT_EQ(*tree.find(7), 'b');
    tree.removeValue(7, 'b');
    EXPECT_TRUE(tree.empty());
}

TEST(OrderedTreeTest, HeightsDecideTheOrderOfAUnion) {
    const auto a = treeOf({{1, 'a'}, {2, 'b'}});
    // Both trees have height 2, and on such a tie the argument's values come first under a shared
    // key: c before b.
    EXPECT_THAT(a.unionWith(treeOf({{2, 'c'}, {3, 'd'}})).getValues(), ElementsAre('a', 'c', 'b', 'd'));
    EXPECT_THAT(a.getValues(), ElementsAre('a', 'b'));

    const auto tall = treeOf({{5, 'e'}, {1, 'a'}, {9, 'i'}, {3, 'c'}});
    const auto small = treeOf({{3, 'x'}});
    EXPECT_EQ(tall.getHeight(), 3u);
    // With heights 3 and 1 the taller tree's c precedes x, whichever side the union is called on.
    for (const auto& both : {tall.unionWith(small), small.unionWith(tall)})
        EXPECT_THAT(both.getValues(), ElementsAre('a', 'c', 'x', 'e', 'i'));
}

TEST(OrderedTreeTest, AnIntersectionKeepsThisTreesOrder) {
    const auto other = treeOf({{2, 'c'}, {2, 'b'}, {2, 'e'}, {3, 'a'}});
    // The other tree lists c before b under key 2, but the result keeps b before c; e, a key's
    // value found in one tree, drops out.
    EXPECT_THAT(treeOf({{1, 'a'}, {2, 'b'}, {2, 'c'}}).intersection(other).getValues(), ElementsAre('b', 'c'));
}

} // namespace
} // namespace zanderly::world
