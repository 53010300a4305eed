#include "PlayerServer.h"

#include "base/Json.h"
#include "base/Text.h"
#include "platform/Folder.h"

#include <gmock/gmock.h>

#include <filesystem>

namespace zanderly {
namespace {

using testing::HasSubstr;

constexpr double kDay = 86'400;

class DailyChainsServer : public testing::Test {
protected:
    DailyChainsServer() {
        EXPECT_TRUE(player.logIn("device"));
        for (int day = 0; day < 2; ++day, player.now += kDay)
            update();
        player.server().startDailyChain("daily_premium");
        EXPECT_EQ(update()["daily_rewards"]["current_step"], 3);
        EXPECT_EQ(update()["daily_premium"]["current_step"], 1);
    }

    Value update() {
        return player.send("daily_rewards", "daily_rewards_update",
                           Value::record({{"timezone_offset", 0}}))["daily_rewards_update"];
    }
    /// The chains' file of the only village.
    std::string file() const {
        for (const std::string& name : saves.list("daily_rewards"))
            if (name.ends_with(".json"))
                return "daily_rewards/" + name;
        throw std::runtime_error("The village has no chains");
    }

    TemporaryFolder folder;
    platform::Folder saves{folder.path()};
    PlayerServer player{folder.path(), "grown"};
};

TEST_F(DailyChainsServer, BoughtDaysLeftUnclaimedAllStandInTheTreeAndOneClaimPaysThemAll) {
    const auto premiumRewards = [](const Value& tree) {
        return tree["children"]["premium_shop"]["children"]["special_offer"]["children"]["daily_premium"]["rewards"];
    };
    player.now += kDay;
    const Value secondDay =
        player.send("daily_rewards", "daily_rewards_update", Value::record({{"timezone_offset", 0}}));
    ASSERT_TRUE(secondDay.has("alerts_update")) << "the second day is not shown";
    EXPECT_EQ(premiumRewards(secondDay["alerts_update"]).size(), 2U) << "the first, unclaimed day was lost";

    player.send("player", "alert_triggered",
                Value::record({{"path", Value::list({"premium_shop", "special_offer", "daily_premium"})}}));
    player.now += kDay;
    const Value thirdDay =
        player.send("daily_rewards", "daily_rewards_update", Value::record({{"timezone_offset", 0}}));
    ASSERT_TRUE(thirdDay.has("alerts_update"));
    EXPECT_EQ(premiumRewards(thirdDay["alerts_update"]).size(), 1U) << "a claimed day came again";
}

TEST_F(DailyChainsServer, ADamagedFileIsSetAsideSaidOnceAndWhatCanBeReadGoesOn) {
    const Value chains = json::decode(saves.readText(file()));
    chains.set("daily_premium", "garbage");
    const std::string damaged = json::encode(chains);
    saves.writeText(file(), damaged);
    saves.writeText(file() + ".backup", damaged);
    testing::internal::CaptureStderr();
    EXPECT_EQ(update()["daily_rewards"]["current_step"], 3) << "the calendar was sound";
    EXPECT_EQ(update()["daily_rewards"]["current_step"], 3);
    const std::vector<std::string> told = text::split(testing::internal::GetCapturedStderr(), "\n");
    EXPECT_THAT(told, testing::ElementsAre(HasSubstr(saves.nativePath(file() + ".damaged").string()), ""));
    EXPECT_EQ(saves.readText(file() + ".damaged"), damaged);

    saves.writeText(file(), "{\"daily_rewards\": {\"current_st");
    saves.writeText(file() + ".backup", "{\"daily_rewards\": {\"current_st");
    testing::internal::CaptureStderr();
    EXPECT_EQ(update()["daily_rewards"]["current_step"], 0) << "nothing could be read, nor its copy";
    EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr(file() + ".damaged2"));
    EXPECT_EQ(saves.readText(file() + ".damaged2"), "{\"daily_rewards\": {\"current_st");
    EXPECT_THAT(player.server().takeMishaps(),
                testing::ElementsAre(sandbox::ChainsMishap::Partly, sandbox::ChainsMishap::Anew));
}

TEST_F(DailyChainsServer, ADamagedOrLostFileGoesOnFromItsLastGoodCopy) {
    for (const bool lost : {false, true}) {
        if (lost)
            saves.remove(file());
        else
            saves.writeText(file(), "{\"daily_rewards\": {\"current_st");
        testing::internal::CaptureStderr();
        const Value chains = update();
        EXPECT_EQ(chains["daily_rewards"]["current_step"], 3) << lost;
        EXPECT_EQ(chains["daily_premium"]["current_step"], 1) << lost;
        EXPECT_THAT(text::split(testing::internal::GetCapturedStderr(), "\n"),
                    testing::ElementsAre(HasSubstr(saves.nativePath(file() + ".backup").string()), ""));
        EXPECT_THAT(player.server().takeMishaps(), testing::ElementsAre(sandbox::ChainsMishap::FromCopy));
        EXPECT_EQ(update()["daily_rewards"]["current_step"], 3);
        EXPECT_TRUE(player.server().takeMishaps().empty()) << "told once";
    }
}

TEST_F(DailyChainsServer, ChainsThatCannotBeWrittenAreHeldAsUnsavedAndWrittenOnceTheyCan) {
    // A folder where the chains' copy belongs: the message's records are kept, but not all of its files.
    const std::string copy = file() + ".backup";
    saves.remove(copy);
    saves.writeText(copy + "/in the way", "");
    testing::internal::CaptureStderr();
    player.now += kDay;
    EXPECT_EQ(update()["daily_rewards"]["current_step"], 4) << "the day was answered";
    EXPECT_THAT(text::split(testing::internal::GetCapturedStderr(), "\n"),
                testing::ElementsAre(HasSubstr(saves.nativePath(copy).string()), ""));
    testing::internal::CaptureStderr();
    EXPECT_FALSE(player.server().storeUnsaved()) << "play that is not written yet counts as saved";
    EXPECT_FALSE(player.server().storeUnsaved());
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << "told once";

    saves.remove(copy + "/in the way");
    std::filesystem::remove(saves.nativePath(copy));
    EXPECT_TRUE(player.server().storeUnsaved());
    EXPECT_EQ(saves.readText(copy), saves.readText(file()));
    EXPECT_EQ(json::decode(saves.readText(copy))["daily_rewards"]["current_step"], 4);
    EXPECT_EQ(update()["daily_rewards"]["current_step"], 4);
}

} // namespace
} // namespace zanderly
