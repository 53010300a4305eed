/*
 * Gives the text of each content table a constant, which is what `ShellContent::row` takes as its
 * `table`. A misspelt constant does not compile, whereas a misspelt literal would. In most cases
 * the text is the constant in lower case, but a few differ in number or carry another word, so
 * look up the text here and do not derive it from the name. In a template with a parameter called
 * `T`, that parameter hides this namespace, and the constants then need the qualified
 * `zanderly::T`.
 */
#pragma once

#include <string_view>

/// The names of the content tables.
namespace zanderly::T {

// The list is sorted by constant, not by text, with a plural before its compounds, as here
// `ACHIEVEMENTS` before `ACHIEVEMENT_GROUPS`. The views point at string literals, so they may be
// kept for as long as the program runs.
inline constexpr std::string_view ACHIEVEMENTS = "achievements";
inline constexpr std::string_view ACHIEVEMENT_GROUPS = "achievement_groups";
inline constexpr std::string_view ANIMAL_ARTICLES = "animal_articles";
inline constexpr std::string_view ANIMAL_CONDITIONS = "animal_conditions";
inline constexpr std::string_view ANIMAL_DETAILS = "animal_details";
inline constexpr std::string_view ANIMAL_MOODS = "animal_moods";
inline constexpr std::string_view ANIMAL_MOODS_STATES = "animal_moods_states";
inline constexpr std::string_view ANIMAL_RANKINGS = "animal_rankings";
inline constexpr std::string_view ANIMAL_RANKING_REWARDS = "animal_ranking_rewards";
inline constexpr std::string_view ANIMATIONS = "animations";
inline constexpr std::string_view AVATARS = "avatars";
inline constexpr std::string_view BOOK_TABS = "book_tabs";
inline constexpr std::string_view CATEGORIES = "categories";
inline constexpr std::string_view COLLECTIONS = "collections";
// Both words are plural here, unlike in `BOOK_TABS` or `SHOP_TABS`, and the text is too.
inline constexpr std::string_view COLLECTIONS_TABS = "collections_tabs";
inline constexpr std::string_view CUSTOM_ACTIONS = "custom_actions";
inline constexpr std::string_view DAILY_REWARD_CHAINS = "daily_reward_chains";
inline constexpr std::string_view DIALOGS = "dialogs";
inline constexpr std::string_view EQUIPMENTS = "equipments";
inline constexpr std::string_view EQUIPMENT_BOOSTS = "equipment_boosts";
inline constexpr std::string_view EQUIPMENT_USABLES = "equipment_usables";
// Singular, while the text is plural; `MASK`, `OBJECT_STATE` and `TRANSITION` are the same.
inline constexpr std::string_view EXPANSION = "expansions";
inline constexpr std::string_view FEEDS = "feeds";
inline constexpr std::string_view HERO_BANTERS = "hero_banters";
inline constexpr std::string_view HERO_BANTER_TRIGGERS = "hero_banter_triggers";
inline constexpr std::string_view HERO_JOBS = "hero_jobs";
inline constexpr std::string_view HERO_QUEST_JOBS = "hero_quest_jobs";
inline constexpr std::string_view HUD_ELEMENTS = "hud_elements";
inline constexpr std::string_view IAP_PACKETS = "iap_packets";
// A different table from `SHOP_OBJECTS`, as `IAP_SHOP_TABS` is from `SHOP_TABS`. An id has to be
// looked up in the table it came from.
inline constexpr std::string_view IAP_SHOP_OBJECTS = "iap_shop_objects";
inline constexpr std::string_view IAP_SHOP_TABS = "iap_shop_tabs";
inline constexpr std::string_view LEVELS = "levels";
// The text has a prefix that the constant lacks, so the entry stands under L although its text
// begins with "map_".
inline constexpr std::string_view LISTENERS = "map_listeners";
inline constexpr std::string_view LOCKS = "locks";
inline constexpr std::string_view MACROS = "macros";
// The text is "game_maps", not "maps".
inline constexpr std::string_view MAPS = "game_maps";
inline constexpr std::string_view MASK = "masks";
inline constexpr std::string_view MEDICINES = "medicines";
inline constexpr std::string_view MODIFIERS = "modifiers";
inline constexpr std::string_view OBJECT_CONSTRUCTIONS = "object_constructions";
inline constexpr std::string_view OBJECT_QUESTLINES = "object_questlines";
inline constexpr std::string_view OBJECT_STATE = "object_states";
inline constexpr std::string_view PACKETS = "packets";
// `ShellContent::parameter` reads the `value` field of this table's rows, so a single parameter
// needs no call to `row`.
inline constexpr std::string_view PARAMETERS = "parameters";
inline constexpr std::string_view PRODUCTIONS = "productions";
inline constexpr std::string_view PROPERTIES = "properties";
inline constexpr std::string_view PROPERTY_CATEGORIES = "property_categories";
inline constexpr std::string_view QUESTLINES = "questlines";
inline constexpr std::string_view QUESTS = "quests";
inline constexpr std::string_view RANDOM_RESOURCES = "random_resources";
inline constexpr std::string_view RANDOM_SPAWNS = "random_spawns";
inline constexpr std::string_view REQUIREMENTS = "requirements";
inline constexpr std::string_view SHOP_OBJECTS = "shop_objects";
inline constexpr std::string_view SHOP_TABS = "shop_tabs";
inline constexpr std::string_view SHOW_REQUIREMENT_FALLBACKS = "show_requirement_fallbacks";
inline constexpr std::string_view SHOW_REWARD_FALLBACKS = "show_reward_fallbacks";
inline constexpr std::string_view SOUNDS = "sounds";
inline constexpr std::string_view SPEEDUP_BOOSTS = "speedup_boosts";
inline constexpr std::string_view SUPPLY_CENTER_ITEMS = "supply_center_items";
inline constexpr std::string_view SURVEYS = "surveys";
// The text adds a second word, "template_objects". The capitals keep the constant apart from the
// C++ keyword.
inline constexpr std::string_view TEMPLATE = "template_objects";
inline constexpr std::string_view TRANSITION = "transitions";
inline constexpr std::string_view TUTORIALS = "tutorials";
inline constexpr std::string_view TUTORIAL_HINTS = "tutorial_hints";
inline constexpr std::string_view TUTORIAL_STEPS = "tutorial_steps";
inline constexpr std::string_view URLS = "urls";
inline constexpr std::string_view USER_ACTIONS = "user_actions";
inline constexpr std::string_view WAREHOUSE_TABS = "warehouse_tabs";
inline constexpr std::string_view WAREHOUSE_UPGRADES = "warehouse_upgrades";

} // namespace zanderly::T
