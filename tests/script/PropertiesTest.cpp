/*
 * Changes the player's bag, G::property, through script records and direct calls, then checks the
 * stored values, the progress of listeners and the storages computed from the properties. Every
 * test starts from the bag the fixture loads, so the expected numbers build on 15 gold, 150 wood
 * and 200 shelves. Prepared scripts are executed repeatedly, also after the bag has been replaced
 * or destroyed.
 */
#include "link/session/ClientToServer.h"
#include "script/language/ReusableContext.h"
#include "script/uris/Listener.h"
#include "support/ScriptTest.h"

namespace zanderly::script {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Properties meet in one storage through their categories: wood and clay fill it, shelves add to
// its limit and floors multiply that limit. Wood is in two categories that take from the storage,
// yet its 150 counts once. Gold may not fall below 0, while debt has no minimum.
class PlayerBag : public ScriptTest {
protected:
    PlayerBag() {
        startScripts(R"({
            "properties": [{"id": "gold", "minimum": 0}, {"id": "debt"},
                           {"id": "wood", "category": ["goods", "timber"]}, {"id": "clay", "category": ["goods"]},
                           {"id": "shelves", "category": ["room"]}, {"id": "floors", "category": ["boost"]}],
            "property_categories": [
                {"id": "goods", "takes": ["sum", "storage"]}, {"id": "timber", "takes": ["sum", "storage"]},
                {"id": "room", "provides": ["sum", "storage"]}, {"id": "boost", "provides": ["mul", "storage"]}]
        })",
                     R"({"gold": 15, "wood": 150, "shelves": 200})");
    }

    Ref<Stack> call(std::string_view type, std::string_view args) {
        return run(text::format(R"([{{"type": "{}", "name": "property", "target": "game", "args": {}}}])", type, args));
    }
};

// The operator names a property, an operation and optionally the stack key of the amount; without
// that key the amount is found under the property's own name. Gold goes 15 + 50 - 5 = 60, with the
// "5" read as a number. Wood that reaches 0 disappears from the state, whereas a false flag stays,
// and an unknown operation changes nothing.
TEST_F(PlayerBag, ScriptsChangeThePlayerStateInPlace) {
    call("action", R"([["gold", 50], ["operator", ["gold", "add"]]])");
    call("action", R"([["price", "5"], ["operator", ["gold", "subtract", "price"]]])");
    call("action", R"([["flag", false], ["operator", ["flag", "set"]]])");
    call("action", R"([["operator", ["shelves", "delete"]]])");
    call("action", R"([["wood", 150], ["operator", ["wood", "subtract"]]])");
    call("action", R"([["gold", 1], ["operator", ["gold", "polish"]]])");
    EXPECT_THAT(G::playerState["properties"], IsJson(R"({"gold": 60, "flag": false})"));

    EXPECT_THAT(call("obtain", R"([["key", "wood"]])")->contentsRaw(), IsJson(R"([["wood", 0]])"));
    EXPECT_THAT(call("satisfies", R"([["wood", 1], ["operator", ["wood", "exists"]]])")->contentsRaw(),
                IsJson(R"([["satisfies", false]])"));
    EXPECT_EQ(call("satisfies", R"([["gold", 60], ["operator", ["gold", "not_smaller"]]])")->peek("satisfies"), true);
}

TEST_F(PlayerBag, ScriptsRunAgainChangeTheBagOfTheirTime) {
    const auto script = [](std::string_view args) {
        return ReusableContext::of(
            parse(text::format(R"([{{"type": "action", "name": "property", "target": "game", "args": {}}}])", args)));
    };
    const auto addGold = script(R"([["gold", 5], ["operator", ["gold", "add"]]])");
    const auto payWood = script(R"([["price", 2], ["operator", ["wood", "subtract", "price"]]])");
    for (int round = 0; round < 2; ++round) {
        addGold->execute();
        payWood->execute();
    }
    EXPECT_THAT(G::property->getRaw(), IsJson(R"({"gold": 25, "wood": 146, "shelves": 200})"));

    // Replaces the whole player state. The script was prepared for the earlier bag and must now
    // find the new one, giving 1 + 5 = 6.
    G::playerState = parse(R"({"properties": {"gold": 1}})");
    G::behaviours->init();
    addGold->execute();
    EXPECT_THAT(G::property->getRaw(), IsJson(R"({"gold": 6})"));

    G::property->destroy();
    addGold->execute();
    EXPECT_THAT(G::property->getRaw(), IsJson("{}"));
}

TEST_F(PlayerBag, ManyTestsTakingTurnsEachReadTheirOwnRequest) {
    // As the categories' tests do for each object: more scripts than the reader keeps, each with its own request.
    constexpr int kTests = 150;
    // Multiples of three ask about the 150 wood, the others about the 15 gold; even tests want at
    // least their own number, odd ones less than it. Test 16 fails because 15 < 16, and test 17
    // holds because 15 < 17.
    const auto expected = [](int test) {
        const int have = test % 3 == 0 ? 150 : 15;
        return test % 2 == 0 ? have >= test : have < test;
    };
    std::vector<Ref<ReusableContext>> tests;
    tests.reserve(kTests);
    for (int test = 0; test < kTests; ++test)
        tests.push_back(ReusableContext::of(parse(text::format(
            R"([{{"type": "satisfies", "name": "property", "target": "game",
                  "args": [["least", {}], ["operator", ["{}", "{}", "least"]]]}}])",
            test, test % 3 == 0 ? "wood" : "gold", test % 2 == 0 ? "not_smaller" : "smaller"))));
    // A script comes round again only after the 149 others have run, so its request cannot rely on
    // being the latest one read.
    for (int round = 0; round < 2; ++round)
        for (int test = 0; test < kTests; ++test)
            EXPECT_EQ(tests[test]->executeTargets().pop("satisfies").truthy(), expected(test)) << test;
}

