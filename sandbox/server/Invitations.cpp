/*
 * Drops from the table of collected tiers the rows that the snapshot's own list doesn't name, and
 * hands the state back unchanged.
 */
#include "sandbox/server/Invitations.h"

#include "sandbox/server/Database.h"

#include <string>
#include <vector>

namespace zanderly::sandbox {
namespace {

constexpr std::string_view kCollectedTiers = "collected_invitation_tiers";

} // namespace

// It works one way: a tier listed in the state but absent from the table isn't added. Without a
// properties record nothing is deleted, but with one that lacks the list, all the account's rows
// go.
Value withCollectedTiers(Accounts& accounts, std::int64_t account, Value state) {
    if (!state["properties"].isRecord())
        return state;
    const Value held = state["properties"][kCollectedTiers];
    const Value kept = held.isList() ? held : Value::list();
    std::vector<std::string> lost;
    accounts.database().forEach("SELECT tier FROM collected_tiers WHERE account = ?", {account},
                                [&kept, &lost](Statement& row) {
                                    std::string tier = row.text(0);
                                    for (const Value each : kept.items())
                                        if (each.toText() == tier)
                                            return;
                                    lost.push_back(std::move(tier));
                                });
    for (const std::string& tier : lost)
        accounts.database().execute("DELETE FROM collected_tiers WHERE account = ? AND tier = ?", {account, tier});
    return state;
}

} // namespace zanderly::sandbox
