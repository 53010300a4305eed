/*
 * Checks how achievements start level by level, count notifications, resume saved progress and
 * raise alerts. Some tests build one group from short rows with group() and start it with load();
 * others go through the manager, where init() must come before the "set_achievements" event that
 * carries the server's answer. In both, announce() sends the notifications that requirements
 * count, and the fixture's alert listener collects the ids of finished achievements in order.
 */
#include "quests/achievements/Achievement.h"
#include "economy/alerts/AlertsManager.h"
#include "link/session/ClientToServer.h"
#include "link/session/Dispatcher.h"
#include "quests/achievements/AchievementGroup.h"
#include "quests/achievements/AchievementManager.h"
#include "script/targets/IdTargets.h"
#include "script/uris/Uris.h"
#include "support/ScriptTest.h"

namespace zanderly::quests {
namespace {

// Each requirement counts notifications at its own path whose target is of that kind.
constexpr std::string_view kRequirements = R"([
    {"id": "hero_1", "type": ["hero"], "target": ["hero"], "amount": 1},
    {"id": "hero_2", "type": ["hero"], "target": ["hero"], "amount": 2},
    {"id": "fish_2", "type": ["fish"], "target": ["fish"], "amount": 2},
    {"id": "fish_5", "type": ["fish"], "target": ["fish"], "amount": 5},
    {"id": "worm_3", "type": ["worm"], "target": ["worm"], "amount": 3},
    {"id": "worm_4", "type": ["worm"], "target": ["worm"], "amount": 4}])";

// The rows that the manager builds its groups from.
constexpr std::string_view kAchievements = R"([
    {"id": "met", "group": "heroes", "order": 1, "requirements": ["hero_1"], "rewards": []},
    {"id": "later", "group": "heroes", "order": 2, "requirements": ["fish_2"], "rewards": []},
    {"id": "worms", "group": "worms", "order": 1, "requirements": ["worm_3"], "rewards": []}])";

// Holds at most one group of its own at a time, apart from the groups that the manager builds from
// the tables above.
class AchievementTest : public ScriptTest {
protected:
    void SetUp() override {
        // The doubled braces are literal ones for the formatter; the two single pairs take the
        // tables.
        startScripts(text::format(R"({{"requirements": {}, "achievements": {}}})", kRequirements, kAchievements));
        G::alertsMgr = make<economy::AlertsManager>();
        // An achievement's alert has a path of four parts, such as profile, achievements, family,
        // b, and the last is its id. Paths of other lengths are passed over, so they add nothing
        // to the list.
        G::alertsMgr->onAlertAdded.add(G::alertsMgr.get(), [this](const economy::AlertPath& path) {
            if (path.segments.size() == 4)
                alerted.push_back(path.segments[3]);
        });
    }
    void TearDown() override {
        // The group is cleaned while the alerts manager is still set; a test that went through the
        // manager alone has no group here.
        if (_group)
            _group->clean();
        G::alertsMgr = nullptr;
    }

    /// A group of rows written as [id, order, requirement ids].
    AchievementGroup& group(std::string_view rows) {
        // A test that loops over cases calls this once for each, so the former group is cleaned
        // before its reference is replaced.
        if (_group)
            _group->clean();
        _group = make<AchievementGroup>("family");
        // The row ["a", 1, ["fish_2"]] becomes the record of achievement a with order 1, one
        // requirement and a reward of 5 gold, in the group "family".
        for (const Value row : parse(rows).items())
            _group->addData(Value::record({{"id", row[0]},
                                           {"group", "family"},
                                           {"order", row[1]},
                                           {"requirements", row[2]},
                                           {"rewards", Value::list({Value::list({"gold", 5})})}}));
        return *_group;
    }

    /// Starts the group as the server's answer would, and answers the ids started afresh.
    std::string load(std::string_view completed = "[]", std::string_view active = "{}") {
        // init() writes the ids into this list, which shares its contents with the value passed
        // on; that is why it can be const here and still be encoded full afterwards.
        const Value started = Value::list();
        text::Set done;
        for (const Value id : parse(completed).items())
            done.insert(id.toText());
        _group->init(started, parse(active), done);
        return json::encode(started);
    }

    // Searches the current group by id and answers null for an unknown one. Most callers
    // dereference the result at once, so they must name an id from their own rows.
    Ref<Achievement> achievement(std::string_view id) const {
        for (const Ref<Achievement>& each : _group->getAchievements())
            if (each->getId() == id)
                return each;
        return nullptr;
    }

    static void announce(std::string_view kind, int times = 1) {
        // One target serves for all the notifications, so requirements count the notifications
        // themselves and not distinct targets: announce("fish", 2) meets "fish_2".
        const auto target = make<script::TargetId>(kind, "one");
        for (int each = 0; each < times; ++each)
            G::uris->notification({kind}, *target).dispatch();
    }

