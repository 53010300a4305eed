/*
 * Plays a running village through visits, a plot purchase, reloads, restarts and a damaged save,
 * and checks that the player's own village comes back as it was. Trips go through visitNeighbour()
 * and goHome(), which return only once the mode has changed and the game has run on for two
 * seconds. Each test reads counts from the managers behind G first and compares them afterwards,
 * so few of them depend on how the start village is furnished.
 */
#include "link/Content.h"
#include "link/session/ClientToServer.h"
#include "platform/Storage.h"
#include "sandbox/server/Accounts.h"
#include "sandbox/server/Database.h"
#include "script/properties/Properties.h"
#include "script/schedules/MacroManager.h"
#include "script/schedules/Schedule.h"
#include "script/schedules/ScheduledTimeout.h"
#include "script/uris/Uris.h"
#include "shell/Config.h"
#include "shell/GameState.h"
#include "shell/T.h"
#include "support/Journey.h"
#include "world/categories/CategoryCache.h"
#include "world/expansions/Expansion.h"
#include "world/expansions/ExpansionManager.h"
#include "world/objects/WorldObject.h"
#include "world/objects/WorldObjectManager.h"
#include "world/tiles/Tile.h"
#include "world/village/VisitManager.h"

namespace zanderly {
namespace {

/// Villages are exchanged, bought piece by piece, and kept.
class VisitJourney : public Journey {
protected:
    void visitNeighbour() {
        G::visitMgr->visit("neighbour");
        playUntil([] { return G::stateMgr->isInVisitMode(); });
        wait(2s);
    }

    void goHome() {
        G::visitMgr->goHome();
        playUntil([] { return G::stateMgr->isInNormalMode(); });
        wait(2s);
    }

    static std::size_t listedAt(script::UriPath path) { return G::uris->persistingAt(path).items().size(); }
    static std::size_t indexedTrees() { return G::categories->getObjectsWithCategories({"tree"}).size(); }
};

TEST_F(VisitJourney, TheReturnFindsTimersAndCountsAsTheyWere) {
    start();
    const script::UId sapling = object("sapling")->getUId();
    const auto growing = G::macros->createSchedule("predefined", "gardening");
    growing->pushMacro().setMembers({sapling.getTarget()}).initMembers().setupActions("grow_sapling");
    // Kept as an absolute Unix time and not as time left, so the very same number must come back
    // after the trip although the clock has moved on.
    const std::uint32_t stop = growing->execute().getTimeout()->getStopUnixTime();
    const std::size_t plots = listedAt({"expansions", "unlocked"});
    const std::size_t trees = indexedTrees();

    visitNeighbour();
    EXPECT_FALSE(G::objects->getObject(sapling));
    EXPECT_FALSE(G::getTile(50, 50)->isFogged());
    EXPECT_EQ(listedAt({"expansions", "unlocked"}), plots);
    EXPECT_EQ(listedAt({"object", "core", "tree"}), 0u);
    EXPECT_EQ(indexedTrees(), 0u);

    goHome();
    EXPECT_TRUE(G::getTile(50, 50)->isFogged());
    EXPECT_EQ(listedAt({"expansions", "unlocked"}), plots);
    // The URI set and the category index record trees separately. Both read 0 during the visit,
    // and the set must now match the count taken from the index before it.
    EXPECT_EQ(listedAt({"object", "core", "tree"}), trees);
    EXPECT_EQ(object("cottage")->properties->getValue("charm"), 5);
    EXPECT_EQ(G::macros->getScheduleForTarget(sapling)->getTimeout()->getStopUnixTime(), stop);

    wait(10min);
    EXPECT_EQ(indexedTrees(), trees + 1);
}

TEST_F(VisitJourney, VisitsLeakNothingAndAreNeverSavedAsTheOwnVillage) {
    start();
    const std::size_t ownObjects = G::objects->all().size();
    const auto liveAfterTrip = [this] {
        visitNeighbour();
        goHome();
        return Object::liveCount();
    };
    // The first trip only sets the level, as it may fill caches that stay. A leak would show as
    // growth over the two trips that follow.
    const std::size_t level = liveAfterTrip();
    liveAfterTrip();
    EXPECT_EQ(liveAfterTrip(), level);

    visitNeighbour();
    // The neighbour's map is still loaded here. Had its objects been saved as the player's own,
    // the count after loading would differ.
    reload();
    EXPECT_EQ(G::objects->all().size(), ownObjects);
    visitNeighbour();
    restart();
    EXPECT_EQ(G::objects->all().size(), ownObjects);
}

TEST_F(VisitJourney, APlotIsBoughtOnceFromCopiesAndItsVisualsAreNotSaved) {
    start();
    EXPECT_TRUE(G::expansions->hasAdjacentUnlocked("exp_17"));
    EXPECT_FALSE(G::expansions->hasAdjacentUnlocked("exp_29"));
    EXPECT_EQ(G::expansions->getLockedExpansions().at(9)->id(), "exp_10");

    const Value plot = G::cnt->getData(T::EXPANSION, "exp_17");
    // Moves the plot's last start object to its visuals. The sizes below are read after this, so
    // with n start objects left, n + 1 appear on the purchase and n survive the restart.
    plot["visual"].push(plot["start"].pop());
    const Value firstOnThePlot = plot["start"][0];
    const std::size_t before = G::objects->all().size();
    const std::size_t saved = before + plot["start"].size();
    G::expansions->unlockExpansion("exp_17");
    G::expansions->unlockExpansion("exp_17");
    G::objects->getObject(script::UId(firstOnThePlot["uid"]))->properties->setValue("charm", 1);
    wait(1s);
    EXPECT_EQ(G::objects->all().size(), saved + 1);
    // The charm was set on the living object only; the content row that it was built from must
    // stay without it.
    EXPECT_FALSE(firstOnThePlot["properties"].has("charm"));
    ASSERT_EQ(server().heard("buy").size(), 1u);
    EXPECT_EQ(server().last("buy")["id"], "exp_17");
    EXPECT_EQ(server().last("buy")["editor_unlock"], false);

    restart();
    EXPECT_EQ(G::objects->all().size(), saved);
}

TEST_F(VisitJourney, AReloadUnderTheLoadingScreenDoesNotSaveTheEmptyMap) {
    launch();
    playUntil([] { return G::village && G::village->registered(); });
    const std::size_t ownObjects = G::objects->all().size();
    frame(5);
    // Set up before the reload is requested, so that it is the reload's login that waits. The 15
    // seconds below outlast the 5 of delay and leave time to load.
    server().interfere({.target = "login", .delay = 5s});
    G::c2s->reloadOnNextFrame();
    wait(15s);
    EXPECT_EQ(G::objects->all().size(), ownObjects);
}

TEST_F(VisitJourney, ADamagedSaveIsMovedAsideAndANewVillageBegins) {
    start();
    quit();
    {
        // The database is edited between quit() and launch(), and the inner braces end its
        // lifetime before the game starts on the same file.
        sandbox::Database saves(sandbox::Accounts::databaseFile(platform::storage().nativePath("server")),
                                sandbox::Accounts::schema());
        saves.execute("UPDATE villages SET state = ?", {std::string(R"({"objects": [)")});
    }
    launch();
    awaitLoad();
    const std::vector<std::string> aside = platform::storage().list("server/damaged");
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(platform::storage().readText("server/damaged/" + aside[0]), R"({"objects": [)");
    EXPECT_TRUE(object("fountain"));
}

} // namespace
} // namespace zanderly
