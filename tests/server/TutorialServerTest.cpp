#include "PlayerServer.h"

#include "base/Json.h"
#include "support/TemporaryFolder.h"

#include <gmock/gmock.h>

namespace zanderly {
namespace {

class TutorialServer : public testing::Test {
protected:
    TutorialServer() { EXPECT_TRUE(player.logIn("device")); }

    void complete(const Value& chain, const Value& count) {
        player.send("tutorial", "complete_step", Value::record({{"chain_id", chain}, {"step_num", count}}));
    }

    std::string counts() { return json::encode(player.server().village()["tutorials"]); }

    TemporaryFolder saves;
    PlayerServer player{saves.path()};
};

TEST_F(TutorialServer, KeepsTheHighestCountOfEachChainAndRefusesWhatIsMalformed) {
    const std::string before = counts();
    for (const auto& [chain, count] : std::initializer_list<std::pair<Value, Value>>{
             {"", 2}, {5, 2}, {"harvest", -1}, {"harvest", 1.5}, {"harvest", "2"}, {nullptr, 1}})
        complete(chain, count);
    EXPECT_EQ(counts(), before);

    complete("harvest", 0);
    complete("harvest", 3);
    complete("harvest", 2);
    complete("shop", 1);
    const Value kept = player.server().village()["tutorials"];
    EXPECT_EQ(kept["harvest"], 3);
    EXPECT_EQ(kept["shop"], 1);
}

TEST_F(TutorialServer, ASnapshotKeepsTheServersCountsAndNotTheClientsCopy) {
    complete("harvest", 3);
    Value snapshot = player.server().village().clone();
    snapshot.set("tutorials", Value::record({{"harvest", 0}, {"invented", 9}}));
    player.server().saveVillage(json::encode(snapshot));
    EXPECT_EQ(player.server().village()["tutorials"]["harvest"], 3);
    EXPECT_TRUE(player.server().village()["tutorials"]["invented"].isUndefined());
}

TEST_F(TutorialServer, OnceTheVillageIsSnapshottedItsCountsAreKeptWithTheNextSnapshot) {
    complete("harvest", 1);
    player.server().saveVillage(json::encode(player.server().village()));
    complete("harvest", 3);
    complete("shop", 1);
    complete("harvest", 2);
    const auto kept = [this] {
        const Value counts = player.server().village()["tutorials"];
        return json::encode(Value::list({counts["harvest"], counts["shop"]}));
    };
    // A kill now loses the play since the snapshot, and the steps with it; the game snapshots again at once.
    EXPECT_EQ(kept(), "[1,null]");
    EXPECT_TRUE(player.server().stepsWait(player.sessionId()));

    Value snapshot = player.server().village().clone();
    snapshot.set("tutorials", Value::record({{"harvest", 0}}));
    player.server().saveVillage(json::encode(snapshot));
    EXPECT_EQ(kept(), "[3,1]");
    EXPECT_FALSE(player.server().stepsWait(player.sessionId()));
    // Away in another's village, what the player owns is snapshotted, and the steps with it.
    complete("shop", 2);
    player.server().saveOwnState(
        player.sessionId(), json::encode(Value::record({{"properties", player.server().village()["properties"]}})));
    EXPECT_EQ(kept(), "[3,2]");
    // What waited is kept once, and no lower count heard later takes it back.
    complete("harvest", 2);
    player.server().saveVillage(json::encode(player.server().village()));
    EXPECT_EQ(kept(), "[3,2]");
    // The game's own snapshot holds the steps of the play that it holds, before their messages come.
    player.server().saveVillage(player.sessionId(), json::encode(player.server().village()),
                                {.steps = {{"harvest", 4}, {"shop", 1}}});
    EXPECT_EQ(kept(), "[4,2]");
}

} // namespace
} // namespace zanderly
