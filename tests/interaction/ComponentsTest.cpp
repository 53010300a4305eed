/*
 * Checks two pieces of grid arithmetic: masks of cells that are placed, grown and merged, and the
 * names that a courtyard piece gets from its eight neighbours. Masks are written as rows of JSON
 * and the results compared in the same form. No scripts are started, so the cases do not depend on
 * each other.
 */
#include "base/Json.h"
#include "interaction/components/ObjectMaskUtil.h"
#include "interaction/components/SequencialComponent.h"
#include "support/ScriptTest.h"

#include <set>

namespace zanderly::interaction {
namespace {

world::ObjectMask mask(std::string_view cells) {
    return world::ObjectMask(json::decode(cells));
}

TEST(ObjectMaskUtil, ContainsOnlyOccupiedCellsOfALaidMask) {
    world::ObjectMask ring = mask("[[0, 1], [1, 2]]");
    EXPECT_FALSE(ObjectMaskUtil::containsCoords(ring, -1, 0));
    // The cell with the 2 comes to lie on this very position, and it does not count as occupied.
    ring.setPosition({.column = 5, .row = 7});
    EXPECT_TRUE(ObjectMaskUtil::containsCoords(ring, 4, 7));
    EXPECT_FALSE(ObjectMaskUtil::containsCoords(ring, 4, 6));
    EXPECT_FALSE(ObjectMaskUtil::containsCoords(ring, 5, 7));
}

TEST(ObjectMaskUtil, Inflates) {
    EXPECT_THAT(ObjectMaskUtil::inflateMask(mask("[[3]]"), 1), IsJson("[[1, 1, 1], [1, 3, 1], [1, 1, 1]]"));
    // Passing true hollows out the original cells: the 1s become 0 and the 3 becomes 2, inside a
    // new border of 1s.
    EXPECT_THAT(ObjectMaskUtil::inflateObjectMask(mask("[[3], [1, 1]]"), 1, true).getMask(),
                IsJson("[[1, 1, 1], [1, 2, 1, 1], [1, 0, 0, 1], [1, 1, 1, 1]]"));
}

TEST(ObjectMaskUtil, MergesOnTheAnchors) {
    EXPECT_THAT(ObjectMaskUtil::mergeMasks(mask("[[1, 1, 3]]"), mask("[[3, 1, 1]]")).getMask(),
                IsJson("[[1, 1, 3, 1, 1]]"));
    EXPECT_THAT(ObjectMaskUtil::mergeMasks(mask("[[1], [2]]"), mask("[[1, 2], [0, 1]]")).getMask(),
                IsJson("[[0, 1], [1, 2], [0, 1]]"));
}

TEST(CourtyardPiece, IsNamedAfterItsLoneSidesAndCompleteCorners) {
    enum { n = 1, ne = 2, e = 4, es = 8, s = 16, sw = 32, w = 64, wn = 128 };
    const std::pair<unsigned, std::string_view> cases[] = {
        {ne | sw, "start"},
        {n | e, "ne"},
        {n | ne | e, "courtyard_ne"},
        {n | ne | e | s, "s_courtyard_ne"},
        {e | es | s | w, "w_courtyard_es"},
        {w | wn | n | e | s, "es_courtyard_wn"},
        {n | ne | e | es | s, "courtyard_nees"},
        {255, "courtyard_neesswwn"},
    };
    for (const auto& [neighbours, name] : cases)
        EXPECT_EQ(SequencialCourtyardComponent::nameOf(neighbours), name);

    std::set<std::string> names;
    for (unsigned neighbours = 0; neighbours < 256; ++neighbours)
        names.insert(SequencialCourtyardComponent::nameOf(neighbours));
    // A corner counts only between two sides that are present. That gives 1 name without sides, 4
    // with one, 2 with opposite and 8 with adjacent sides, 16 with three and 16 with four.
    EXPECT_EQ(names.size(), 47u);
}

} // namespace
} // namespace zanderly::interaction
