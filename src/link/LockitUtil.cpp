/*
 * Builds interface strings from templates, durations and costs. Filling placeholders is the base:
 * the time formatter uses it to put a number into its unit text, unless another separator asks for
 * bare numbers. Cost texts are markup that names the resource, and both cost functions share one
 * path.
 */
#include "link/LockitUtil.h"

#include "base/Numbers.h"
#include "base/Text.h"
#include "link/Content.h"
#include "shell/DateTimeUtil.h"
#include "shell/G.h"
#include "shell/TextIds.h"

#include <algorithm>
#include <array>

namespace zanderly::link::LockitUtil {

namespace {

constexpr std::string_view kMarkerStart = "%p{";
constexpr int kUnitCount = 4;
constexpr int kDays = 0;
/// Days, hours, minutes and seconds.
constexpr std::array<int, kUnitCount> kUnitTexts{TextIds::DAYS_SHORT, TextIds::HOURS_SHORT, TextIds::MINUTES_SHORT,
                                                 TextIds::SECONDS_SHORT};
constexpr int kHoursPerDay = 24;

// Collects complete markers only, in text order: "%p{12}" counts, "%p{}" and "%p{a}" do not. The
// results are views into the text, so they last no longer than it does.
std::vector<std::string_view> markersOf(std::string_view text) {
    std::vector<std::string_view> markers;
    for (auto start = text.find(kMarkerStart); start != text.npos; start = text.find(kMarkerStart, start + 1)) {
        const std::size_t digits = start + kMarkerStart.size();
        const std::size_t end = text.find_first_not_of("0123456789", digits);
        if (end != text.npos && end > digits && text[end] == '}')
            markers.push_back(text.substr(start, end + 1 - start));
    }
    return markers;
}

std::string unitText(int unit, int value, const TimeFormat& format) {
    // Days are never padded. With ":" as separator and showMissingZeros, 65 seconds come out as
    // "01:05".
    const bool padded = format.showMissingZeros && unit != kDays && value < 10;
    std::string piece = text::format("{}{}", padded ? "0" : "", value);
    if (format.separator != " ")
        return piece;
    return getTextWithParameters(G::cnt->getLockit(kUnitTexts[unit]), {piece});
}

} // namespace

std::string getTextWithParameters(std::string_view text, const Value& parameters) {
    // The markers view the untouched source, so replacing text in this copy cannot invalidate
    // them.
    std::string filled(text);
    for (const std::string_view marker : markersOf(text)) {
        const Value parameter = parameters[parseInt(marker.substr(kMarkerStart.size()), 10)];
        filled = text::replaceFirst(filled, marker, parameter.textOr(text::format("!{}", marker)));
    }
    return filled;
}

std::string getTextWithParameters(std::string_view text, std::initializer_list<Value> parameters) {
    return getTextWithParameters(text, Value::list(parameters));
}

std::string getFormattedTimeText(std::int32_t seconds, const TimeFormat& format) {
    const auto time = shell::DateTimeUtil::formatTime(seconds);
    // Without a days column the days move into the hours, so 1 day and 2 hours become 26 hours.
    const std::array<int, kUnitCount> values{format.showDays ? time.days : 0,
                                             time.hours + (format.showDays ? 0 : time.days * kHoursPerDay),
                                             time.minutes, time.seconds};
    // Leading zero units are skipped, but not past this index. It keeps minPrecision units counted
    // from the seconds, and at least one unit above those that startPrecision cuts off. By default
    // it is 4 - 2 = 2, so 45 seconds still start at the minutes.
    const int latestFirst = kUnitCount - std::max({format.minPrecision, format.startPrecision + 1, 1});
    int first = 0;
    while (first < latestFirst && values[first] == 0)
        ++first;
    // With the defaults, 1 hour, 1 minute and 40 seconds give first 1 and end 3: hours and minutes
    // are written, and the seconds are dropped, not rounded.
    const int end = std::min({kUnitCount, kUnitCount - format.startPrecision, first + format.maxPrecision});

    std::string written;
    for (int unit = first; unit < end; ++unit) {
        if (format.skipZeros && values[unit] == 0)
            continue;
        written += unitText(unit, values[unit], format);
        if (unit + 1 < end)
            written += format.separator;
    }
    return written;
}

std::string getCostText(const Value& resources) {
    std::string markup;
    for (const Value resource : resources.items())
        markup += text::format("%r{{{}}}{}", resource[0], resource[1]);
    return markup;
}

std::string getSingleResourceText(std::string_view id, std::int32_t amount) {
    return getCostText(Value::list({Value::list({id, amount})}));
}

} // namespace zanderly::link::LockitUtil
