/*
 * Supplies the two kinds of chain behind the base class: where their alerts wait, what opens when
 * a reward is available, and what follows completion. The profile calendar gives each step a child
 * node and asks the server for an update at its end. The premium chain keeps one node for all
 * steps and has itself removed from the manager. The static functions at the end choose the kind
 * by type.
 */
#include "economy/alerts/AlertsManager.h"
#include "economy/daily/DailyRewardChain.h"
#include "economy/daily/DailyRewardChainsManager.h"
#include "link/Content.h"
#include "link/session/ClientToServer.h"
#include "shell/Books.h"
#include "shell/Enums.h"
#include "shell/G.h"
#include "shell/Screens.h"
#include "shell/T.h"

namespace zanderly::economy {
namespace {

namespace AlertEnum = shell::AlertEnum;

constexpr std::string_view kSpecialOfferTab = "special_offer";
constexpr std::string_view kProfileBook = "user_profile";

/// The calendar of the player's profile: a step a day, each waiting as a child of the chain's path.
class DailyRewards final : public DailyRewardChain {
public:
    static AlertPath chainPath() { return {AlertEnum::PROFILE, AlertEnum::DAILY_REWARDS}; }

    static void claimRewards(const Value& state) {
        // Read from the content, since leftovers are claimed before there is a chain object to
        // ask.
        const std::int32_t length =
            static_cast<std::int32_t>(G::cnt->getData(T::DAILY_REWARD_CHAINS, state["id"])["rewards"].size());
        for (std::int32_t step = 1; step <= length; ++step) {
            // Looked up anew on each turn, because consuming a step changes the tree. The loop
            // ends early once no child is left.
            const Ref<AlertNode> chain = G::alertsMgr->obtain(chainPath());
            if (!chain || chain->numChildren() == 0)
                return;
            const AlertPath due = AlertPath(chainPath()).append({std::to_string(step)});
            // Consuming walks the tree eagerly and notifies the server, so a step that does not
            // wait must be passed over.
            if (G::alertsMgr->obtain(due))
                G::alertsMgr->unregisterAndNotify(due);
        }
    }

    AlertPath path() const override { return chainPath(); }

private:
    AlertPath stepPath(std::int32_t step) const override {
        return AlertPath(chainPath()).append({std::to_string(step)});
    }

    // The book opens only if the base class finds a node at the chain's path, so nothing pops up
    // on a day without a reward.
    bool onRewardAvailable() override {
        const bool available = DailyRewardChain::onRewardAvailable();
        if (available)
            shell::openBook(shell::BookRequest::showMeRequest(kProfileBook, shell::RequestType::CHAIN_REWARD));
        return available;
    }

    void onBroken() override {
        shell::openBook(shell::BookRequest::showMeRequest(kProfileBook, shell::RequestType::CHAIN_BROKEN));
    }

    void onComplete() override {
        // The base class stops listening first, so further removed alerts cannot complete the
        // chain again while the update is on its way.
        DailyRewardChain::onComplete();
        G::c2s->daily_rewards_update();
    }
};

/// Bought in the premium shop. The day's reward waits on the chain's own node, among the shop's special offers.
class DailyPremium final : public DailyRewardChain {
public:
    static AlertPath chainPath() {
        return {AlertEnum::PREMIUM_SHOP, AlertEnum::SPECIAL_OFFER, AlertEnum::DAILY_PREMIUM};
    }

    static void claimRewards(const Value&) {
        if (G::alertsMgr->obtain(chainPath()))
            G::alertsMgr->unregisterAndNotify(chainPath());
    }

    AlertPath path() const override { return chainPath(); }

private:
    // The step makes no difference here, so path and stepPath name the same node.
    AlertPath stepPath(std::int32_t) const override { return chainPath(); }

    bool onRewardAvailable() override {
        const bool available = DailyRewardChain::onRewardAvailable();
        if (available)
            G::screens->openPopup(shell::PopupEnum::PREMIUM_SHOP_POPUP, kSpecialOfferTab);
        return available;
    }

    void onComplete() override {
        DailyRewardChain::onComplete();
        // This erases the chain from the manager and cleans it a second time, which finds nothing
        // left to do.
        G::dailyRewardChainsMgr->removeChain(TYPE_DAILY_PREMIUM);
    }
};

} // namespace

// Null is an expected answer: the manager checks for it and reports the type.
Ref<DailyRewardChain> DailyRewardChain::create(std::string_view type) {
    if (type == TYPE_DAILY_REWARDS)
        return make<DailyRewards>();
    if (type == TYPE_DAILY_PREMIUM)
        return make<DailyPremium>();
    return nullptr;
}

// An unknown type is passed over without a word, unlike in the manager's own handling of updates.
void DailyRewardChain::claimRewards(std::string_view type, const Value& state) {
    if (type == TYPE_DAILY_REWARDS)
        DailyRewards::claimRewards(state);
    else if (type == TYPE_DAILY_PREMIUM)
        DailyPremium::claimRewards(state);
}

} // namespace zanderly::economy
