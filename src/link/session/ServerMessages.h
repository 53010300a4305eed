#pragma once

#include "base/Geometry.h"
#include "base/Value.h"

namespace zanderly::link {

/// Every message to the game server, one method each. Ids are values, and go out as the text or number they are;
/// a `uid` is the record form of an identifier. A `data` record is sent as it is, and gains the envelope's `drops`.
class ServerMessages : public virtual Object {
public:
    /// Sends an action of a message family, which is a text or null.
    virtual void create_msg(const Value& type, std::string_view action, const Value& data) = 0;

    // The player and the village.
    void get_state();
    void request_content();
    void game_loaded();
    void get_server_time();
    void get_map();
    void set_language(std::string_view language);
    void set_rate_state(std::int32_t timeStamp, bool didRate);
    void visit_friend(const Value& playerId);
    void go_home();
    void request_level_up();
    void enable_notifications(bool reward = false);
    void disable_notifications();
    void cancel_offer(const Value& offerId);
    void add_offer_rewards(const Value& offerId);
    void macro_start(const Value& data);
    void hasten(const Value& scheduleUid);
    void hasten_boost(const Value& scheduleUid, const Value& boost, std::int32_t amount);
    void interrupt(const Value& scheduleUid);
    void buy_property(const Value& id, std::int32_t amount);
    void sell_property(const Value& id, std::int32_t amount);
    void discard_property(const Value& id);
    void change_state(const Value& state);
    void spend_requirement(const Value& questId, const Value& requirementId);
    void skip_requirement(const Value& questId, const Value& requirementId);
    /// The path is a list of texts.
    void alert_triggered(const Value& path);
    void registerAccount(std::string_view email, std::string_view secret, const Value& token);
    void collect_invitation_reward(const Value& tierId);
    void collect_share_reward();
    void suggested_friends();
    void survey_vote(const Value& surveyId, std::uint32_t voteTextId, std::int32_t notify);

    // Identities and accounts.
    void get_identity();
    void set_identity(const Value& changes);
    void set_identity_property(std::string_view key, const Value& value);
    void identities(const Value& ids, const Value& properties = nullptr);
    void email_available(std::string_view email);
    void email_verify(std::string_view email, std::string_view type);
    void secret_reset(std::string_view email, std::string_view secret, const Value& token);
    void secret_change(std::string_view email, std::string_view secret);
    void select_state(const Value& stateId);
    void login_with(const Value& data);
    void add_interaction(const Value& relation);

    // The inbox.
    void inbox_get_messages(std::string_view messageType);
    void inbox_accept_messages(const Value& messages);
    void inbox_reject_messages(const Value& messages);
    void inbox_send_friend_invite(const Value& data);

    // Daily rewards and questlines.
    void daily_rewards_update();
    void daily_rewards_reset(const Value& chainType);
    void daily_rewards_restore(const Value& chainType);
    void start_questline(const Value& id);
    void timeout_questline(const Value& id);
    void get_achievements();
    /// The ids of achievements that started afresh at a load.
    void new_achievements(const Value& ids);

    // Friends.
    void get_friend_action_reward(const Value& data);
    void remove_neighbour(const Value& friendId);
    void get_level_info(const Value& friendIds);

    // The editor.
    void store_editor_object(const Value& uid, const Value& templateId, Point position);
    void move_editor_object(const Value& data);
    void delete_editor_object(const Value& uid);

    // The news centre.
    void get_token();
    void send_request(const Value& data);

    // Families of one message.
    void purchase(const Value& data);
    void delivered(const Value& transactionIds);
    void buy_expansion(const Value& id, bool editorUnlock = false);
    void unlock_animal_article(const Value& articleId);
    void complete_tutorial_step(const Value& chainId, std::int32_t stepNumber);
    void expand_warehouse();
    void ranking_get_info(std::string_view rankingType);
    void invite_by_code(const Value& data);
    void bind(const Value& partnerId);
    void force_logout();

private:
    void send(const Value& type, std::string_view action, std::initializer_list<Field> fields = {});
};

} // namespace zanderly::link
