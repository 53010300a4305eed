#pragma once

#include "base/Value.h"

/// Fills and formats the texts of the interface.
namespace zanderly::link::LockitUtil {

/// How a duration is written. The units are days, hours, minutes and seconds.
struct TimeFormat {
    bool showDays = true;
    bool showMissingZeros = false;
    int minPrecision = 2;
    int maxPrecision = 2;
    /// How many of the smallest units are left out.
    int startPrecision = 0;
    bool skipZeros = false;
    /// With anything but one blank, the numbers stand without their unit texts.
    std::string_view separator = " ";
};

/// Replaces each "%p{n}" by item n of a list. A marker without a parameter stays, behind a "!".
std::string getTextWithParameters(std::string_view text, const Value& parameters);
/// The same with the parameters written in place: `getTextWithParameters(text, {have, need})`.
std::string getTextWithParameters(std::string_view text, std::initializer_list<Value> parameters);

std::string getFormattedTimeText(std::int32_t seconds, const TimeFormat& format = {});

/// The icon markup and amount of each pair of resource id and amount: "%r{gold}100%r{wood}5".
std::string getCostText(const Value& resources);
std::string getSingleResourceText(std::string_view id, std::int32_t amount);

} // namespace zanderly::link::LockitUtil
