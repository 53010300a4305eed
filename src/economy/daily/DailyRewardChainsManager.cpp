/*
 * Owns the running chains, at most one for each type. At the start it claims rewards left from the
 * stored state, then listens and asks the server for an update. Each update discards all chains
 * and creates them again from the player state. Between updates, a purchase can add a chain and a
 * completed one can be removed.
 */
#include "economy/daily/DailyRewardChainsManager.h"

#include "economy/daily/DailyRewardChain.h"
#include "link/Content.h"
#include "link/session/ClientToServer.h"
#include "link/session/Dispatcher.h"
#include "link/session/Reply.h"
#include "shell/G.h"
#include "shell/T.h"
#include "shell/logging/Logger.h"

#include <stdexcept>

namespace zanderly::economy {
namespace {

/// Kept in the player state first, whether or not the chains are there to hear it.
void keepInState(const Value& data) {
    G::playerState.set("daily_rewards", data);
}

const link::Reply kUpdateAction{"daily_rewards_update", keepInState};

} // namespace

void DailyRewardChainsManager::init() {
    // Has to precede the request below, since the reply replaces the state that names these
    // chains. The alert tree must already be there.
    for (const auto [type, state] : G::playerState["daily_rewards"].fields())
        DailyRewardChain::claimRewards(type.text(), state);
    // Registered before the request goes out, so that its reply finds a listener.
    G::dispatcher->responseMgr.registerListener(this, kUpdateAction, &DailyRewardChainsManager::onChainsUpdate);
    G::c2s->daily_rewards_update();
}

void DailyRewardChainsManager::onChainsUpdate() {
    cleanChains();
    _chains.emplace();
    for (const auto [type, state] : G::playerState["daily_rewards"].fields()) {
        const Ref<DailyRewardChain> chain = DailyRewardChain::create(type.text());
        if (!chain) {
            shell::Logger::warn("The server sent a daily reward chain of the unknown type \"{}\"", type.text());
            continue;
        }
        // Stored before init, which may already present a reward, so that a lookup by type finds
        // the chain by then.
        _chains->insert_or_assign(type.toText(), chain);
        chain->init(state);
    }
}

void DailyRewardChainsManager::addChain(const Value& id) {
    const std::string type = G::cnt->getData(T::DAILY_REWARD_CHAINS, id)["type"].textOr();
    if (!_chains)
        _chains.emplace();
    if (_chains->contains(type))
        throw std::logic_error("Cannot add chain: chain already exists");
    const Ref<DailyRewardChain> chain = DailyRewardChain::create(type);
    if (!chain)
        return G::handleContentError("daily_reward_chains", text::format("No chain of the type \"{}\"", type));
    (*_chains)[type] = chain;
    // The record holds just the id, without the step counters that the chain also reads from its
    // state.
    chain->init(Value::record({{"id", id}}));
}

void DailyRewardChainsManager::addPurchasedChain(const Value& id) {
    const std::string type = G::cnt->getData(T::DAILY_REWARD_CHAINS, id)["type"].textOr();
    // Checked here first, since addChain throws for a type that is already running, while this
    // reports a content error.
    if (getChain(type))
        return G::handleContentError("daily_reward_chains",
                                     text::format("The chain \"{}\" was bought while one of its type runs", id));
    addChain(id);
}

void DailyRewardChainsManager::removeChain(std::string_view type) {
    if (!_chains)
        return;
    if (const auto found = _chains->find(type); found != _chains->end()) {
        // The chain may be calling from its own completion. This reference keeps it alive after
        // the erase, until clean has returned.
        const Ref<DailyRewardChain> chain = found->second;
        _chains->erase(found);
        chain->clean();
    }
}

Ref<DailyRewardChain> DailyRewardChainsManager::getChain(std::string_view type) const {
    // There is no map before the first update or added chain, nor after clean.
    if (!_chains)
        return nullptr;
    const auto found = _chains->find(type);
    return found == _chains->end() ? nullptr : found->second;
}

void DailyRewardChainsManager::clean() {
    G::dispatcher->responseMgr.unregister(this, kUpdateAction, &DailyRewardChainsManager::onChainsUpdate);
    cleanChains();
}

void DailyRewardChainsManager::cleanChains() {
    if (!_chains)
        return;
    // Moved out before the chains are cleaned, so that a removeChain during the loop finds no map
    // and cannot disturb the iteration.
    const text::Map<Ref<DailyRewardChain>> chains = std::move(*_chains);
    _chains.reset();
    for (const auto& [type, chain] : chains)
        chain->clean();
}

} // namespace zanderly::economy
