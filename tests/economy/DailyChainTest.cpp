/*
 * Checks the daily reward chains from the server's message to the alerts and popups that follow.
 * An update builds one chain per type, and each reward still to be claimed is an alert in the
 * alerts tree. Missed steps break a chain, which is then restored for a price or reset to its last
 * milestone. A chain is complete when it is at its last step and no alert of it is pending. The
 * fixture records added alerts and popups, so the tests can see what each call caused.
 */
#include "economy/alerts/AlertsManager.h"
#include "economy/daily/DailyRewardChain.h"
#include "economy/daily/DailyRewardChainsManager.h"
#include "link/session/Dispatcher.h"
#include "support/RecordingScreens.h"
#include "support/ScriptTest.h"
#include "ui/popups/PopupEnum.h"

namespace zanderly::economy {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// A month of gold with milestones every fifth day, and a premium week. Step n of the month gives n gold.
std::string tables(std::string_view parameters = "[]") {
    // Makes the step number equal to the gold, 30 rewards in all, so the chain ends at step 30.
    Value month = Value::list();
    for (int step = 1; step <= 30; ++step)
        month.push(Value::list({"gold", step}));
    return text::format(R"({{
        "daily_reward_chains": [
            {{"id": "month", "type": "daily_rewards", "milestone_steps": 5, "step_restore_cost": [["premium", 2]],
              "rewards": {}}},
            {{"id": "week", "type": "daily_premium", "milestone_steps": 7, "step_restore_cost": [["premium", 1]],
              "rewards": [["premium", 5], ["premium", 5], ["premium", 5], ["gold", 100], ["premium", 5],
                          ["premium", 5], ["premium", 20]]}}],
        "shop_objects": [{{"id": "fence", "category": "fences"}}],
        "locks": [{{"id": "tutorial_done", "unlock_requirements": [{{"type": "player_has", "param": ["tutorial", 1]}}]}}],
        "parameters": {}}})",
                        json::encode(month), parameters);
}

class DailyChains : public ScriptTest {
protected:
    DailyChains() {
        startScripts(tables(), R"({"premium": 10})");
        // Listens before the manager starts, so that no alert is missed. A path without segments
        // is skipped, as it names no reward.
        G::alertsMgr->onAlertAdded.add(G::alertsMgr.get(), [this](const AlertPath& path) {
            if (!path.segments.empty())
                added.push_back(text::join(path.segments, "/"));
        });
        G::dailyRewardChainsMgr->init();
    }

    ~DailyChains() override { G::dailyRewardChainsMgr->clean(); }

    /// Has the server send the chains' states.
    static void update(std::string_view states) { G::dispatcher->dispatchEvent("daily_rewards_update", parse(states)); }

    // Sends a fresh state for the month and returns the chain that now stands for it. Fields left
    // out of the state take their defaults, and a chain obtained by an earlier call should no
    // longer be used as the current one.
    static Ref<DailyRewardChain> month(std::string_view state) {
        update(text::format(R"({{"daily_rewards": {{"id": "month", {}}}}})", state));
        return G::dailyRewardChainsMgr->getChain(DailyRewardChain::TYPE_DAILY_REWARDS);
    }

    /// Whether the premium shop was asked for.
    bool premiumShopAsked() const {
        return std::ranges::any_of(screens.askedPopups, [](const RecordingScreens::Popup& popup) {
            return popup.name == ui::PopupEnum::PREMIUM_SHOP_POPUP;
        });
    }

    const RecordingScreens& screens = recordScreens();
    std::vector<std::string> added;
};

// Four skipped steps after step 3 register steps 4 to 7, and the last milestone reached is 5. The
// price is 2 premium for each skipped step but one, so four cost 6 and leave 4, while a single one
// is free. From step 28 the chain stops at 30, yet the price still counts all four skipped steps.
TEST_F(DailyChains, ARestoreRegistersTheMissedStepsUpToTheEnd) {
    const struct {
        const char* state;
        std::vector<std::string> alerts;
        std::int32_t step, milestone;
        double premiumLeft;
    } cases[] = {
        {R"("current_milestone": 0, "current_step": 3, "skipped_steps": 4)",
         {"profile/daily_rewards/4", "profile/daily_rewards/5", "profile/daily_rewards/6", "profile/daily_rewards/7"},
         7,
         5,
         4},
        {R"("current_milestone": 25, "current_step": 28, "skipped_steps": 4)",
         {"profile/daily_rewards/29", "profile/daily_rewards/30"},
         30,
         30,
         4},
        {R"("current_milestone": 5, "current_step": 9, "skipped_steps": 1)", {"profile/daily_rewards/10"}, 10, 10, 10},
    };
    for (const auto& [state, alerts, step, milestone, premiumLeft] : cases) {
        // Earlier cases have spent premium, so the balance starts again at 10.
        G::property->setValue("premium", 10);
        const Ref<DailyRewardChain> chain = month(state);
        // Drops what the update may have added, leaving the alerts of the restore alone to
        // compare.
        added.clear();
        chain->restore();
        EXPECT_EQ(added, alerts) << state;
        EXPECT_EQ(chain->currentStep(), step) << state;
        EXPECT_EQ(chain->currentMilestone(), milestone) << state;
        EXPECT_EQ(chain->skippedSteps(), 0) << state;
        EXPECT_EQ(G::property->getValue("premium"), premiumLeft) << state;
        EXPECT_THAT(chain->getRestoreCost(), IsJson("[]"));
        // Pending alerts of this case would otherwise carry over into the next. The fixture's
        // listener survives the clean.
        G::alertsMgr->clean();
        G::alertsMgr->init();
    }
}

