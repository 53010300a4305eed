#pragma once

#include <string_view>

// Texts that the client shares with the content and the server, spelt as they spell them.
namespace zanderly::shell {

/// Keys of the player's properties, currencies, stash kinds, shop tabs and parameters.
namespace GameEnum {
inline constexpr std::string_view TAB_BUILDINGS = "buildings";
inline constexpr std::string_view TAB_SHELTERS = "shelters";
inline constexpr std::string_view TAB_PLANTS = "plants";
inline constexpr std::string_view TAB_SHELTERS_DECO = "shelter_decorations";
inline constexpr std::string_view TAB_HERO_DECO = "hero_decorations";
inline constexpr std::string_view TAB_DECO = "decorations";
inline constexpr std::string_view OBJECTS_STASH = "objects";
inline constexpr std::string_view PROPERTIES_STASH = "properties";
inline constexpr std::string_view STORAGE = "storage";
inline constexpr std::string_view GOLD = "gold";
inline constexpr std::string_view PREMIUM = "premium";
inline constexpr std::string_view SPECIAL_OFFER = "special_offer";
inline constexpr std::string_view REWARDS_KEY = "resources";
inline constexpr std::string_view XP = "xp";
inline constexpr std::string_view LEVEL = "level";
inline constexpr std::string_view SELL_PRICE = "sell_price";
inline constexpr std::string_view ACTION_COST = "action_cost";
inline constexpr std::string_view UNLOCKED_ARTICLES = "unlocked_articles";
inline constexpr std::string_view IAP_TAB_GOLD = "gold_packs";
inline constexpr std::string_view IAP_TAB_PREMIUM = "premium_packs";
inline constexpr std::string_view IAP_TAB_OFFERS = "special_offer_packs";
inline constexpr std::string_view QUEST_HINT_LOCK = "quest_hint_lock";
inline constexpr std::string_view QUEST_HINT_TIMEOUT = "quest_hint_timeout";
inline constexpr std::string_view DISCOVERED_ANIMALS = "discovered_animals";
inline constexpr std::string_view COLLECTED_INVITATION_TIERS = "collected_invitation_tiers";
inline constexpr std::string_view NEXT_SHARE = "next_share";
inline constexpr std::string_view SURVEYS = "surveys";
/// Storages hear of a changed property before everyone else.
inline constexpr int STORAGE_PRIORITY = 1000;
} // namespace GameEnum

/// What the opening and closing events are about.
namespace TargetEnum {
inline constexpr std::string_view SHOP = "shop";
inline constexpr std::string_view BOOK = "book";
inline constexpr std::string_view INGAME_HUD = "ingame_hud";
} // namespace TargetEnum

/// Arguments of book and popup requests, and the kinds of social requests.
namespace RequestType {
inline constexpr std::string_view EXPAND = "expand";
inline constexpr std::string_view FULL = "full";
inline constexpr std::string_view AUTHORIZATION = "authorization";
inline constexpr std::string_view UNLOCK = "unlock";
inline constexpr std::string_view GAME_REQUEST = "game_request";
inline constexpr std::string_view SHARE = "share";
inline constexpr std::string_view CHAIN_REWARD = "chain_reward";
inline constexpr std::string_view CHAIN_BROKEN = "chain_broken";
} // namespace RequestType

/// The kinds of content error.
namespace InfoType {
inline constexpr std::string_view BAD_FUNCTION_CALL_FROM_SERVER = "badFunctionCallFromServer";
inline constexpr std::string_view GROWABLE_PLACED = "growablePlaced";
inline constexpr std::string_view EMPTY_TABLE = "emptyTable";
inline constexpr std::string_view MISSING_TABLE = "missingTable";
inline constexpr std::string_view WRONG_LOCKIT_VALUE = "wrongLockitValue";
inline constexpr std::string_view LOCKIT_SHOULD_BE_A_NUMBER = "lockit_should_be_a_number";
inline constexpr std::string_view LOCKIT_OUT_OF_BOUNDS = "lockit_out_of_bounds";
inline constexpr std::string_view MISSING_TUPLE = "missing_tuple";
inline constexpr std::string_view MISSING_PROPERTIES = "missing_property";
inline constexpr std::string_view CLASS_NOT_AVAILIBLE = "class_not_avaible";
inline constexpr std::string_view LOADING_ERROR = "loading_error";
inline constexpr std::string_view MISSING_LOCKIT = "missing_lockit";
inline constexpr std::string_view SCRIPT_ERROR = "script_error";
} // namespace InfoType

/// Segments of alert paths.
namespace AlertEnum {
inline constexpr std::string_view ANIMALS = "animals";
inline constexpr std::string_view DAILY_REWARDS = "daily_rewards";
inline constexpr std::string_view BADGES = "badges";
inline constexpr std::string_view SOCIAL = "social";
inline constexpr std::string_view RANKINGS = "rankings";
inline constexpr std::string_view FRIENDS = "friends";
inline constexpr std::string_view REWARDS = "rewards";
inline constexpr std::string_view REQUESTS = "requests";
inline constexpr std::string_view ONGOING = "ongoing";
inline constexpr std::string_view INVITATIONS_REWARDS = "invitations_rewards";
inline constexpr std::string_view SHELTERS = "shelters";
inline constexpr std::string_view INVITATIONS_SUGGESTIONS = "invitations_suggestions";
inline constexpr std::string_view QUESTIONNAIRE = "questionnaire";
inline constexpr std::string_view INVITATIONS_INBOX = "invitations_inbox";
inline constexpr std::string_view OBJECTS = "objects";
inline constexpr std::string_view INVITATIONS_SENT = "invite_sent";
inline constexpr std::string_view CONSTRUCTIONS = "constructions";
inline constexpr std::string_view INVITATIONS_ACCEPTED = "invite_accepted";
inline constexpr std::string_view PROFILE = "profile";
inline constexpr std::string_view HELP_REQUESTS = "help_requests";
inline constexpr std::string_view ACHIEVEMENTS = "achievements";
inline constexpr std::string_view GIFTS = "gifts";
inline constexpr std::string_view WAREHOUSE = "warehouse";
inline constexpr std::string_view PREMIUM_SHOP = "premium_shop";
inline constexpr std::string_view SPECIAL_OFFER = "special_offer";
inline constexpr std::string_view DAILY_PREMIUM = "daily_premium";
} // namespace AlertEnum

/// The hero who presents the general tips.
namespace HeroesEnum {
inline constexpr std::string_view JEFF = "jeff";
} // namespace HeroesEnum

/// The types of "hero_banters": what a hero's line is about. The banter manager polls for requests, and a hero's
/// indicator shows each type its own sign, so they stand here below both.
inline constexpr std::string_view BANTER_TYPE_NEUTRAL = "neutral";
inline constexpr std::string_view BANTER_TYPE_POSITIVE = "positive";
inline constexpr std::string_view BANTER_TYPE_NEGATIVE = "negative";
inline constexpr std::string_view BANTER_TYPE_REQUEST = "request";

/// States of a relation between two identities.
namespace RelationState {
inline constexpr std::string_view INVITED = "invited";
inline constexpr std::string_view FRIEND = "friend";
inline constexpr std::string_view REMOVED = "removed";
inline constexpr std::string_view REFLECTION = "reflection";
inline constexpr std::string_view NO_EXISTS = "no_exists";
} // namespace RelationState

/// The server's answers to sending or redeeming an invitation.
namespace InvitationStatus {
inline constexpr std::string_view OK = "ok";
inline constexpr std::string_view TIME_LIMIT_EXCEEDED = "time_limit_exceeded";
inline constexpr std::string_view INVALID_TOKEN = "invalid_token";
inline constexpr std::string_view NO_RECEIVER_SPECIFIED = "no_receiver_specified";
inline constexpr std::string_view REFLECTION = "reflection";
} // namespace InvitationStatus

/// Keys of an identity's properties.
namespace IdentityProperty {
inline constexpr std::string_view NAME = "name";
inline constexpr std::string_view AVATAR = "avatar";
inline constexpr std::string_view BADGE = "badge";
inline constexpr std::string_view SESSION_COUNT = "session_count";
inline constexpr std::string_view NEXT_INVITATION = "next_invitation";
inline constexpr std::string_view RATE_US_DATA = "rate_us";
inline constexpr std::string_view SUGGESTED_FRIENDS = "suggested_friends";
inline constexpr std::string_view SUGGESTION_TIMEOUT = "suggestion_timeout";
} // namespace IdentityProperty

/// The two halves of the inbox.
namespace InboxCategory {
inline constexpr std::string_view SENT = "sent";
inline constexpr std::string_view RECEIVED = "received";
} // namespace InboxCategory

/// How relations are grouped.
namespace RelationType {
inline constexpr std::string_view IDENTITY = "identity";
} // namespace RelationType

/// Kinds of address with which the game can be invoked.
namespace InvokeType {
inline constexpr std::string_view REGISTER = "register";
inline constexpr std::string_view SECRET_RESET = "secret_reset";
inline constexpr std::string_view INVITATION = "invitation";
} // namespace InvokeType

/// Types of inbox messages.
namespace InboxType {
inline constexpr std::string_view INVITE_SENT = "invite_sent";
inline constexpr std::string_view INVITE_ACCEPTED = "invite_accepted";
inline constexpr std::string_view INVITE_REJECTED = "invite_rejected";
} // namespace InboxType

/// The weekly and the all-time ranking.
namespace RankingType {
inline constexpr std::string_view CURRENT = "current";
inline constexpr std::string_view GLOBAL = "global";
} // namespace RankingType

/// Under which an identity's social account is known.
namespace SocialAlias {
inline constexpr std::string_view FACEBOOK = "FB";
} // namespace SocialAlias

/// Statistics that are counted by id.
namespace StatisticsEnum {
inline constexpr std::string_view ANIMALS_RELEASED = "animals_released";
inline constexpr std::string_view ANIMALS_BRED = "animals_bred";
inline constexpr std::string_view ANIMALS_SAVED = "animals_saved";
inline constexpr std::string_view COLLECTIONS_EXCHANGED = "collections_exchanged";
} // namespace StatisticsEnum

/// Kinds of social-network and games-service wrappers.
namespace WrapperType {
inline constexpr std::string_view FACEBOOK = "facebook";
inline constexpr std::string_view GOOGLE_PLAY_GAMES_SERVICES = "google_play_games_services";
inline constexpr std::string_view APPLE_GAME_CENTER = "apple_game_center";
inline constexpr std::string_view AMAZON_GAME_CIRCLE = "amazon_game_circle";
} // namespace WrapperType

/// A hero's animations.
namespace CharacterAnimations {
inline constexpr std::string_view PROTAGONIST_IDLE = "protagonist_idle";
inline constexpr std::string_view WALKING = "walking";
} // namespace CharacterAnimations

} // namespace zanderly::shell
