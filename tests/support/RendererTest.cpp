/*
 * Fails a test for file problems left at teardown, and matches pixels by comparing red, green and
 * blue one at a time.
 */
#include "support/RendererTest.h"

#include "base/Text.h"

namespace zanderly {
namespace {

class ColorMatcher {
public:
    using is_gtest_matcher = void;

    ColorMatcher(std::uint32_t rgb, int tolerance) : _rgb(rgb), _tolerance(tolerance) {}

    // The top byte, alpha, plays no part in the match or in the message.
    bool MatchAndExplain(std::uint32_t pixel, testing::MatchResultListener* listener) const {
        *listener << text::format("which is {:06X}", pixel & 0xFFFFFF);
        return std::ranges::all_of(std::array{16, 8, 0}, [&](int shift) {
            // The channels become signed before the subtraction, since an unsigned difference
            // below zero would wrap around. With a tolerance of 2, 0xFF0000 accepts 0xFD0200 but
            // not 0xFC0000.
            return std::abs(static_cast<int>(pixel >> shift & 0xFF) - static_cast<int>(_rgb >> shift & 0xFF)) <=
                   _tolerance;
        });
    }

    void DescribeTo(std::ostream* out) const { *out << text::format("is the colour {:06X}", _rgb); }
    void DescribeNegationTo(std::ostream* out) const { *out << text::format("is not the colour {:06X}", _rgb); }

private:
    std::uint32_t _rgb;
    int _tolerance;
};

} // namespace

RendererTest::~RendererTest() {
    EXPECT_THAT(takeProblems(), testing::IsEmpty()) << "The renderer missed files that the test did not expect it to";
}

testing::Matcher<std::uint32_t> IsColor(std::uint32_t rgb, int tolerance) {
    // The alias `is_gtest_matcher` is what lets this class turn into a `testing::Matcher`.
    return ColorMatcher(rgb, tolerance);
}

} // namespace zanderly