// The price is 3 times 2, and the player is 3 premium short. Charging comes before any change, so
// the chain stays broken and the same price can be asked again.
TEST_F(DailyChains, ARestoreThatCannotBePaidChangesNothing) {
    G::property->setValue("premium", 3);
    const Ref<DailyRewardChain> chain = month(R"("current_step": 3, "skipped_steps": 4)");
    EXPECT_THAT(chain->getRestoreCost(), IsJson(R"([["premium", 6]])"));
    added.clear();
    chain->restore();
    EXPECT_THAT(added, IsEmpty());
    EXPECT_EQ(chain->skippedSteps(), 4);
    // The screens are told the whole price, once.
    EXPECT_THAT(screens.missing, ElementsAre(json::encode(chain->getRestoreCost())));
}

TEST_F(DailyChains, AResetGoesOnAfterTheLastMilestoneButNeverPastTheEnd) {
    // The reset goes back to milestone 10 and registers the step after it, so step 12 gives way to
    // 11.
    const Ref<DailyRewardChain> chain = month(R"("current_milestone": 10, "current_step": 12, "skipped_steps": 2)");
    added.clear();
    chain->reset();
    EXPECT_THAT(added, ElementsAre("profile/daily_rewards/11"));
    EXPECT_EQ(chain->currentStep(), 11);
    EXPECT_EQ(chain->skippedSteps(), 0);

    // Clears the alert of step 11 before the second chain is set up.
    G::alertsMgr->clean();
    G::alertsMgr->init();
    // The step after milestone 30 would be 31, which does not exist: the chain stays at 30, gets
    // no alert and counts as complete.
    const Ref<DailyRewardChain> ended = month(R"("current_milestone": 30, "current_step": 30, "skipped_steps": 3)");
    added.clear();
    ended->reset();
    EXPECT_THAT(added, IsEmpty());
    EXPECT_EQ(ended->currentStep(), 30);
    EXPECT_TRUE(ended->isComplete());
}

// Without skipped steps both repairs throw before they change anything, and the price is empty.
// Adding a chain whose type is already taken throws as well.
TEST_F(DailyChains, RepairsAreForBrokenChainsOnly) {
    const Ref<DailyRewardChain> chain = month(R"("current_step": 3)");
    EXPECT_THROW(chain->restore(), std::logic_error);
    EXPECT_THROW(chain->reset(), std::logic_error);
    EXPECT_THAT(chain->getRestoreCost(), IsJson("[]"));
    EXPECT_EQ(chain->currentStep(), 3);
    EXPECT_THROW(G::dailyRewardChainsMgr->addChain("month"), std::logic_error);
}

TEST_F(DailyChains, TheLastStepConsumedCompletesTheChain) {
    // Registered before the update, so the chain finds its last reward still pending. Its removal
    // is what completes the chain, with no further message from the server.
    G::alertsMgr->registerAlert({"profile", "daily_rewards", "30"});
    const Ref<DailyRewardChain> chain = month(R"("current_milestone": 30, "current_step": 30)");
    EXPECT_FALSE(chain->isComplete());
    G::alertsMgr->unregister({"profile", "daily_rewards", "30"});
    EXPECT_TRUE(chain->isComplete());

    // A chain that is complete from the start never reacts.
    const Ref<DailyRewardChain> done = month(R"("current_step": 30)");
    EXPECT_TRUE(done->isComplete());
}