    // Ids in the order in which they were alerted, with repeats kept, so that an achievement
    // finished twice would show. Tests that play several rounds clear it between them.
    std::vector<std::string> alerted;
    Ref<AchievementGroup> _group;
};

TEST_F(AchievementTest, LevelsAreTheWholePartsOfOrderAndEqualOrdersKeepTheirTurn) {
    AchievementGroup& family = group(R"([["two", 2, []], ["one_5", 1.5, []], ["one", 1, []], ["one_2", 1.2, []],
                                         ["one_2b", 1.2, []], ["three", 3.9, []]])");
    // The orders 1, 1.2 and 1.5 all fall in level 1, and 3.9 falls in level 3, since the fraction
    // is cut and not rounded.
    EXPECT_THAT(family.getLevels(), testing::ElementsAre(1u, 2u, 3u));
    // Within a level the full order sorts, and the two rows at 1.2 stay as they were added.
    EXPECT_THAT(family.getLevelIds(1), testing::ElementsAre("one", "one_2", "one_2b", "one_5"));
    load();
    std::vector<std::string> order;
    for (const Ref<Achievement>& each : family.getAchievements())
        order.push_back(each->getId());
    EXPECT_THAT(order, testing::ElementsAre("one", "one_2", "one_2b", "one_5", "two", "three"));
}

TEST_F(AchievementTest, ALoadStartsTheLowestUnfinishedLevelAndReportsOnlyThoseStartedAfresh) {
    struct Case {
        const char* completed;
        const char* active;
        const char* started;
        std::optional<std::uint32_t> level;
        const char* running;
    };
    // Level 1 holds a and b, level 2 holds c. In the fourth case b is unfinished, so level 1 is
    // the active one, yet c resumes too because it has saved progress; only b is reported, as a is
    // complete and c was not started afresh. In the last case nothing is left to start and there
    // is no active level.
    const Case cases[] = {
        {"[]", "{}", R"(["a","b"])", 1, "ab"},
        {R"(["a","b"])", "{}", R"(["c"])", 2, "c"},
        {R"(["a","b"])", R"({"c": {"fish_2": 1}})", "[]", 2, "c"},
        {R"(["a"])", R"({"c": {"fish_2": 1}})", R"(["b"])", 1, "bc"},
        {R"(["a","b","c"])", "{}", "[]", std::nullopt, ""},
    };
    for (const Case& each : cases) {
        group(R"([["a", 1, ["fish_2"]], ["b", 1.5, ["fish_2"]], ["c", 2, ["fish_2"]]])");
        EXPECT_EQ(load(each.completed, each.active), each.started) << each.completed << each.active;
        EXPECT_EQ(_group->getActiveLevel(), each.level) << each.completed << each.active;
        // Ids are joined in a fixed order, so the comparison also catches one that runs and should
        // not.
        std::string running;
        for (const char* id : {"a", "b", "c"})
            if (achievement(id)->isRunning())
                running += id;
        EXPECT_EQ(running, each.running) << each.completed << each.active;
    }
}

TEST_F(AchievementTest, TheNextLevelStartsWhenTheLastOfTheActiveOneIsDone) {
    // Each requirement here needs its own kind, so fish can finish a without moving b, and c can
    // be seen to ignore the two fish that finished a.
    group(R"([["a", 1, ["fish_2"]], ["b", 1, ["worm_3"]], ["c", 2, ["fish_5"]], ["d", 3, ["worm_3"]]])");
    load();
    announce("fish", 2);
    EXPECT_TRUE(achievement("a")->isComplete());
    EXPECT_FALSE(achievement("c")->isRunning()) << "b is not done yet";
    EXPECT_EQ(achievement("c")->getStepsCurrent(), 0u) << "one that waits for its level has done nothing";
    EXPECT_DOUBLE_EQ(achievement("c")->getProgress(), 0);
    announce("worm", 3);
    EXPECT_TRUE(achievement("c")->isRunning());
    EXPECT_EQ(achievement("c")->getStepsCurrent(), 0u) << "the fish before it started do not count";
    EXPECT_FALSE(achievement("d")->isRunning());
    EXPECT_THAT(alerted, testing::ElementsAre("a", "b"));
    // The alert stays valid under its full path, the group name followed by the achievement id.
    EXPECT_TRUE(G::alertsMgr->isValid({"profile", "achievements", "family", "b"}));
}

