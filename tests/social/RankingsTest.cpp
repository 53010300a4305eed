/*
 * Tests how ranking answers are sorted, numbered and passed to listeners, and how reward bands are
 * looked up in the tables. A request goes out on a frame; the answer comes back as a list of
 * pairs, gets its places by points, and reaches the listeners of its type. The fixture registers
 * one listener for the current ranking and keeps what it hears, which the tests then examine.
 */
#include "social/RankingsManager.h"

#include "support/LinkTest.h"

namespace zanderly::social {
namespace {

using testing::ElementsAre;

class Rankings : public LinkTest {
protected:
    Rankings() {
        G::rankingsMgr = make<RankingsManager>();
        // Answers are searched for this id; the player's own place and points come from the entry
        // that carries it.
        G::cfg->ext()["player"].set("player_id", "me");
        G::rankingsMgr->registerListener(RankingsManager::CURRENT, owner.get(),
                                         [this](const Value& data) { heard.push_back(data); });
    }

    /// The places and ids of the last answer heard, in its order.
    std::vector<std::string> standings() const {
        // Needs at least one answer heard, since back() on an empty vector is undefined.
        std::vector<std::string> rows;
        for (const Value entry : heard.back()["ranking"].items())
            rows.push_back(text::format("{} {}", entry["ranking_place"].toInt32(), entry["player_id"].toText()));
        return rows;
    }

    /// Asks, and answers the request with the pairs.
    void answer(std::string_view pairs) {
        // The request is for the current ranking whatever the pairs say, so a test can answer with
        // another type. The first frame sends the request, the second gives the answer time to
        // reach the listeners.
        G::rankingsMgr->request(RankingsManager::CURRENT);
        frame();
        reply(text::format(R"({{"action":"animal_ranking_info","data":{}}})", pairs));
        frame();
    }

    std::vector<Value> heard;
};

TEST_F(Rankings, AnAnswerIsNumberedByPointsAndFindsThePlayer) {
    G::c2s->initCommunication();
    reply("");
    answer(R"([["ranking_type","current"],["ranking_id","week"],["ranking",[
        {"player_id":"a","ranking_points":5},{"player_id":"me","ranking_points":12},
        {"player_id":"b","ranking_points":8}]]])");
    EXPECT_EQ(json::encode(lastSent()["data"]), R"({"ranking_type":"current"})");
    ASSERT_EQ(heard.size(), 1U);
    EXPECT_THAT(standings(), ElementsAre("1 me", "2 b", "3 a"));
    EXPECT_EQ(heard[0]["player_place"], 1);
    EXPECT_EQ(heard[0]["player_points"], 12);
}

TEST_F(Rankings, PointsThatAreNoNumberRankLastAndAnAbsentPlayerHasNoPlace) {
    G::c2s->initCommunication();
    reply("");
    answer(R"([["ranking_type","current"],["ranking",[
        {"player_id":"a","ranking_points":"lots"},{"player_id":"b","ranking_points":3},
        {"player_id":"c"},{"player_id":"d","ranking_points":7}]]])");
    ASSERT_EQ(heard.size(), 1U);
    // 7 and 3 points come first. "lots" and the absent points share the end in their order of
    // arrival, a before c.
    EXPECT_THAT(standings(), ElementsAre("1 d", "2 b", "3 a", "4 c"));
    // The fields are absent, not zero, so code that reads them must allow for a player outside the
    // ranking.
    EXPECT_FALSE(heard[0].has("player_place"));
    EXPECT_FALSE(heard[0].has("player_points"));
}

TEST_F(Rankings, AnswersReachOnlyTheListenersOfTheirType) {
    G::c2s->initCommunication();
    reply("");
    answer(R"([["ranking_type","global"],["ranking",[]]])");
    EXPECT_TRUE(heard.empty());
    answer(R"([["ranking_type","current"]])");
    ASSERT_EQ(heard.size(), 1U) << "an answer without a ranking still arrives, with an empty one";
    EXPECT_TRUE(heard[0]["ranking"].isList());
    EXPECT_TRUE(heard[0]["ranking"].empty());

    G::rankingsMgr->unregisterListener(RankingsManager::CURRENT, owner.get());
    answer(R"([["ranking_type","current"],["ranking",[]]])");
    EXPECT_EQ(heard.size(), 1U);
}

TEST_F(Rankings, ARequestWithAListenerKeepsItForLaterAnswers) {
    G::c2s->initCommunication();
    reply("");
    const auto asker = make<TestOwner>();
    std::vector<Value> asked;
    G::rankingsMgr->request(RankingsManager::GLOBAL, asker.get(),
                            [&asked](const Value& data) { asked.push_back(data); });
    frame();
    EXPECT_EQ(json::encode(lastSent()["data"]), R"({"ranking_type":"global"})");
    reply(R"({"action":"animal_ranking_info","data":[["ranking_type","global"],["ranking",[]]]})");
    frame();
    // This answers a request for the current ranking, yet its global type brings it to the asker,
    // whose listener stayed registered after the first answer.
    answer(R"([["ranking_type","global"],["ranking",[]]])");
    EXPECT_EQ(asked.size(), 2U);
    EXPECT_TRUE(heard.empty()) << "a current listener hears no global answer";
}

TEST_F(Rankings, RewardsAreFoundByTheirBandsAndByTheirFirstPlace) {
    setTables(R"({"animal_ranking_rewards": [
        {"id": 1, "ranking_id": "w", "start_place": 1, "end_place": 1, "reward": [["premium", 9]]},
        {"id": 2, "ranking_id": "x", "start_place": 2, "end_place": 2, "reward": [["premium", 8]]},
        {"id": 3, "ranking_id": "w", "start_place": 4, "end_place": 10, "reward": [["gold", 300]]},
        {"id": 4, "ranking_id": "w", "start_place": 11, "end_place": 50, "reward": [["gold", 100]]}]})");
    const auto ids = [](const Value& rows) {
        std::vector<int> found;
        for (const Value row : rows.items())
            found.push_back(row["id"].toInt32());
        return found;
    };
    EXPECT_THAT(ids(RankingsManager::getRewards("w")), ElementsAre(1, 3, 4));
    // The bounds are places: from 4 on drops the band 1 to 1, and 1 to 10 drops the band 11 to 50.
    // Row 2 belongs to ranking x and stays out.
    EXPECT_THAT(ids(RankingsManager::getRewards("w", 4)), ElementsAre(3, 4));
    EXPECT_THAT(ids(RankingsManager::getRewards("w", 1, 10)), ElementsAre(1, 3));
    EXPECT_TRUE(RankingsManager::getRewards("w", 60).empty());

    const Value rows = RankingsManager::getRewards("w");
    // Place 4 is the start of the band 4 to 10 and gets its reward. Place 2 starts a band in x
    // alone, which these rows don't hold.
    EXPECT_EQ(json::encode(RankingsManager::getRewardsForPlace(4, rows)), R"([["gold",300]])");
    EXPECT_TRUE(RankingsManager::getRewardsForPlace(5, rows).empty()) << "within a band, but no band starts there";
    EXPECT_TRUE(RankingsManager::getRewardsForPlace(2, rows).empty());
}

} // namespace
} // namespace zanderly::social
