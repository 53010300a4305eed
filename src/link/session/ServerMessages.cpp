/*
 * Gives each message to the server its family, action and field names, then passes it to
 * create_msg, which a derived class supplies. Methods that name their fields go through send,
 * which builds a new record for them. Those that take a data record pass it on directly, and
 * purchase adds a field to it first. Nothing is returned to the caller and no state is kept here,
 * but the two methods that ask for another state also clear the given villages shared through
 * G::c2s.
 */
#include "link/session/ServerMessages.h"

#include "base/Numbers.h"
#include "link/session/ClientToServer.h"
#include "link/session/GivenVillages.h"
#include "shell/Common.h"
#include "shell/Config.h"
#include "shell/DateTimeUtil.h"
#include "shell/G.h"

namespace zanderly::link {

namespace {

// A family with several messages has its name here, while a family of one message writes it where
// it is sent. The texts are part of the protocol, so renaming a constant is harmless but changing
// its text is not.
constexpr std::string_view kPlayer = "player";
constexpr std::string_view kIdentity = "vnode_identity";
constexpr std::string_view kInbox = "inbox_message";
constexpr std::string_view kDailyRewards = "daily_rewards";
constexpr std::string_view kQuest = "quest";
constexpr std::string_view kAchievements = "achievements";
constexpr std::string_view kFriend = "friend";
constexpr std::string_view kEdit = "edit";
constexpr std::string_view kNewsCenter = "news_center";

} // namespace

using shell::DateTimeUtil::getTimezoneOffset;

void ServerMessages::get_state() {
    send(kPlayer, "get_state");
}

// The action is get_content, unlike the method's name. Code that picks out messages by their
// action, as RetryMediator::discardQueued does, needs the text that is sent here.
void ServerMessages::request_content() {
    send(kPlayer, "get_content");
}

void ServerMessages::game_loaded() {
    send(kPlayer, "game_loaded");
}

void ServerMessages::get_server_time() {
    send(kPlayer, "get_server_time");
}

void ServerMessages::get_map() {
    send(kPlayer, "get_map");
}

void ServerMessages::set_language(std::string_view language) {
    send(kPlayer, "set_language", {{"lang", language}});
}

// The field names are in camel case here, unlike player_id or offer_id elsewhere; they must stay
// as the server knows them.
void ServerMessages::set_rate_state(std::int32_t timeStamp, bool didRate) {
    send(kPlayer, "set_rate_state", {{"timeStamp", timeStamp}, {"didRate", didRate}});
}

void ServerMessages::visit_friend(const Value& playerId) {
    send(kPlayer, "visit", {{"player_id", playerId}});
}

void ServerMessages::go_home() {
    send(kPlayer, "go_home");
}

void ServerMessages::request_level_up() {
    send(kPlayer, "request_level_up");
}

void ServerMessages::enable_notifications(bool reward) {
    send(kPlayer, "enable_notifications", {{"reward", reward}});
}

void ServerMessages::disable_notifications() {
    send(kPlayer, "disable_notifications");
}

void ServerMessages::cancel_offer(const Value& offerId) {
    send(kPlayer, "cancel_offer", {{"offer_id", offerId}});
}

void ServerMessages::add_offer_rewards(const Value& offerId) {
    send(kPlayer, "add_offer_rewards", {{"offer_id", offerId}});
}

void ServerMessages::macro_start(const Value& data) {
    create_msg(kPlayer, "macro_start", data);
}

void ServerMessages::hasten(const Value& scheduleUid) {
    send(kPlayer, "hasten", {{"schedule_uid", scheduleUid}});
}

void ServerMessages::hasten_boost(const Value& scheduleUid, const Value& boost, std::int32_t amount) {
    send(kPlayer, "hasten_boost", {{"schedule_uid", scheduleUid}, {"boost", boost}, {"boost_amount", amount}});
}

void ServerMessages::interrupt(const Value& scheduleUid) {
    send(kPlayer, "interrupt", {{"schedule_uid", scheduleUid}});
}

void ServerMessages::buy_property(const Value& id, std::int32_t amount) {
    send(kPlayer, "buy_property", {{"id", id}, {"amount", amount}});
}

// Selling names its fields property_id and sell_amount where buying says id and amount, so the two
// records cannot be shared.
void ServerMessages::sell_property(const Value& id, std::int32_t amount) {
    send(kPlayer, "sell_property", {{"property_id", id}, {"sell_amount", amount}});
}

void ServerMessages::discard_property(const Value& id) {
    send(kPlayer, "discard_property", {{"property_id", id}});
}

void ServerMessages::change_state(const Value& state) {
    // A village asked for anew, or another of the player's: the next one given is a first one.
    G::c2s->givenVillages().forget();
    send(kPlayer, "change_state", {{"state", state}});
}

void ServerMessages::spend_requirement(const Value& questId, const Value& requirementId) {
    send(kPlayer, "spend_requirement", {{"quest_id", questId}, {"requirement_id", requirementId}});
}

void ServerMessages::skip_requirement(const Value& questId, const Value& requirementId) {
    send(kPlayer, "skip_requirement", {{"quest_id", questId}, {"requirement_id", requirementId}});
}

void ServerMessages::alert_triggered(const Value& path) {
    send(kPlayer, "alert_triggered", {{"path", path}});
}

void ServerMessages::registerAccount(std::string_view email, std::string_view secret, const Value& token) {
    send(kPlayer, "awarded_register", {{"email", email}, {"secret", secret}, {"token", token}});
}

void ServerMessages::collect_invitation_reward(const Value& tierId) {
    send(kPlayer, "collect_invitation_reward", {{"tier_id", tierId}});
}

void ServerMessages::collect_share_reward() {
    send(kPlayer, "collect_share_reward");
}

void ServerMessages::suggested_friends() {
    send(kPlayer, "suggested_friends");
}

// The caller gives the vote and the app version is added here, so that every vote carries the
// version it was cast in.
void ServerMessages::survey_vote(const Value& surveyId, std::uint32_t voteTextId, std::int32_t notify) {
    send(kPlayer, "survey_vote",
         {{"survey_id", surveyId},
          {"vote_text_id", voteTextId},
          {"version", shell::Common::getAppVersion()},
          {"notify", notify}});
}

// The achievements also have an action called get; the family is what tells the two requests
// apart.
void ServerMessages::get_identity() {
    send(kIdentity, "get");
}

void ServerMessages::set_identity(const Value& changes) {
    send(kIdentity, "set", {{"changes", changes}});
}

void ServerMessages::set_identity_property(std::string_view key, const Value& value) {
    // The key becomes a path of two steps under properties. For the key "colour" and the value 3,
    // the changes are {"key": ["properties", "colour"], "value": 3}, and set_identity wraps them
    // in its own changes field.
    set_identity(Value::record({{"key", Value::list({"properties", key})}, {"value", value}}));
}

// The ids go out in a field called data, inside the message's own data. When the caller names no
// properties, that field is given null.
void ServerMessages::identities(const Value& ids, const Value& properties) {
    send(kIdentity, "identities", {{"data", ids}, {"properties", properties}});
}

void ServerMessages::email_available(std::string_view email) {
    send(kIdentity, "email_available", {{"email", email}});
}

void ServerMessages::email_verify(std::string_view email, std::string_view type) {
    send(kIdentity, "email_verify", {{"email", email}, {"type", type}});
}

void ServerMessages::secret_reset(std::string_view email, std::string_view secret, const Value& token) {
    send(kIdentity, "secret_reset", {{"email", email}, {"secret", secret}, {"token", token}});
}

void ServerMessages::secret_change(std::string_view email, std::string_view secret) {
    send(kIdentity, "secret_change", {{"email", email}, {"secret", secret}});
}

void ServerMessages::select_state(const Value& stateId) {
    // As in change_state, what is remembered of earlier villages must go before the request is
    // made, or the next village would not count as a first one.
    G::c2s->givenVillages().forget();
    send(kIdentity, "select_state", {{"state", stateId}});
}

void ServerMessages::login_with(const Value& data) {
    create_msg(kIdentity, "login_with", data);
}

// The type field here says what is being added; it is separate from the message's family, which is
// still the identity's.
void ServerMessages::add_interaction(const Value& relation) {
    send(kIdentity, "add", {{"type", "interaction"}, {"data", relation}});
}

void ServerMessages::inbox_get_messages(std::string_view messageType) {
    send(kInbox, "get_messages", {{"message_type", messageType}});
}

void ServerMessages::inbox_accept_messages(const Value& messages) {
    send(kInbox, "accepted_messages", {{"messages_to_accept", messages}});
}

// Rejecting a message is a deletion to the server: both the action and the field speak of
// deleting.
void ServerMessages::inbox_reject_messages(const Value& messages) {
    send(kInbox, "delete_messages", {{"messages_to_delete", messages}});
}

void ServerMessages::inbox_send_friend_invite(const Value& data) {
    create_msg(kInbox, "send_friend_invite", data);
}

// The offset is asked for at each call rather than kept, so a change of time zone during play
// reaches the next message.
void ServerMessages::daily_rewards_update() {
    send(kDailyRewards, "daily_rewards_update", {{"timezone_offset", getTimezoneOffset()}});
}

// The kind of chain travels as type within the data, beside the offset, and does not touch the
// message's family.
void ServerMessages::daily_rewards_reset(const Value& chainType) {
    send(kDailyRewards, "daily_rewards_reset", {{"type", chainType}, {"timezone_offset", getTimezoneOffset()}});
}

void ServerMessages::daily_rewards_restore(const Value& chainType) {
    send(kDailyRewards, "daily_rewards_restore", {{"type", chainType}, {"timezone_offset", getTimezoneOffset()}});
}

void ServerMessages::start_questline(const Value& id) {
    send(kQuest, "start_questline", {{"id", id}, {"timezone_offset", getTimezoneOffset()}});
}

// Unlike the start of a questline, its timeout carries no time zone offset, just the id.
void ServerMessages::timeout_questline(const Value& id) {
    send(kQuest, "timeout_questline", {{"id", id}});
}

void ServerMessages::get_achievements() {
    send(kAchievements, "get");
}

void ServerMessages::new_achievements(const Value& ids) {
    send(kAchievements, "new", {{"ids", ids}});
}

void ServerMessages::get_friend_action_reward(const Value& data) {
    create_msg(kFriend, "get_friend_action_reward", data);
}

void ServerMessages::remove_neighbour(const Value& friendId) {
    send(kFriend, "remove_neighbour", {{"friend_id", friendId}});
}

// The action is fill_friend_data, and the friends' ids go out in its data field.
void ServerMessages::get_level_info(const Value& friendIds) {
    send(kFriend, "fill_friend_data", {{"data", friendIds}});
}

// The template goes out as id and the placed object as uid, the same name that
// delete_editor_object uses. The coordinates are converted to 32-bit integers, so the server gets
// whole numbers.
void ServerMessages::store_editor_object(const Value& uid, const Value& templateId, Point position) {
    send(kEdit, "store_object",
         {{"uid", uid}, {"id", templateId}, {"x", toInt32(position.x)}, {"y", toInt32(position.y)}});
}

void ServerMessages::move_editor_object(const Value& data) {
    create_msg(kEdit, "move_object", data);
}

void ServerMessages::delete_editor_object(const Value& uid) {
    send(kEdit, "delete_object", {{"uid", uid}});
}

// The player's id is read from the configuration when the message is made, so it must be set there
// by then.
void ServerMessages::get_token() {
    send(kNewsCenter, "get_token", {{"player_id", G::cfg->getPlayerId()}});
}

void ServerMessages::send_request(const Value& data) {
    create_msg(kNewsCenter, "send_request", data);
}

void ServerMessages::purchase(const Value& data) {
    // The field is written into the caller's own record, although the reference is const: after
    // the call that record holds timezone_offset too. An offset that the caller had put there is
    // replaced.
    data.set("timezone_offset", getTimezoneOffset());
    create_msg("vnode_payments", "purchased", data);
}

void ServerMessages::delivered(const Value& transactionIds) {
    send("vnode_transaction", "delivered", {{"transactions", transactionIds}});
}

void ServerMessages::buy_expansion(const Value& id, bool editorUnlock) {
    send("expansions", "buy", {{"id", id}, {"editor_unlock", editorUnlock}});
}

void ServerMessages::unlock_animal_article(const Value& articleId) {
    send("animal_article", "unlock", {{"article_id", articleId}});
}

// The step travels as step_num and is sent as given, with no check of its range here.
void ServerMessages::complete_tutorial_step(const Value& chainId, std::int32_t stepNumber) {
    send("tutorial", "complete_step", {{"chain_id", chainId}, {"step_num", stepNumber}});
}

void ServerMessages::expand_warehouse() {
    send("warehouse", "expand");
}

void ServerMessages::ranking_get_info(std::string_view rankingType) {
    send("ranking", "get_info", {{"ranking_type", rankingType}});
}

void ServerMessages::invite_by_code(const Value& data) {
    create_msg("codes", "invite_by_code", data);
}

void ServerMessages::bind(const Value& partnerId) {
    send("mapper", "bind", {{"partnerId", partnerId}});
}

void ServerMessages::force_logout() {
    // This message belongs to no family, so its type is null; that is why send and create_msg take
    // the type as a value and not as a text.
    send(nullptr, "logout");
}

void ServerMessages::send(const Value& type, std::string_view action, std::initializer_list<Field> fields) {
    // A message without fields still gets an empty record, not null, so create_msg is handed a
    // record from here in every case.
    create_msg(type, action, Value::record(fields));
}

} // namespace zanderly::link
