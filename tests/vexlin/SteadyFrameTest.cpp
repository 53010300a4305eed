/*
 * Guards against heap allocations in a frame that only moves, re-sorts and draws nodes. A first
 * render lets buffers grow, and the count taken after it must not change.
 */
#include "support/Allocations.h"
#include "support/RendererTest.h"

namespace zanderly::vexlin {
namespace {

struct SteadyFrameTest : RendererTest {};

TEST_F(SteadyFrameTest, MovingSortingAndDrawingAllocateNothing) {
    if (!allocationsSoFar())
        GTEST_SKIP() << "Only the address sanitizer's allocator can be watched";
    device->rootNode().setSortingEnabled(true);
    constexpr int kSquares = 200;
    std::vector<Ref<Node>> nodes;
    nodes.reserve(kSquares);
    for (int i = 0; i < kSquares; ++i)
        nodes.push_back(show(*square(0xFFFFFFFF), {0, i * 2.0}));
    render();
    const int warmedUp = *allocationsSoFar();
    // A counter stuck at zero would make the comparison below pass without proving anything.
    ASSERT_GT(warmedUp, 0);

    // This reverses the order: y 0 becomes 500 and y 398 becomes 102, so the last node must end up
    // first.
    for (const Ref<Node>& node : nodes)
        node->setY(500 - node->y());
    render();
    EXPECT_EQ(allocationsSoFar(), warmedUp);
    EXPECT_EQ(device->rootNode().getChild(0), nodes.back());
}

} // namespace
} // namespace zanderly::vexlin
