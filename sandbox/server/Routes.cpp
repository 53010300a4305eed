#include "sandbox/server/Routes.h"

#include "base/Json.h"
#include "sandbox/server/Invitations.h"
#include "sandbox/server/Rankings.h"

#include <cmath>

namespace zanderly::sandbox {
namespace {

void sendState(Exchange& exchange) {
    exchange.reply("set_state",
                   Value::record({{"player_state", withCollectedTiers(exchange.accounts, exchange.session.account,
                                                                      exchange.village())}}));
}

void announceContent(Exchange& exchange) {
    exchange.reply("set_content", Value::record({{"revision", exchange.settings["revision"]},
                                                 {"version", exchange.settings["version"]},
                                                 {"url", exchange.baseUrl + "content/"}}));
}

/// Every neighbour lives in the grown sample village.
void visit(Exchange& exchange) {
    const Value village = json::decode(exchange.samples.readText("villages/grown.json"));
    for (const Value object : village["objects"].items()) {
        object["uid"].set("origin", "friend");
        object.set("macros", Value::list());
    }
    exchange.reply("game_state_change", Value::record({{"state", "neighbour"},
                                                       {"objects", village["objects"]},
                                                       {"expansions", village["available_expansions"]}}));
}

void goHome(Exchange& exchange) {
    const Value village = exchange.village();
    exchange.reply("game_state_change", Value::record({{"state", "normal"},
                                                       {"objects", village["objects"]},
                                                       {"expansions", village["available_expansions"]},
                                                       {"macros", village["macros"]},
                                                       {"schedule", village["schedule"]}}));
}

/// From the progress that the snapshots keep; a new player has none.
void sendAchievements(Exchange& exchange) {
    const Value kept = exchange.village()["achievements"];
    exchange.reply("set_achievements", Value::record({{"completed", kept["completed"].orElse(Value::list())},
                                                      {"active", kept["active"].orElse(Value::record())}}));
}

constexpr double kDay = 86'400;

/// The same few of a pool for the same questline, quest and window: each day brings its own choice.
Value chooseRequirements(const Value& pool, std::string_view seedText) {
    std::uint32_t seed = 2'166'136'261U;
    for (const char byte : seedText)
        seed = (seed ^ static_cast<unsigned char>(byte)) * 16'777'619U;
    std::vector<Value> left;
    for (const Value id : pool["from"].items())
        left.push_back(id);
    Value chosen = Value::list();
    for (std::int32_t wanted = pool["pick"].orElse(1).toInt32(); wanted > 0 && !left.empty(); --wanted) {
        seed = seed * 1'103'515'245U + 12'345U;
        const auto at = left.begin() + static_cast<std::ptrdiff_t>((seed >> 8) % left.size());
        chosen.push(*at);
        left.erase(at);
    }
    return chosen;
}

/// Hands out the daily questline asked for, with requirements of its own for each quest. A questline that the server
/// has no pools for gets no answer.
void startDailyQuestline(Exchange& exchange) {
    const Value daily = exchange.settings["daily_questlines"];
    const std::string id = exchange.data["id"].textOr();
    const Value pools = daily["questlines"][id];
    if (!pools.isRecord())
        return;
    const double window = daily["window"].orElse(kDay).toNumber();
    const std::string day = json::encode(std::floor(exchange.now / kDay));
    const Value quests = Value::record();
    for (const auto [questId, pool] : pools.fields())
        quests.set(questId, chooseRequirements(
                                pool, std::string(id).append("/").append(questId.toText()).append("/").append(day)));
    exchange.reply(
        "set_daily_questline",
        Value::record({
            {"state",
             Value::record({{"active", true}, {"quests", quests}, {"timeout", std::floor(exchange.now + window)}})},
            {"questline", Value::record({{"id", id},
                                         {"properties", Value::record()},
                                         {"completed_quests", Value::record()},
                                         {"active_quests", Value::record()}})},
        }));
}

constexpr Route kRoutes[] = {
    {"player", "get_state", sendState},
    {"player", "get_content", announceContent},
    {"player", "visit", visit},
    {"player", "go_home", goHome},
    {"achievements", "get", sendAchievements},
    {"quest", "start_questline", startDailyQuestline},
    {"ranking", "get_info", Rankings::answer},
    {"animal_article", "unlock", Rankings::unlockArticle},
};

} // namespace

std::string replyLine(std::string_view action, const Value& data) {
    return json::encode(Value::record({{"action", action}, {"data", data}})) + "\r\n";
}

void route(std::string_view type, std::string_view action, Exchange& exchange) {
    for (const std::span<const Route> routes :
         {std::span<const Route>(kRoutes), identityRoutes(), accountRoutes(), inboxRoutes(), paymentRoutes()})
        for (const Route& entry : routes)
            if (entry.type == type && entry.action == action)
                entry.answer(exchange);
}

} // namespace zanderly::sandbox
