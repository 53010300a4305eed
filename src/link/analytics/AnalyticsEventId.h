/*
 * Names the events as the analytics tools receive them: AnalyticsManager hands a constant to
 * logEvent, and the text travels on unchanged. Changing a value therefore changes the reported
 * name, while renaming a constant does not. There, sessions and the player id go through tool
 * methods of their own, not through logEvent.
 */
#pragma once

#include <string_view>

/// The names of analytics events.
namespace zanderly::link::AnalyticsEventId {

inline constexpr std::string_view START_SESSION = "start_session";
inline constexpr std::string_view END_SESSION = "end_session";
inline constexpr std::string_view APPLICATION_INSTALL = "application_install";
inline constexpr std::string_view APPLICATION_UPDATE = "application_update";
inline constexpr std::string_view SPLASH_SCREEN = "splash_screen";
inline constexpr std::string_view CONTENT_UPDATE_START = "content_update_start";
inline constexpr std::string_view CONTENT_UPDATE_END = "content_update_end";
inline constexpr std::string_view ASSETS_UPDATE_START = "assets_update_start";
inline constexpr std::string_view ASSETS_UPDATE_END = "assets_update_end";
inline constexpr std::string_view GAME_LOAD_END = "game_load_end";
// The constant says SHOW but the reported text says start, the counterpart of intro_end below.
inline constexpr std::string_view INTRO_SHOW = "intro_start";
inline constexpr std::string_view INTRO_END = "intro_end";
inline constexpr std::string_view TUTORIAL_STEP = "tutorial_step";
inline constexpr std::string_view QUEST_FINISH = "quest_finish";
inline constexpr std::string_view LEVEL_UP = "level_up";
// One name serves all types of perform; the type and id parameters tell them apart.
inline constexpr std::string_view PERFORM = "perform";
// sendPurchaseInapp sends this just before purchase_inapp when the player converts.
inline constexpr std::string_view FIRST_PURCHASE_INAPP = "first_purchase_inapp";
inline constexpr std::string_view PURCHASE_INAPP = "purchase_inapp";
inline constexpr std::string_view ANIMAL_KIDNAP = "animal_kidnap";
inline constexpr std::string_view ANIMAL_ESCAPE = "animal_escape";
inline constexpr std::string_view FRIEND_VISIT = "friend_visit";
inline constexpr std::string_view FIRST_FRIEND_INVITE = "first_friend_invite";
inline constexpr std::string_view FRIEND_INVITE = "friend_invite";
inline constexpr std::string_view SURVEY_VOTE = "survey_vote";
inline constexpr std::string_view PROPERTY_CHANGE = "property_change";
inline constexpr std::string_view PLAYER_ID = "player_id";

} // namespace zanderly::link::AnalyticsEventId
