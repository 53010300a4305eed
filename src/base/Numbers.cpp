/*
 * Converts doubles to integers and text, and text back to doubles. The parsers share helpers that
 * each consume the front of a view passed by reference, so their order matters: the sign, then the
 * hex prefix, then the digits. What remains in the view tells `parseNumber` whether the whole text
 * was a number. Failure travels as NaN, which survives multiplication by the sign.
 */
#include "base/Numbers.h"

#include "base/Text.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace zanderly {
namespace {

constexpr double kTwoTo32 = 4294967296.0;
constexpr double kTwoTo53 = 9007199254740992.0;
constexpr double kTwoTo63 = 9223372036854775808.0;
constexpr int kMostPlainDigits = 21;
constexpr int kMostLeadingZeros = 5;
constexpr int kNoDigit = 99;

// `| 0x20` folds capitals onto small letters, which count from 10 to 35. Anything else gives 99,
// above every radix up to 36, so `digitOf(c) < radix` is the whole test.
int digitOf(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    const int letter = c | 0x20;
    return letter >= 'a' && letter <= 'z' ? letter - 'a' + 10 : kNoDigit;
}

// Each of these takes what it reads off the front of the text.

double takeSign(std::string_view& text) {
    const bool negative = text.starts_with('-');
    if (negative || text.starts_with('+'))
        text.remove_prefix(1);
    return negative ? -1 : 1;
}

bool takeHexPrefix(std::string_view& text) {
    const bool found = text.starts_with("0x") || text.starts_with("0X");
    if (found)
        text.remove_prefix(2);
    return found;
}

// Stops at the first character that is no digit of the radix: "12px" in radix 10 gives 12 and
// leaves "px".
double takeDigits(std::string_view& text, int radix) {
    if (text.empty() || digitOf(text.front()) >= radix)
        return kNaN;
    double number = 0;
    for (; !text.empty() && digitOf(text.front()) < radix; text.remove_prefix(1))
        number = number * radix + digitOf(text.front());
    return number;
}

double takeDecimal(std::string_view& text) {
    constexpr std::string_view kInfinityName = "Infinity";
    if (text.starts_with(kInfinityName)) {
        text.remove_prefix(kInfinityName.size());
        return kInfinity;
    }
    // Keeps `from_chars` from accepting a second minus or its own "inf" and "nan".
    if (text.empty() || (digitOf(text.front()) > 9 && text.front() != '.'))
        return kNaN;
    double number = kNaN;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    const std::string_view taken(text.data(), end);
    text.remove_prefix(taken.size());
    // `number` is left unset here. The sign is already gone, so a minus belongs to the exponent:
    // "1e-400" gives 0, "1e400" infinity.
    if (error == std::errc::result_out_of_range)
        return taken.find('-') == std::string_view::npos ? kInfinity : 0;
    return number;
}

/// Places the point in `digits`, which stand for 0.digits × 10^point.
std::string layOut(std::string digits, int point) {
    const int count = static_cast<int>(digits.size());
    // 1e21 arrives as "1" with point 22 and keeps an exponent; 0.000001 has point -5 and is
    // written out.
    if (point > kMostPlainDigits || point < -kMostLeadingZeros) {
        if (count > 1)
            digits.insert(1, 1, '.');
        return fmt::format("{}e{:+}", digits, point - 1);
    }
    if (point <= 0)
        return "0." + std::string(static_cast<std::size_t>(-point), '0') + digits;
    if (point >= count)
        return digits.append(static_cast<std::size_t>(point - count), '0');
    return digits.insert(static_cast<std::size_t>(point), 1, '.');
}

} // namespace

std::uint32_t toUint32(double number) {
    if (!std::isfinite(number))
        return 0;
    // From 2^53 on, `fmod` first brings the number into the range of the 64-bit cast. The outer
    // cast wraps negatives: -1 gives 4294967295.
    return static_cast<std::uint32_t>(
        static_cast<std::int64_t>(std::abs(number) < kTwoTo53 ? number : std::fmod(number, kTwoTo32)));
}

std::int64_t toInt64(double number) {
    if (std::isnan(number))
        return 0;
    // Tested before the cast, which is undefined for values out of range.
    if (number >= kTwoTo63)
        return std::numeric_limits<std::int64_t>::max();
    return number <= -kTwoTo63 ? std::numeric_limits<std::int64_t>::min() : static_cast<std::int64_t>(number);
}

std::int32_t wholeOrZero(double number) {
    const std::int32_t whole = toInt32(number);
    // Wrapped, fractional and NaN inputs all differ from `whole`.
    return whole == number ? whole : 0;
}

double roundHalfUp(double number) {
    const double below = std::floor(number);
    // Adding 0.5 before the floor would round 0.49999999999999994 up to 1.
    return number - below >= 0.5 ? below + 1 : below;
}

std::string toText(double number) {
    if (std::isnan(number))
        return "NaN";
    if (std::abs(number) < kTwoTo53 && number == std::trunc(number))
        return std::to_string(static_cast<std::int64_t>(number));
    if (number < 0)
        return toText(-number).insert(0, 1, '-');
    if (std::isinf(number))
        return "Infinity";

    char buffer[32] = {};
    std::to_chars(buffer, buffer + sizeof buffer - 1, number, std::chars_format::scientific);
    // The last byte stays zero and ends the view. 12.5 reads "1.25e+01" here: digits "125",
    // exponent 1, so point 2, which `layOut` turns back into "12.5".
    const std::string_view scientific(buffer);
    const std::size_t exponentAt = scientific.find('e');
    std::string digits(scientific.substr(0, exponentAt));
    std::erase(digits, '.');
    return layOut(std::move(digits), toInt32(parseInt(scientific.substr(exponentAt + 1))) + 1);
}

std::string toFixed(double number, int decimals) {
    return std::isfinite(number) ? fmt::format("{:.{}f}", number, decimals) : toText(number);
}

double parseNumber(std::string_view text) {
    text = text::trim(text);
    if (text.empty())
        return 0;
    const double sign = takeSign(text);
    const double number = takeHexPrefix(text) ? takeDigits(text, 16) : takeDecimal(text);
    return text.empty() ? sign * number : kNaN;
}

double parseFloat(std::string_view text) {
    text = text::trim(text);
    const double sign = takeSign(text);
    return sign * takeDecimal(text);
}

double parseInt(std::string_view text, int radix) {
    text = text::trim(text);
    const double sign = takeSign(text);
    // In other radices the prefix is not skipped: "0x1F" in radix 10 stops at the x and gives 0.
    if ((radix == 0 || radix == 16) && takeHexPrefix(text))
        radix = 16;
    return sign * takeDigits(text, radix == 0 ? 10 : radix);
}

} // namespace zanderly
