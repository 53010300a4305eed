/*
 * Pairs each popup's constant with the text under which `Screens` opens, replaces and looks up
 * popups. `openPopup` and `isPopupQueued` take that text, and `currentPopupType` and
 * `queuedPopups` answer with texts that can be compared with it. Since content requests popups by
 * the text, a changed constant name breaks the build where it is used, but a changed text breaks
 * content without any compile error.
 */
#pragma once

#include <string_view>

/// The names by which popups are requested. Content uses the same texts.
namespace zanderly::shell::PopupEnum {

inline constexpr std::string_view WAREHOUSE_POPUP = "warehousePopup";
inline constexpr std::string_view LEVEL_UP_POPUP = "levelUpPopup";
inline constexpr std::string_view ANIMAL_INFO_POPUP = "animalInfoPopup";
inline constexpr std::string_view ANIMAL_LEVEL_UP_POPUP = "animalLevelUpPopup";
inline constexpr std::string_view ANIMAL_ESCAPE_POPUP = "animalEscapePopup";
inline constexpr std::string_view MISSING_REQUIREMENTS_POPUP = "missingRequirementsPopup";
inline constexpr std::string_view QUESTLINE_POPUP = "questlinePopup";
inline constexpr std::string_view QUEST_DETAIL_POPUP = "questDetailPopup";
inline constexpr std::string_view QUEST_COMPLETED_POPUP = "questCompletedPopup";
inline constexpr std::string_view QUESTLINE_COMPLETED_POPUP = "questlineCompletedPopup";
inline constexpr std::string_view QUESTLINE_TIMEOUT_POPUP = "questlineTimeoutPopup";
inline constexpr std::string_view QUESTLINE_DIALOG_POPUP = "questlineDialogPopup";
// The one constant whose text does not follow from its name: a search for "dialogPopup" will not
// find it. `QUESTLINE_DIALOG_POPUP` is a separate popup with a text of its own, so the two cannot
// stand in for each other.
inline constexpr std::string_view DIALOG_POPUP = "conversationPopup";
inline constexpr std::string_view EXPANSIONS_MAP_POPUP = "expansionsMapPopup";
inline constexpr std::string_view SUPPLY_CENTER_POPUP = "supplyCenterPopup";
inline constexpr std::string_view SPEED_UP_POPUP = "speedUpPopup";
inline constexpr std::string_view PREMIUM_SHOP_POPUP = "premiumShopPopup";
inline constexpr std::string_view COLLECTIONS_POPUP = "collectionsPopup";
inline constexpr std::string_view COLLECTION_DROP_POPUP = "collectionDropPopup";
inline constexpr std::string_view ANIMAL_RELEASE_POPUP = "animalReleasePopup";
inline constexpr std::string_view SETTINGS_POPUP = "settingsPopup";
inline constexpr std::string_view SELL_PROPERTY_POPUP = "sellPropertyPopup";
inline constexpr std::string_view SLOT_MACHINE_DRAW_POPUP = "slotMachineDrawPopup";
inline constexpr std::string_view DISCOVER_ANIMAL_POPUP = "discoverAnimalPopup";
inline constexpr std::string_view GIFTS_SHOP_POPUP = "giftsShopPopup";
inline constexpr std::string_view TUTORIAL_COMPLETE_POPUP = "tutorialCompletePopup";
inline constexpr std::string_view RATE_POPUP = "ratePopup";

} // namespace zanderly::shell::PopupEnum