TEST_F(AchievementTest, LevelsDoneDuringTheSetUpStartEachAchievementOnce) {
    const auto hero = make<script::TargetId>("hero", "jeff");
    const auto other = make<script::TargetId>("hero", "mara");
    // Persisted targets count as soon as a requirement starts to listen. With two heroes, "hero_1"
    // and "hero_2" are both met at their start.
    G::uris->persist({"hero"}, *hero);
    G::uris->persist({"hero"}, *other);
    group(R"([["x1", 1, ["hero_1"]], ["x2", 1, ["hero_1"]], ["y", 2, ["fish_2"]], ["z", 3, ["hero_2"]],
              ["last", 4, ["worm_3"]]])");
    // x1 and x2 finish inside init(), which moves on to level 2 in the same call, so y is reported
    // along with them. z is not, since its level has not begun.
    EXPECT_EQ(load(), R"(["x1","x2","y"])");
    EXPECT_EQ(_group->getActiveLevel(), 2u);
    EXPECT_THAT(alerted, testing::ElementsAre("x1", "x2"));

    // Two fish finish y, which starts level 3; z finds both heroes and finishes at once, which
    // starts level 4. One notification thus runs through two levels.
    announce("fish", 2);
    EXPECT_THAT(alerted, testing::ElementsAre("x1", "x2", "y", "z")) << "z was met the moment it started";
    EXPECT_TRUE(achievement("last")->isRunning());
    announce("worm", 3);
    EXPECT_THAT(alerted, testing::ElementsAre("x1", "x2", "y", "z", "last"));
    EXPECT_EQ(_group->getActiveLevel(), std::nullopt);
}

TEST_F(AchievementTest, AnAdvanceLeavesCompleteAndResumedAchievementsAlone) {
    const auto hero = make<script::TargetId>("hero", "jeff");
    G::uris->persist({"hero"}, *hero);
    group(R"([["a", 1, ["fish_2"]], ["done", 2, ["hero_1"]], ["resumed", 2, ["worm_4"]], ["fresh", 2, ["worm_3"]]])");
    // A saved number is the amount still missing: "worm_4" with 2 missing has 2 of 4 done. It runs
    // from the load on, although its level is the second.
    EXPECT_EQ(load(R"(["done"])", R"({"resumed": {"worm_4": 2}})"), R"(["a"])");
    // This worm comes before level 2 starts, so it takes the resumed one to 3 and does not count
    // for the fresh one.
    announce("worm");
    announce("fish", 2);
    EXPECT_THAT(alerted, testing::ElementsAre("a")) << "the achievement done at an earlier load pays nothing again";
    // Its requirement is met by the persisted hero, so starting it again with its level would
    // finish and alert it a second time.
    EXPECT_FALSE(achievement("done")->isRunning());
    EXPECT_EQ(achievement("resumed")->getStepsCurrent(), 3u) << "its saved progress stays";
    EXPECT_TRUE(achievement("fresh")->isRunning());
    // The fourth worm finishes the resumed one, while the fresh one has counted 1 of 3.
    announce("worm", 1);
    EXPECT_THAT(alerted, testing::ElementsAre("a", "resumed"));
}

TEST_F(AchievementTest, OneWithoutRequirementsIsDoneWhenItsLevelStartsAndNotBefore) {
    group(R"([["greeted", 1, []], ["fished", 2, ["fish_2"]], ["crowned", 3, []]])");
    load();
    EXPECT_THAT(alerted, testing::ElementsAre("greeted"));
    EXPECT_EQ(_group->getActiveLevel(), 2u);
    EXPECT_FALSE(achievement("crowned")->isComplete()) << "its level has not started";
    // Finishing level 2 starts level 3, where crowned has nothing to wait for and finishes in the
    // same call.
    announce("fish", 2);
    EXPECT_THAT(alerted, testing::ElementsAre("greeted", "fished", "crowned"));
    EXPECT_EQ(_group->getActiveLevel(), std::nullopt);
}

TEST_F(AchievementTest, ASavedStateFollowsTheRequirementsThatContentListsNow) {
    struct Case {
        const char* saved;
        std::uint32_t steps;
    };
    // Kept before "worm_3" was asked for, or while another was: the one left out would never be counted, and the one
    // no longer asked for would finish the achievement at once.
    const Case cases[] = {{"{}", 0}, {R"({"hero_1": 0})", 0}, {R"({"worm_3": 1, "fish_2": 0})", 2}};
    for (const Case& each : cases) {
        alerted.clear();
        // Each round starts the manager over, so that the answer that follows is taken as a first
        // one.
        quests::AchievementManager::current()->init();
        G::dispatcher->dispatchEvent(
            "set_achievements",
            parse(text::format(R"({{"completed": ["met"], "active": {{"worms": {}}}}})", each.saved)));
        const Ref<Achievement> worms = quests::AchievementManager::current()->getAchievement("worms");
        EXPECT_TRUE(worms->isRunning()) << each.saved;
        EXPECT_EQ(worms->getStepsCurrent(), each.steps) << each.saved;
        // Exactly the missing worms are announced: three when nothing usable was saved, one when
        // two steps were restored.
        announce("worm", static_cast<int>(3 - each.steps));
        EXPECT_THAT(alerted, testing::ElementsAre("worms")) << each.saved;
    }
}