TEST_F(DailyChains, TheCompletedPremiumChainMakesRoomForANewOne) {
    const AlertPath path{"premium_shop", "special_offer", "daily_premium"};
    // No alert is pending here, so step 7 of 7 is complete at once. It still occupies its type,
    // which is why adding another one throws.
    update(R"({"daily_premium": {"id": "week", "current_step": 7}, "no_such_kind": {"id": "week"}})");
    EXPECT_FALSE(G::dailyRewardChainsMgr->getChain("no_such_kind"));
    EXPECT_TRUE(G::dailyRewardChainsMgr->getChain(DailyRewardChain::TYPE_DAILY_PREMIUM)->isComplete());
    EXPECT_THROW(G::dailyRewardChainsMgr->addChain("week"), std::logic_error);

    // This time the reward is pending, so the chain asks for the shop and waits for the claim.
    // Claiming it completes the chain, and the manager then drops it.
    G::alertsMgr->registerAlert(path);
    update(R"({"daily_premium": {"id": "week", "current_step": 7}})");
    EXPECT_TRUE(premiumShopAsked());
    G::alertsMgr->unregister(path);
    EXPECT_FALSE(G::dailyRewardChainsMgr->getChain(DailyRewardChain::TYPE_DAILY_PREMIUM));

    // The type is free again, and the new chain starts before its first step.
    G::dailyRewardChainsMgr->addChain("week");
    const Ref<DailyRewardChain> chain = G::dailyRewardChainsMgr->getChain(DailyRewardChain::TYPE_DAILY_PREMIUM);
    EXPECT_EQ(chain->currentStep(), 0);
    EXPECT_FALSE(chain->isComplete());
}

TEST_F(DailyChains, NothingOpensWhileTheTutorialHoldsTheChainsBack) {
    // Loads the content again with a tutorial lock, which the fixture's own content lacks; the
    // manager is then initialised anew to pick it up.
    startScripts(tables(R"([{"id": "tutorial_unlock", "value": "tutorial_done"}])"));
    G::villageInited.dispatch();
    G::dailyRewardChainsMgr->init();
    G::alertsMgr->registerAlert({"premium_shop", "special_offer", "daily_premium"});
    update(R"({"daily_premium": {"id": "week", "current_step": 1}})");
    EXPECT_FALSE(premiumShopAsked());
    // Opens the lock. The request for the shop that was held back follows from the property change
    // alone, without a new update.
    G::property->setValue("tutorial", 1);
    EXPECT_TRUE(premiumShopAsked());
}

// The same pending alert would open the shop for an unbroken chain; the three skipped steps hold
// it back.
TEST_F(DailyChains, ABrokenPremiumChainKeepsTheShopShut) {
    G::alertsMgr->registerAlert({"premium_shop", "special_offer", "daily_premium"});
    update(R"({"daily_premium": {"id": "week", "current_step": 2, "skipped_steps": 3}})");
    EXPECT_FALSE(premiumShopAsked());
    EXPECT_TRUE(G::dailyRewardChainsMgr->getChain(DailyRewardChain::TYPE_DAILY_PREMIUM)->isBroken());
}

TEST_F(DailyChains, AChainOfAnUnknownTypeIsLeftOutAndTheRestGoOn) {
    // The id "month" is known, so it is the key "weekly" that rules the first entry out. It comes
    // first to show that the entry after it is still handled.
    update(R"({"weekly": {"id": "month", "current_step": 1}, "daily_rewards": {"id": "month", "current_step": 1}})");
    EXPECT_FALSE(G::dailyRewardChainsMgr->getChain("weekly"));
    ASSERT_TRUE(G::dailyRewardChainsMgr->getChain(DailyRewardChain::TYPE_DAILY_REWARDS));
    EXPECT_EQ(G::dailyRewardChainsMgr->getChain(DailyRewardChain::TYPE_DAILY_REWARDS)->currentStep(), 1);
}

TEST_F(DailyChains, AChainBoughtBeforeTheServerSentAnyIsAdded) {
    // A separate manager that is never initialised and has seen no update. It is cleaned by hand,
    // since the fixture cleans just the global one.
    const auto fresh = make<DailyRewardChainsManager>();
    EXPECT_FALSE(fresh->getChain(DailyRewardChain::TYPE_DAILY_REWARDS));
    fresh->addChain("month");
    EXPECT_EQ(fresh->getChain(DailyRewardChain::TYPE_DAILY_REWARDS)->data()["id"], "month");
    fresh->clean();
}

TEST_F(DailyChains, TheStartClaimsWhatTheStoredChainsLeft) {
    // The stored state must be set before init, which reads it.
    G::playerState.set("daily_rewards", parse(R"({"daily_rewards": {"id": "month", "current_step": 4},
                                                  "daily_premium": {"id": "week", "current_step": 2}})"));
    // Rewards drop in the game; here the nodes only go.
    for (const AlertPath& path :
         {AlertPath{"profile", "daily_rewards", "3"}, AlertPath{"profile", "daily_rewards", "4"},
          AlertPath{"premium_shop", "special_offer", "daily_premium"}})
        G::alertsMgr->registerAlert(path);
    G::dailyRewardChainsMgr->init();
    // Steps 3 and 4 are both claimed, not just the current one. With their last leaf gone, the
    // parent nodes go too.
    EXPECT_FALSE(G::alertsMgr->obtain({"profile"}));
    EXPECT_FALSE(G::alertsMgr->obtain({"premium_shop"}));
}

} // namespace
} // namespace zanderly::economy
