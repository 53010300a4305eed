#include "support/RendererTest.h"

// Only the address sanitizer's allocator can be watched.
#if defined(__clang__)
#if __has_feature(address_sanitizer)

#include <sanitizer/allocator_interface.h>

namespace zanderly::vexlin {
namespace {

thread_local int allocations = 0;

struct SteadyFrameTest : RendererTest {};

TEST_F(SteadyFrameTest, MovingSortingAndDrawingAllocateNothing) {
    ASSERT_TRUE(__sanitizer_install_malloc_and_free_hooks([](const volatile void*, std::size_t) { ++allocations; },
                                                          [](const volatile void*) {}));
    device->rootNode().setSortingEnabled(true);
    std::vector<Ref<Node>> nodes;
    for (int i = 0; i < 200; ++i)
        nodes.push_back(show(*square(0xFFFFFFFF), {0, i * 2.0}));
    render();
    ASSERT_GT(std::exchange(allocations, 0), 0);

    for (const Ref<Node>& node : nodes)
        node->setY(500 - node->y());
    render();
    EXPECT_EQ(allocations, 0);
    EXPECT_EQ(device->rootNode().getChild(0), nodes.back());
}

} // namespace
} // namespace zanderly::vexlin

#endif
#endif
