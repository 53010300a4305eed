#include "sandbox/server/Invitations.h"

#include "sandbox/server/Database.h"

namespace zanderly::sandbox {
namespace {

constexpr std::string_view kCollectedTiers = "collected_invitation_tiers";

} // namespace

Value withCollectedTiers(Accounts& accounts, std::int64_t account, Value state) {
    if (!state["properties"].isRecord())
        return state;
    const Value kept = state["properties"][kCollectedTiers];
    const Value collected = kept.isList() ? kept : Value::list();
    accounts.database().forEach("SELECT tier FROM collected_tiers WHERE account = ? ORDER BY rowid", {account},
                                [&collected](Statement& row) {
                                    const std::string tier = row.text(0);
                                    for (const Value each : collected.items())
                                        if (each.toText() == tier)
                                            return;
                                    collected.push(tier);
                                });
    if (!collected.empty())
        state["properties"].set(kCollectedTiers, collected);
    return state;
}

} // namespace zanderly::sandbox
