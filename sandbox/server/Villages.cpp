#include "base/Json.h"
#include "sandbox/server/Invitations.h"
#include "sandbox/server/Ledger.h"
#include "sandbox/server/Routes.h"

namespace zanderly::sandbox {
namespace {

/// The state that the game starts from holds every credit of the ledger: an order that waits, as when the game ended
/// before its snapshot held what it had bought, is credited now and kept with the state, once; every chain's day still
/// to be claimed shows in its alerts.
void sendState(Exchange& exchange) {
    const Value village = exchange.village();
    if (village.isRecord()) {
        if (Ledger(exchange.accounts.database()).handWaitingOrders(exchange.session.village, village))
            exchange.accounts.saveVillage(exchange.session.village, json::encode(village));
        village.set("alerts", DailyChains::of(exchange).startingAlerts(exchange.session.village, village["alerts"]));
    }
    exchange.reply(
        "set_state",
        Value::record({{"player_state", withCollectedTiers(exchange.accounts, exchange.session.account, village)}}));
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

/// Only the deletion of the state is asked for; a player who sends another state keeps the village.
void deleteState(Exchange& exchange) {
    if (!exchange.data["state"].isNull())
        return;
    exchange.accounts.forgetVillage(exchange.session.village);
    exchange.stateDeleted = true;
}

constexpr Route kRoutes[] = {
    {"player", "get_state", sendState},
    {"player", "change_state", deleteState},
    {"player", "get_content", announceContent},
    {"player", "visit", visit},
    {"player", "go_home", goHome},
};

} // namespace

std::span<const Route> villageRoutes() {
    return kRoutes;
}

} // namespace zanderly::sandbox
