#pragma once

#include "base/Text.h"
#include "base/Value.h"

#include <optional>

namespace zanderly::economy {

class DailyRewardChain;

/// The player's daily reward chains, at most one of each type, `G::dailyRewardChainsMgr`. The server sends them anew
/// with every "daily_rewards_update", which replaces them all.
class DailyRewardChainsManager final : public virtual Object {
public:
    /// Claims the rewards that the stored chains left, and asks the server for the chains.
    void init();
    /// Starts a chain of a row of "daily_reward_chains". Throws if one of its type runs.
    void addChain(const Value& id);
    /// For a purchase: a chain of that type that runs already is a content error, and stays.
    void addPurchasedChain(const Value& id);
    void removeChain(std::string_view type);
    /// None if there is no chain of that type.
    Ref<DailyRewardChain> getChain(std::string_view type) const;
    void clean();

private:
    void onChainsUpdate();
    void cleanChains();

    /// None until the server has sent the chains.
    std::optional<text::Map<Ref<DailyRewardChain>>> _chains;
};

} // namespace zanderly::economy
