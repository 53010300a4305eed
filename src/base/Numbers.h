#pragma once

#include <cstdint>
#include <limits>
#include <numbers>
#include <string>
#include <string_view>

namespace zanderly {

inline constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
inline constexpr double kInfinity = std::numeric_limits<double>::infinity();
inline constexpr double kPi = std::numbers::pi;

constexpr double toRadians(double degrees) {
    return degrees * kPi / 180;
}

constexpr double toDegrees(double radians) {
    return radians * 180 / kPi;
}

/// Truncates and wraps modulo 2^32; NaN and the infinities give 0.
std::uint32_t toUint32(double number);

inline std::int32_t toInt32(double number) {
    if (number > -2147483649.0 && number < 2147483648.0)
        return static_cast<std::int32_t>(number);
    return static_cast<std::int32_t>(toUint32(number));
}

/// Truncates and saturates, for times and sizes; NaN gives 0.
std::int64_t toInt64(double number);

/// A whole number in the range of 32 bits as it is, anything else as 0.
std::int32_t wholeOrZero(double number);

/// Rounds to the nearest whole number, halves towards positive infinity: -2.5 gives -2.
double roundHalfUp(double number);

/// The shortest form that reads back as the same number: "20", "12.5", "1e+21", "NaN", "-Infinity".
std::string toText(double number);

/// With a fixed number of decimals.
std::string toFixed(double number, int decimals);

/// The whole text as a decimal or "0x" number, blanks around it ignored. Empty gives 0, anything else NaN.
double parseNumber(std::string_view text);

/// The decimal number that the text begins with, or NaN.
double parseFloat(std::string_view text);

/// The whole number that the text begins with, or NaN. A radix of 0 means 10, or 16 after "0x".
double parseInt(std::string_view text, int radix = 0);

} // namespace zanderly
