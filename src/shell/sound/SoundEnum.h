/*
 * Gives the sound ids used in code a constant each, so that callers of the sound managers need not
 * spell them out.
 */
#pragma once

#include <string_view>

/// Ids of the table "sounds".
namespace zanderly::shell::SoundEnum {

// Each value must equal the id of its row. For an id without a row, SoundEffectManager plays
// nothing.
inline constexpr std::string_view EXPLORE = "explore";
inline constexpr std::string_view ESCAPE = "escape";
inline constexpr std::string_view FEED = "feed";
inline constexpr std::string_view FIGHT = "fight";
inline constexpr std::string_view FIGHT_FINAL = "fight_final";
inline constexpr std::string_view LEVELUP = "levelup";
inline constexpr std::string_view PICKUP_GOLD = "pickup_gold";
inline constexpr std::string_view PICKUP_RESOURCE = "pickup_resource";
inline constexpr std::string_view POPUP_CLOSE = "popup_close";
inline constexpr std::string_view POPUP_OPEN = "popup_open";
inline constexpr std::string_view CHOP = "chop";
inline constexpr std::string_view PLACE = "place";
inline constexpr std::string_view CRAFT = "craft";
inline constexpr std::string_view WATERFALL = "waterfall";
// MusicManager reads this row and the next: this one for a name and a volume, the next for a base
// name and a track count.
inline constexpr std::string_view AMBIENT = "ambient";
inline constexpr std::string_view MUSIC = "music";

} // namespace zanderly::shell::SoundEnum
