#include "base/Json.h"
#include "sandbox/server/Routes.h"

#include <cmath>

namespace zanderly::sandbox {
namespace {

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
    {"achievements", "get", sendAchievements},
    {"quest", "start_questline", startDailyQuestline},
};

} // namespace

std::span<const Route> questRoutes() {
    return kRoutes;
}

} // namespace zanderly::sandbox
