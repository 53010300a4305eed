/*
 * Levels a player up until the game asks for a rating, then checks how the answer decides when it
 * asks again. A level is gained by dropping the experience still missing, and the outcome is read
 * from the rate_us property or from the messages that saved it. The property holds the session of
 * the last asking and the number of sessions to wait, where an interval of 0 ends the asking.
 * Sessions advance with a restart, so a postponed prompt can return only after one.
 */
#include "base/Json.h"
#include "economy/drops/DropManager.h"
#include "link/Content.h"
#include "script/properties/PlayerProperties.h"
#include "shell/G.h"
#include "shell/T.h"
#include "shell/TextIds.h"
#include "social/Identity.h"
#include "support/Journey.h"

namespace zanderly {
namespace {

using testing::ElementsAre;

/// The first levels come within minutes: a rating is asked for only later.
constexpr int kPromptLevel = 4;

// Adds the same steps to the plain fixture and to the one for screens. Base is a template
// parameter, so its members need this-> or Journey:: to be found.
template <class Base>
struct WithLevels : Base {
    /// Levels up once and collects the level-up popup's rewards.
    void levelUp() {
        const double level = Journey::stock("level");
        // Drops just what is missing: with 20 needed for the next level and 12 in stock, 8.
        const double needed =
            G::cnt->getData(T::LEVELS, json::encode(level))["next_level_xp"].toNumber() - Journey::stock("xp");
        G::dropMgr->dropAtScreenCenter(Value::list({Value::list({"xp", needed})}));
        this->playUntil([level] { return Journey::stock("level") > level; });
        this->awaitPopup("levelUpPopup");
        this->tap(screen::text(TextIds::COLLECT));
        this->wait(2s);
    }

    /// Levels up, as a player who has played a while has, until the level that opens the prompt's lock.
    void playAWhile() {
        // From level 1 the three rounds reach levels 2, 3 and 4. The check stands before each
        // level-up, so the prompt that level 4 brings is left to the caller.
        for (int level = 1; level < kPromptLevel; ++level) {
            EXPECT_NE(Journey::currentPopup(), "ratePopup") << "asked at level " << level;
            levelUp();
        }
    }

    Value schedule() const { return G::identity->getProperties().obtain("rate_us"); }
    // Gives what the server was told, in the order heard, and does not look at which property a
    // message changes.
    std::vector<std::string> savedSchedules() {
        std::vector<std::string> saved;
        for (const Value message : this->server().heard("vnode_identity/set"))
            saved.push_back(json::encode(message["changes"]["value"]));
        return saved;
    }
};

using RatingJourney = WithLevels<Journey>;
using RatingScreens = WithLevels<ScreenJourney>;
INSTANTIATE_SCREENS(RatingScreens);

TEST_P(RatingScreens, ALaterLevelUpOpensThePromptWhoseLikeLeavesItOpen) {
    this->start();
    this->playAWhile();
    this->awaitPopup("ratePopup");
    this->wait(1s);
    this->screenshot("rate-popup");
    this->tap(screen::text(TextIds::VISIT_OUR_PAGE));
    EXPECT_EQ(Journey::currentPopup(), "ratePopup");
    EXPECT_THAT(this->system.opened, ElementsAre("https://zanderly.example/community"));
    this->tap(screen::text(TextIds::RATE_THE_GAME));
    EXPECT_EQ(Journey::currentPopup(), "");
    EXPECT_THAT(this->system.opened.back(), "https://zanderly.example/store/rate");
    // A single entry shows that the visit to the page saved no schedule and that rating the game
    // did.
    EXPECT_THAT(this->savedSchedules(), ElementsAre(R"({"last_occurrence":0,"occurence_interval":0})"));

    this->levelUp();
    EXPECT_EQ(Journey::currentPopup(), "") << "a rated game is never asked about again";
}

TEST_F(RatingJourney, LaterWaitsOneSessionLongerEachTime) {
    start();
    playAWhile();
    awaitPopup("ratePopup");
    const std::uint32_t session = G::identity->getProperties().obtain("session_count").toUint32();
    tap(screen::text(TextIds::MAYBE_LATER));
    EXPECT_EQ(currentPopup(), "");
    EXPECT_EQ(json::encode(schedule()),
              json::encode(Value::record({{"last_occurrence", session}, {"occurence_interval", 2}})));
    levelUp();
    EXPECT_EQ(currentPopup(), "") << "nothing more until the next start";

    // If the prompt was put off in session 5 with an interval of 2, session 6 stays quiet and
    // session 7 asks again.
    restart();
    levelUp();
    EXPECT_EQ(currentPopup(), "") << "one session is not yet enough";
    restart();
    levelUp();
    awaitPopup("ratePopup");
    tap(screen::text(TextIds::MAYBE_LATER));
    EXPECT_EQ(json::encode(schedule()),
              json::encode(Value::record({{"last_occurrence", session + 2}, {"occurence_interval", 3}})));
}

TEST_F(RatingJourney, ALevelReachedWhileThePromptShowsAsksNoSecondTime) {
    start();
    playAWhile();
    awaitPopup("ratePopup");
    restart();
    levelUp();
    awaitPopup("ratePopup");
    // A level that comes while the prompt is up, as a reward collected behind it would bring it.
    G::property->setValue("level", Journey::stock("level") + 1);
    wait(1s);
    tap(screen::text(TextIds::RATE_THE_GAME));
    int prompts = 0;
    // The level-up popup comes first, and a prompt queued behind it would show only once that is
    // collected, so several popups are worked through before the count is judged.
    for (int popups = 0; popups < 4; ++popups) {
        wait(2s);
        if (!currentPopup().empty())
            awaitPopup(currentPopup());
        if (currentPopup() == "ratePopup") {
            ++prompts;
            tap(screen::text(TextIds::MAYBE_LATER));
        } else if (currentPopup() == "levelUpPopup") {
            tap(screen::text(TextIds::COLLECT));
        }
    }
    EXPECT_EQ(prompts, 0) << "no second prompt waited behind the first";
    EXPECT_EQ(schedule()["occurence_interval"], 0) << testing::PrintToString(savedSchedules());
}

} // namespace
} // namespace zanderly
