/*
 * Sends show-me events through handlers of differing priority, kind and answer, and counts how
 * often each is asked. Higher priority goes first, equal priority in order of making, until one
 * handler answers true.
 */
#include "quests/showme/ShowMeHandler.h"
#include "shell/EventBus.h"
#include "support/ScriptTest.h"

namespace zanderly::quests {
namespace {

using shell::ShowMeEvent;
using shell::ShowMeKind;
using ShowMeChain = ScriptTest;

struct Handler : ShowMeHandler {
    Handler(std::int32_t priority, ShowMeKind kind, bool answer) : ShowMeHandler(priority, kind), shows(answer) {}

    bool handleShow(const ShowMeEvent&) override {
        ++asked;
        return shows;
    }

    bool shows;
    int asked = 0;
};

TEST_F(ShowMeChain, EndsAtTheFirstHandlerThatShowsSomething) {
    const auto last = make<Handler>(-10, ShowMeKind::REWARD, true);
    const auto declining = make<Handler>(0, ShowMeKind::REWARD, false);
    const auto showing = make<Handler>(0, ShowMeKind::SHOP, true);
    const auto sameRank = make<Handler>(0, ShowMeKind::SHOP, true);
    // With SHOP added, last matches both events, so its count of 1 comes from the reward alone,
    // which declining let pass.
    last->addType(ShowMeKind::SHOP);

    G::eventBus->dispatchEvent(ShowMeEvent(ShowMeKind::SHOP, "bakery"));
    G::eventBus->dispatchEvent(ShowMeEvent(ShowMeKind::REWARD, "gold"));
    EXPECT_EQ(std::tuple(declining->asked, showing->asked, sameRank->asked, last->asked), std::tuple(1, 1, 0, 1));
}

} // namespace
} // namespace zanderly::quests