TEST_F(PlayerBag, AChangeThatSetsItselfOffIsCutOff) {
    const auto addGold = ReusableContext::of(parse(R"([
        {"type": "action", "name": "property", "target": "game", "args": [["gold", 1], ["operator", ["gold", "add"]]]}
    ])"));
    const auto heard = make<Listener>("l", Uri{"properties", "add", "gold"});
    heard->updated.add(owner.get(), [&] { addGold->execute(); });
    addGold->execute();
    EXPECT_THAT(takeContentErrors(), ElementsAre(HasSubstr("without end")));
    // Each level adds its 1 gold before the listener starts the next, so the limit shows in the
    // total: 64 additions went through.
    EXPECT_EQ(G::property->getValue("gold"), 15 + 64);
}

TEST_F(PlayerBag, ChangesAreAnnouncedInWholeNumbers) {
    const auto gained = make<Listener>("l", Uri{"properties", "add", "gold"});
    const auto lost = make<Listener>("l", Uri{"properties", "subtract", "gold"});
    const auto emptied = make<Listener>("l", Uri{"properties", "set", "gold", "0"});
    const auto progress = [&] {
        return std::tuple(gained->getProgress(), lost->getProgress(), emptied->getProgress());
    };

    G::property->multiAdd(parse(R"([["gold", 1], ["gold", 4], ["gold", 0], ["wood", 9]])"));
    EXPECT_EQ(progress(), std::tuple(5, 0, 0));
    // Gold stands at 15 + 5 = 20 here. Adding a half is announced as 20 lost and a set to 0, not
    // as a gain.
    G::property->add("gold", 0.5);
    EXPECT_EQ(progress(), std::tuple(5, 20, 1));

    G::c2s->gameWillReload.dispatch();
    // Once a reload has been signalled, changes are no longer announced, so the counters keep
    // their values.
    G::property->setValue("gold", 7);
    EXPECT_EQ(progress(), std::tuple(5, 20, 1));
}

TEST_F(PlayerBag, TheBagAnnouncesAfterItsEarlyListenersAndBeforeTheRest) {
    const auto gained = make<Listener>("l", Uri{"properties", "add", "gold"});
    std::vector<std::int32_t> heard;
    const auto hear = [&] { heard.push_back(gained->getProgress()); };
    G::property->changed.add(owner.get(), hear, -1);
    G::property->changed.add(owner.get(), hear);
    // Registered last but called first, because a higher priority goes earlier: it still reads 0,
    // before the bag has announced the gain. Its removeAll() does not cut short the dispatch under
    // way, so the other two hear 2. The bag's own announcement is removed as well, which is why
    // the second add leaves the progress at 2.
    G::property->changed.add(
        owner.get(),
        [&] {
            hear();
            G::property->changed.removeAll();
        },
        Properties::kBeforeNotifications + 1);

    G::property->add("gold", 2);
    EXPECT_THAT(heard, ElementsAre(0, 2, 2));
    G::property->add("gold", 3);
    EXPECT_THAT(heard, ElementsAre(0, 2, 2));
    EXPECT_EQ(gained->getProgress(), 2);
}

TEST_F(PlayerBag, StoragesFollowThePropertiesBeforeAnyoneHears) {
    const Storage& storage = G::property->getStorage("storage");
    EXPECT_EQ(storage.getAmount(), 150);
    EXPECT_EQ(storage.getLimit(), 200);
    EXPECT_THAT(G::property->stored("storage"), ElementsAre("wood"));
    EXPECT_THAT(G::property->stored(), ElementsAre("gold", "wood", "shelves"));

    std::int32_t amountWhenHeard = 0;
    make<Listener>("l", Uri{"properties"})->updated.add(owner.get(), [&] { amountWhenHeard = storage.getAmount(); });
    G::property->add("clay", 20);
    EXPECT_EQ(amountWhenHeard, 170);
}

// With 200 shelves, 3 floors give 600, but 0 floors give the plain 200 instead of an empty limit.
TEST_F(PlayerBag, AFactorOfZeroIsNoFactor) {
    for (const auto& [floors, limit] : {std::pair(2, 400), {3, 600}, {0, 200}, {4, 800}}) {
        G::property->setValue("floors", floors);
        EXPECT_EQ(G::property->getStorage("storage").getLimit(), limit);
    }
}

TEST_F(PlayerBag, RewardsAndCostsAreTestedTogether) {
    // Carries what earlier answers have promised: 30 wood and 20 clay use up the 50 still free, so
    // one more clay is refused.
    RunningLimits limits;
    EXPECT_TRUE(G::property->canStore("gold", 999, limits));
    EXPECT_TRUE(G::property->canStore("wood", 30, limits));
    EXPECT_TRUE(G::property->canStore("clay", 20, limits));
    EXPECT_FALSE(G::property->canStore("clay", 1, limits));

    // Costs of the same property are summed before the test: 10 + 5 just fits the 15 gold, while
    // 10 + 10 does not.
    EXPECT_TRUE(G::property->canCharge(parse(R"([["gold", 10], ["gold", 5], ["debt", 99]])")));
    EXPECT_FALSE(G::property->canCharge(parse(R"([["gold", 10], ["gold", 10]])")));
}

} // namespace
} // namespace zanderly::script
