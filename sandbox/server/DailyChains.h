#pragma once

#include "base/Value.h"
#include "platform/Folder.h"

namespace zanderly::sandbox {

struct Exchange;

/// The daily reward chains as the server keeps them, apart from the snapshots: a step each local day, repairs
/// mirrored, and the steps given but not yet claimed, which the server puts into the alert tree it sends.
class DailyChains {
public:
    /// The chains' rows come from the "daily_reward_chains" of the server's settings.
    DailyChains(platform::Folder saves, std::string villageName, const Value& settings);

    /// Answers the chains' messages and hears the claims; anything else passes.
    void hear(std::string_view type, std::string_view action, Exchange& exchange);
    /// After a purchase of a pack that starts a chain. A chain of the same type that runs stays.
    void start(const std::string& playerId, const Value& chainId, double now);

private:
    Value load(const std::string& playerId) const;
    void save(const std::string& playerId, const Value& chains) const;
    std::string pathOf(const std::string& playerId) const;

    void update(Exchange& exchange, const Value& chains) const;
    void advance(const Value& chain, double day) const;
    static void restore(const Value& chain, const Value& row, double day);
    static void reset(const Value& chain, const Value& row, double day);
    static void claim(const Value& chains, const Value& path);
    Value alertsWith(const Value& snapshotAlerts, const Value& chains) const;
    static Value stateOf(const Value& chains);

    platform::Folder _saves;
    std::string _villageName;
    Value _rows;
    Value _profileChain;
};

} // namespace zanderly::sandbox
