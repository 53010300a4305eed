#include "platform/text/TextLayout.h"
#include "support/Allocations.h"
#include "support/PlatformTest.h"

namespace zanderly::platform {
namespace {

using FontsTest = PlatformTest;

/// Far less than one reading of the system's font configuration, which takes well over a hundred kilobytes.
constexpr std::ptrdiff_t kLessThanAConfiguration = 64 * 1024;
constexpr int kRuntimes = 5;

// A test program, a benchmark or a harness may start the runtime again many times over, and each start reads the
// font configuration afresh.
TEST_F(FontsTest, ARuntimeThatEndsLetsGoOfItsFonts) {
    const auto setAText = [this] {
        restartPlatform();
        const TextLayout layout(U"Zanderly", TextFormat{.font = "sans", .size = 20});
        EXPECT_GT(layout.size().width, 0);
    };
    // What the libraries keep for the life of the process is taken at the first.
    setAText();
    const auto before = static_cast<std::ptrdiff_t>(heapBytes());
    for (int runtime = 0; runtime < kRuntimes; ++runtime)
        setAText();
    EXPECT_LT(static_cast<std::ptrdiff_t>(heapBytes()) - before, kLessThanAConfiguration);
}

} // namespace
} // namespace zanderly::platform
