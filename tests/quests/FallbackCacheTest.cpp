/*
 * Asks the game to show a requirement or a reward and checks which fallback from the content takes
 * the request over. The request travels over the event bus past two listeners of the fixture. The
 * upper one catches follow-ups marked "found" and records them; the lower one, below the
 * fallbacks, counts requests that nothing answered. Each test then reads the recorded follow-ups
 * and the counters.
 */
#include "script/requirements/RequirementTargetDescriptor.h"
#include "shell/EventBus.h"
#include "shell/events/ShowMeEvent.h"
#include "support/ScriptTest.h"

namespace zanderly::quests {
namespace {

using shell::ShowMeEvent;
using shell::ShowMeKind;
using testing::HasSubstr;

// A fallback's key is its requirement type and target together; its own type and target say where
// it leads. Each leads to a distinct second part, so a test can tell which one answered. "loop"
// leads to its own key.
constexpr std::string_view kFallbacks = R"({
    "show_requirement_fallbacks": [
        {"requirement_type": ["a"], "type": ["found", "a"]},
        {"requirement_type": ["a"], "requirement_target": ["b"], "type": ["found", "a b"]},
        {"requirement_type": ["a", "c"], "type": ["found", "a c"]},
        {"requirement_type": [["stack", "job", "dig"]], "type": ["found", "dig"]},
        {"requirement_type": ["x"], "type": ["found", "x"]},
        {"requirement_type": ["loop"], "type": ["loop"]},
        {"requirement_target": ["z"], "type": ["found", "z"]}
    ],
    "show_reward_fallbacks": [
        {"rewards": ["gold"], "type": ["found", "gold"]},
        {"rewards": ["wood"], "type": ["found", "wood"], "target": ["w"]}
    ]
})";

/// What a fallback sent on: the type and the target of its requirement.
struct FollowUp {
    // Holds just the second part of the type, such as "a b" from ["found", "a b"]; the first part
    // is the same for each recorded follow-up.
    Value type;
    Value target;
};

class FallbackCacheTest : public ScriptTest {
protected:
    void SetUp() override {
        startScripts(kFallbacks);
        // Follow-ups end here, before anything else could answer them.
        G::eventBus->addUnownedListener(
            ShowMeEvent::TYPE,
            [this](const ShowMeEvent& event) {
                // A reward event carries no such requirement, so the result can be null and both
                // conditions below test it first.
                const auto requirement = event.getData().as<script::RequirementTargetDescriptor>();
                if (event.getId().isNull() && requirement && requirement->getType()[0] == "found") {
                    followUps.push_back({requirement->getType()[1], requirement->getTarget()});
                    // Without this the follow-up would travel on to the lowest listener and count
                    // as unanswered.
                    event.stopImmediatePropagation();
                }
                // Counts and lets the event pass, so that the fallback sees it again. The first
                // request counts too, as its id is not looked at.
                if (requirement && requirement->getType()[0] == "loop")
                    ++loops;
            },
            1);
        // Below the fallbacks, in place of the last resort.
        G::eventBus->addUnownedListener(
            ShowMeEvent::TYPE,
            [this](const ShowMeEvent& event) {
                ++unanswered;
                event.stopImmediatePropagation();
            },
            -5000);
    }

    void askFor(std::string_view type, std::string_view target) {
        // Both arguments are JSON, since a part can itself be a list, such as ["stack", "job",
        // "dig"].
        const auto requirement = make<script::RequirementTargetDescriptor>(parse(type), parse(target));
        requirement->fillUriDetails();
        G::eventBus->dispatchEvent(ShowMeEvent(ShowMeKind::REQUIREMENT, "asked", Value::handle(*requirement)));
    }

    std::vector<FollowUp> followUps;
    int unanswered = 0;
    int loops = 0;
};

TEST_F(FallbackCacheTest, TheLongestKeyThatBeginsTheRequirementAnswers) {
    const struct {
        std::string_view type;
        std::string_view target;
        std::string_view found;
    } cases[] = {
        {R"(["a"])", "[]", "a"},
        {R"(["a"])", R"(["b"])", "a b"},
        {R"(["a", "c"])", R"(["b", "d"])", "a b"},
        {R"(["a", "c"])", "[]", "a c"},
        {R"(["a", ["stack", "job", "dig"]])", "[]", "a"},
        {R"([["stack", "job", "dig"]])", R"(["b"])", "dig"},
        // Of equally long keys the first in the content answers, though a key of target alone is met first.
        {R"(["a"])", R"(["z"])", "a"},
        {R"(["q"])", R"(["z"])", "z"},
    };
    // Key length counts the parts of type and target together. For type ["a", "c"] and target
    // ["b", "d"], "a b" and "a c" both have two parts, so the earlier row answers; without a
    // target, "a c" beats the shorter "a".
    for (const auto& each : cases) {
        followUps.clear();
        askFor(each.type, each.target);
        ASSERT_EQ(followUps.size(), 1u) << each.type << each.target;
        EXPECT_EQ(followUps[0].type, each.found) << each.type << each.target;
    }
    EXPECT_EQ(unanswered, 0);
}

TEST_F(FallbackCacheTest, AKeyThatDoesNotBeginTheRequirementIsPassedOver) {
    // "c" and "b" occur in keys only behind "a", and a key must match from its first part on.
    askFor(R"(["c"])", R"(["b"])");
    // A nested part matches as a whole: the same stack and job with another last word is no match.
    askFor(R"([["stack", "job", "mine"]])", "[]");
    EXPECT_TRUE(followUps.empty());
    EXPECT_EQ(unanswered, 2);
}

TEST_F(FallbackCacheTest, WithoutATargetOfItsOwnAFallbackKeepsTheRequirements) {
    askFor(R"(["x", "y"])", R"(["t", 1])");
    ASSERT_EQ(followUps.size(), 1u);
    // The row for "x" names no target, so the request's own goes along unchanged, the number
    // included.
    EXPECT_THAT(followUps[0].target, IsJson(R"(["t", 1])"));
}

TEST_F(FallbackCacheTest, AResourceFallbackNeedsATargetToLeadAnywhere) {
    // The row for gold has no target, and a reward has none to lend it, so the request falls
    // through to the lowest listener.
    G::eventBus->dispatchEvent(ShowMeEvent(ShowMeKind::REWARD, "gold"));
    EXPECT_TRUE(followUps.empty());
    EXPECT_EQ(unanswered, 1);

    G::eventBus->dispatchEvent(ShowMeEvent(ShowMeKind::REWARD, "wood"));
    ASSERT_EQ(followUps.size(), 1u);
    EXPECT_EQ(followUps[0].type, "wood");
    EXPECT_THAT(followUps[0].target, IsJson(R"(["w"])"));
    // The count is still the one from gold; wood was answered.
    EXPECT_EQ(unanswered, 1);
}

TEST_F(FallbackCacheTest, AFallbackThatLeadsToItselfStopsEightDeep) {
    askFor(R"(["loop"])", "[]");
    // The eighth nested request is still sent and counted, then the chain is cut with one reported
    // error and does not reach the lowest listener.
    EXPECT_EQ(loops, 8) << "the request and seven that it led to";
    EXPECT_EQ(unanswered, 0);
    EXPECT_THAT(takeContentErrors(), testing::ElementsAre(HasSubstr("Hints nested 8 deep")));
}

} // namespace
} // namespace zanderly::quests
