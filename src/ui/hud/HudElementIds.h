#pragma once

#include <string_view>

/// The ids of the HUD's elements. Each is also the id of the element's row in "hud_elements", which says when it shows;
/// the content packer refuses content whose table lacks a row for one of them. So this header includes nothing but the
/// standard library: the packer reads it too.
namespace zanderly::HudElementIds {

inline constexpr std::string_view ACTIONS = "actions";
inline constexpr std::string_view BLEND = "blend";
inline constexpr std::string_view BOOKS = "books";
inline constexpr std::string_view COLLECTIONS = "collections";
inline constexpr std::string_view FRIEND_AVATAR = "friend_avatar";
inline constexpr std::string_view GIFT = "gift";
inline constexpr std::string_view GO_HOME = "home";
inline constexpr std::string_view QUESTS = "quests";
inline constexpr std::string_view RESOURCES = "resources";
inline constexpr std::string_view SETTINGS = "settings";
inline constexpr std::string_view SHOP = "shop";
inline constexpr std::string_view WAREHOUSE_PROGRESS = "warehouse";

/// Every element; the HUD takes no other.
inline constexpr std::string_view ALL[] = {ACTIONS, BLEND,  BOOKS,     COLLECTIONS, FRIEND_AVATAR, GIFT,
                                           GO_HOME, QUESTS, RESOURCES, SETTINGS,    SHOP,          WAREHOUSE_PROGRESS};

} // namespace zanderly::HudElementIds
