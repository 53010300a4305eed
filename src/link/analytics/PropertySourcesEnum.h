/*
 * Supplies source texts for AnalyticsManager's property changes, where they become the "source"
 * parameter of the event. None is empty, since an empty source keeps the event from being sent.
 */
#pragma once

#include <string_view>

/// What a property was paid for or granted by, as analytics hears it.
namespace zanderly::link::PropertySourcesEnum {

inline constexpr std::string_view ALERT = "alert";
// This name and ANIMAL_ESCAPE also exist in AnalyticsEventId, so code that opens both namespaces
// must qualify them.
inline constexpr std::string_view LEVEL_UP = "level_up";
inline constexpr std::string_view QUEST = "quest";
inline constexpr std::string_view QUESTLINE = "questline";
inline constexpr std::string_view SELL_PROPERTY = "sell_property";
inline constexpr std::string_view SHARE = "share";
inline constexpr std::string_view SUPPLY_CENTER = "supply_center";
inline constexpr std::string_view ANIMAL_ESCAPE = "animal_escape";
inline constexpr std::string_view EXPANSION = "expansion";
inline constexpr std::string_view ADD_PRODUCTION_SLOT = "add_production_slot";
inline constexpr std::string_view EQUIPMENT = "equipment";
inline constexpr std::string_view SUPPLY_TRADER = "supply_trader";
inline constexpr std::string_view REDRAW = "redraw";
inline constexpr std::string_view ANIMAL_ARTICLE = "animal_article";
inline constexpr std::string_view HASTEN = "hasten";
inline constexpr std::string_view SKIP_MISSING = "skip_missing";
inline constexpr std::string_view DAILY_REWARDS = "daily_rewards";

} // namespace zanderly::link::PropertySourcesEnum
