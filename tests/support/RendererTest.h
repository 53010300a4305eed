#pragma once

#include "support/PlatformTest.h"
#include "support/TestRenderer.h"

namespace zanderly {

/// The fixture for whatever needs a device with a context. Its GPU draws nothing. A missing or damaged file that the
/// test did not take with `takeProblems` fails it.
class RendererTest : public PlatformTest, public TestRenderer {
protected:
    explicit RendererTest(PlatformOptions options = {})
        : PlatformTest(std::move(options)), TestRenderer(static_cast<TestPlatform&>(*this)) {}
    ~RendererTest() override;
};

/// The same with real pixels, on a small stage that is cleared to black.
///
///     show(*image, {10, 10});
///     EXPECT_THAT(picture().pixel(12, 12), IsColor(0xFF0000));
class PixelTest : public RendererTest {
protected:
    explicit PixelTest(platform::WindowSize size = {128, 96}) : RendererTest({.size = size, .realPixels = true}) {}
};

/// Matches a pixel whose red, green and blue are each within the tolerance of 0xRRGGBB.
testing::Matcher<std::uint32_t> IsColor(std::uint32_t rgb, int tolerance = 2);

} // namespace zanderly