TEST_F(AchievementTest, ProgressIsTheMeanShareOfItsRequirements) {
    group(R"([["pair", 1, ["fish_5", "worm_4"]]])");
    load();
    const Ref<Achievement> pair = achievement("pair");
    // The total is the sum of the amounts, 5 fish and 4 worms.
    EXPECT_EQ(pair->getStepsTotal(), 9u);
    announce("fish", 6);
    announce("worm", 2);
    // Six fish of five give 1.2 and two worms of four give 0.5, so the mean is 0.85. The surplus
    // is not cut off while the achievement runs.
    EXPECT_DOUBLE_EQ(pair->getProgress(), (6.0 / 5 + 0.5) / 2) << "a requirement past its amount counts above 1";
    EXPECT_EQ(pair->getStepsCurrent(), 8u);
    announce("worm", 2);
    EXPECT_TRUE(pair->isComplete());
    EXPECT_DOUBLE_EQ(pair->getProgress(), 1);
    // Once complete it reports its total, 9, although 6 fish and 4 worms make 10.
    EXPECT_EQ(pair->getStepsCurrent(), 9u);
}

TEST_F(AchievementTest, AReloadBeforeTheAnswerLeavesOneSetOfAchievements) {
    const auto hero = make<script::TargetId>("hero", "jeff");
    G::uris->persist({"hero"}, *hero);
    quests::AchievementManager::current()->init();
    // The reload falls between the first init() and its answer, so a handler left over from before
    // it would take the same answer twice.
    G::c2s->gameWillReload.dispatch();
    quests::AchievementManager::current()->init();
    G::dispatcher->dispatchEvent("set_achievements", parse(R"({"completed": [], "active": {}})"));

    ASSERT_EQ(quests::AchievementManager::current()->getGroups().size(), 2u);
    // The group heroes has the two rows "met" and "later"; doubled rows would show up here as
    // four.
    EXPECT_EQ(quests::AchievementManager::current()->getGroups()[0]->getAchievements().size(), 2u);
    EXPECT_THAT(alerted, testing::ElementsAre("met")) << "one answer starts each achievement once";
    EXPECT_TRUE(quests::AchievementManager::current()->getAchievement("later")->isRunning());
}

TEST_F(AchievementTest, AFaultyAnswerIsReportedAndWhatItGetsRightStillCounts) {
    quests::AchievementManager::current()->init();
    G::dispatcher->dispatchEvent("set_achievements", parse(R"({"completed": ["met", 7, "nobody"],
        "active": {"worms": {"worm_3": 1}, "later": 3, "ghost": {"worm_3": 1}}})"));
    // The four are the number 7 and the unknown "nobody" among the completed, the 3 given for
    // "later" where a record belongs, and the unknown "ghost".
    EXPECT_EQ(takeContentErrors().size(), 4u);
    EXPECT_TRUE(quests::AchievementManager::current()->getAchievement("met")->isComplete());
    EXPECT_TRUE(quests::AchievementManager::current()->getAchievement("later")->isRunning())
        << "it starts afresh with its level";
    // The good entry beside the faulty ones is still used: 1 of 3 worms is missing, so 2 steps are
    // done.
    EXPECT_EQ(quests::AchievementManager::current()->getAchievement("worms")->getStepsCurrent(), 2u);
}

TEST_F(AchievementTest, AnAnswerThatIsNoRecordStartsNothingAgain) {
    // With a hero persisted, "met" would finish the moment it started, so a wrong start cannot go
    // unnoticed.
    const auto hero = make<script::TargetId>("hero", "jeff");
    G::uris->persist({"hero"}, *hero);
    quests::AchievementManager::current()->init();
    G::dispatcher->dispatchEvent("set_achievements", parse(R"({"completed": ["met"], "active": {}})"));
    ASSERT_TRUE(quests::AchievementManager::current()->getAchievement("met")->isComplete());
    // Drops whatever the first answer alerted, so that the check below speaks of the second answer
    // alone.
    alerted.clear();

    quests::AchievementManager::current()->init();
    G::dispatcher->dispatchEvent("set_achievements", parse(R"(["no", "record"])"));
    EXPECT_EQ(takeContentErrors().size(), 1u);
    EXPECT_TRUE(alerted.empty()) << "the finished one is not met, alerted and paid again";
    for (const std::string_view id : {"met", "worms"}) {
        const Ref<Achievement> achievement = quests::AchievementManager::current()->getAchievement(id);
        // Either outcome passes: no achievement under this id, or one that does not run.
        EXPECT_FALSE(achievement && achievement->isRunning()) << id;
    }
}

} // namespace
} // namespace zanderly::quests
