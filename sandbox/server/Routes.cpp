/*
 * Looks messages up by type and action in the subjects' tables, walking them in order for each
 * question, so a message exists here only if the function of its subject is listed in `kSubjects`.
 */
#include "sandbox/server/Routes.h"

#include "base/Json.h"

namespace zanderly::sandbox {
namespace {

constexpr std::span<const Route> (*kSubjects[])() = {
    villageRoutes, questRoutes,   rankingRoutes,  identityRoutes,   accountRoutes,
    inboxRoutes,   paymentRoutes, tutorialRoutes, dailyChainRoutes, reportRoutes,
};

} // namespace

std::string replyLine(std::string_view action, const Value& data) {
    return json::encode(Value::record({{"action", action}, {"data", data}})) + "\r\n";
}

bool knows(std::string_view type, std::string_view action) {
    for (const auto routes : kSubjects)
        for (const Route& entry : routes())
            if (entry.type == type && entry.action == action)
                return true;
    return false;
}

// A report's null `answer` is skipped and an unknown message does nothing, so a caller that must
// tell them apart asks `knows`.
void route(std::string_view type, std::string_view action, Exchange& exchange) {
    for (const auto routes : kSubjects)
        for (const Route& entry : routes())
            if (entry.type == type && entry.action == action && entry.answer)
                entry.answer(exchange);
}

} // namespace zanderly::sandbox
