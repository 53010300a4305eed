#include "sandbox/server/Routes.h"

namespace zanderly::sandbox {
namespace {

// The messages that the server only hears. What they change in the village, the client's next snapshot brings; what
// they ask of a real server, such as the time or a friend's level, the game does without.
constexpr Route kReports[] = {
    {"player", "game_loaded", nullptr},
    {"player", "get_server_time", nullptr},
    {"player", "get_map", nullptr},
    {"player", "set_language", nullptr},
    {"player", "set_rate_state", nullptr},
    {"player", "request_level_up", nullptr},
    {"player", "enable_notifications", nullptr},
    {"player", "disable_notifications", nullptr},
    {"player", "cancel_offer", nullptr},
    {"player", "add_offer_rewards", nullptr},
    {"player", "macro_start", nullptr},
    {"player", "hasten", nullptr},
    {"player", "hasten_boost", nullptr},
    {"player", "interrupt", nullptr},
    {"player", "buy_property", nullptr},
    {"player", "sell_property", nullptr},
    {"player", "discard_property", nullptr},
    {"player", "spend_requirement", nullptr},
    {"player", "skip_requirement", nullptr},
    {"player", "collect_share_reward", nullptr},
    {"player", "survey_vote", nullptr},
    {"vnode_identity", "add", nullptr},
    {"quest", "timeout_questline", nullptr},
    {"achievements", "new", nullptr},
    {"friend", "get_friend_action_reward", nullptr},
    {"friend", "remove_neighbour", nullptr},
    {"friend", "fill_friend_data", nullptr},
    {"edit", "store_object", nullptr},
    {"edit", "move_object", nullptr},
    {"edit", "delete_object", nullptr},
    {"news_center", "get_token", nullptr},
    {"news_center", "send_request", nullptr},
    {"vnode_transaction", "delivered", nullptr},
    {"expansions", "buy", nullptr},
    {"warehouse", "expand", nullptr},
    {"codes", "invite_by_code", nullptr},
    {"mapper", "bind", nullptr},
    // A message without a family.
    {"", "logout", nullptr},
};

} // namespace

std::span<const Route> reportRoutes() {
    return kReports;
}

} // namespace zanderly::sandbox
