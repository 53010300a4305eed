#pragma once

#include <string_view>

/// The ids of the HUD's elements. Each is also the id of the element's row in "hud_elements", which says when it shows;
/// the content packer refuses content whose table lacks a row for one of them. So this header includes nothing but the
/// standard library: the packer reads it too.
namespace zanderly::HudElementIds {

inline constexpr std::string_view HUD_ACTIONS = "actions";
inline constexpr std::string_view HUD_BLEND = "blend";
inline constexpr std::string_view HUD_BOOKS = "books";
inline constexpr std::string_view HUD_COLLECTIONS = "collections";
inline constexpr std::string_view HUD_FRIEND_AVATAR = "friend_avatar";
inline constexpr std::string_view HUD_GIFT = "gift";
inline constexpr std::string_view HUD_GO_HOME = "home";
inline constexpr std::string_view HUD_QUESTS = "quests";
inline constexpr std::string_view HUD_RESOURCES = "resources";
inline constexpr std::string_view HUD_SETTINGS = "settings";
inline constexpr std::string_view HUD_SHOP = "shop";
inline constexpr std::string_view HUD_WAREHOUSE_PROGRESS = "warehouse";

/// Every element; the HUD takes no other.
inline constexpr std::string_view ALL[] = {HUD_ACTIONS,       HUD_BLEND,    HUD_BOOKS,   HUD_COLLECTIONS,
                                           HUD_FRIEND_AVATAR, HUD_GIFT,     HUD_GO_HOME, HUD_QUESTS,
                                           HUD_RESOURCES,     HUD_SETTINGS, HUD_SHOP,    HUD_WAREHOUSE_PROGRESS};

} // namespace zanderly::HudElementIds
