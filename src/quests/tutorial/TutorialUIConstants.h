#pragma once

#include <string_view>

/// The container ids of the controls that tutorial steps and hints point at: a contract between the content, the
/// tutorial and the screens that carry them.
namespace zanderly::quests::TutorialUIConstants {
inline constexpr std::string_view ACCEPT = "accept";
inline constexpr std::string_view STASH = "stash";
inline constexpr std::string_view CANCEL = "cancel";
inline constexpr std::string_view CLOSE = "close";
inline constexpr std::string_view SPEED_UP = "speed_up";
inline constexpr std::string_view ANIMAL_TRUST = "animal_trust";
inline constexpr std::string_view SKIP = "skip";
inline constexpr std::string_view SHOW = "show";
inline constexpr std::string_view EXPAND = "expand";
inline constexpr std::string_view BOOSTS = "boosts";
inline constexpr std::string_view AMOUNT = "amount";
inline constexpr std::string_view BUY = "buy";
inline constexpr std::string_view BUY_TRADER = "buy_trader";
inline constexpr std::string_view HIRE = "hire";
inline constexpr std::string_view SELECT = "select";
inline constexpr std::string_view MASTERY = "mastery";
inline constexpr std::string_view CLOUD = "cloud";
inline constexpr std::string_view RELEASE = "release";
inline constexpr std::string_view STOP_SPIN = "stop_spin";
inline constexpr std::string_view UPGRADE = "upgrade";
} // namespace zanderly::quests::TutorialUIConstants
