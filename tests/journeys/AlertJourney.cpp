/*
 * Plays an alert's life through the running game: it is registered under a path, counted with what
 * hangs below it, consumed for its rewards and pruned, replaced by a push from the server, or
 * raised by an unlock. The cases share the manager at G::alertsMgr and need start() before they
 * touch it. Effects are read from the player's stock, from the validity of paths and from the
 * messages that the local server has heard.
 */
#include "base/Json.h"
#include "economy/alerts/AlertUri.h"
#include "economy/alerts/AlertsManager.h"
#include "link/Content.h"
#include "script/properties/PlayerProperties.h"
#include "shell/T.h"
#include "support/Journey.h"

namespace zanderly::economy {
namespace {

using AlertJourney = Journey;

TEST_F(AlertJourney, CountsAddUpAndConsumingPaysAndPrunes) {
    start();
    AlertsManager& alerts = *G::alertsMgr;
    const auto book = make<AlertUri>();
    const auto page = make<AlertUri>();
    book->add("book/chapter");
    const AlertPath prize = page->setParent(book).join({"page", "prize"}).getGlobal();
    ASSERT_EQ(prize, (AlertPath{"book", "chapter", "page", "prize"}));

    alerts.registerAlert(prize, json::decode(R"([["gold", 5]])"));
    alerts.registerAlert(prize, json::decode(R"([["clover", 1]])"));
    alerts.registerAlert({"book", "mail"}, {}, Value::record({{"count", 3}}));
    alerts.registerAlert({"book"});
    // The count is the node's own alert plus those below it: 1 for the book, 3 for the mail and 1
    // for the prize, whose two registrations add a reward but no second count.
    EXPECT_EQ(alerts.obtain({"book"})->getCount(), 5);
    EXPECT_EQ(alerts.obtain(prize)->getUri(), prize);

    alerts.unregister({"book"});
    alerts.unregister({"book", "nothing", "here"});
    EXPECT_EQ(alerts.obtain({"book"})->getCount(), 4);
    EXPECT_EQ(alerts.obtain({"book"})->numChildren(), 2u);

    // Both rewards of the prize are paid, 5 gold onto 500 and 1 clover. The emptied chapter branch
    // goes with it, while the book stays for its mail.
    alerts.unregisterAndNotify(prize, Point{300, 300});
    EXPECT_EQ(stock("gold"), 505);
    EXPECT_EQ(stock("clover"), 1);
    EXPECT_FALSE(alerts.obtain({"book", "chapter"}));
    EXPECT_TRUE(alerts.isValid({"book"}));
    wait(1s);
    EXPECT_EQ(server().last("alert_triggered")["path"].toText(), "book,chapter,page,prize");
}

TEST_F(AlertJourney, OnlyAlertsThatStillStandAreReported) {
    start();
    G::alertsMgr->registerAndNotify({"kept"});
    G::alertsMgr->registerAndNotify({"gone"});
    G::alertsMgr->unregister({"gone"});
    EXPECT_EQ(json::encode(G::alertsMgr->flushRegisteredAlerts()), R"([["kept"]])");
    EXPECT_TRUE(G::alertsMgr->flushRegisteredAlerts().empty());
}

TEST_F(AlertJourney, TheServerReplacesTheTreeAndARestartKeepsIt) {
    start();
    G::alertsMgr->registerAlert({"old"});
    server().push("alerts_update", json::decode(R"({"virtual": true, "children": {"rankings": {
        "params": {"ranking_place": 2}, "rewards": [["premium", 4]]}}})"));
    playUntil([] { return G::alertsMgr->isValid({"rankings"}); });
    EXPECT_FALSE(G::alertsMgr->isValid({"old"}));

    G::alertsMgr->registerAlert({"new"});
    restart();
    EXPECT_TRUE(G::alertsMgr->isValid({"new"}));
    EXPECT_EQ(G::alertsMgr->property("ranking_place", {"rankings"}), 2);
    // A plain unregister pays as well: the 4 premium that came with the push bring the stock from
    // 20 to 24.
    G::alertsMgr->unregister({"rankings"});
    EXPECT_EQ(stock("premium"), 24);
}

TEST_F(AlertJourney, AnUnlockIsNewsOnlyWhereThePlayerCanUseIt) {
    start();
    const Value rows = json::decode(R"([
        {"id": "kiln", "tab": "t", "category": "kilns", "priority": 1, "limit": 1},
        {"id": "big_loom", "tab": "t", "category": "looms", "priority": 2, "limit": 1},
        {"id": "den", "tab": "t", "category": "dens", "priority": 1, "limit": 0,
         "actions": [["construction_id", "den_1"]]}])");
    for (const Value row : rows.items()) {
        row.set("lock", json::decode(R"([{"type": "player_has", "param": ["clover", 1]}])"));
        G::cnt->getTable(T::SHOP_OBJECTS).push(row);
    }
    // This loom has no lock, and its lower priority puts it ahead of big_loom in their category.
    G::cnt->getTable(T::SHOP_OBJECTS)
        .push(json::decode(R"({"id": "loom", "category": "looms", "priority": 1, "limit": 1})"));
    G::cnt->getTable(T::OBJECT_CONSTRUCTIONS)
        .push(json::decode(R"({"id": "den_1", "visual": {"book": {"category": "cave"}}})"));
    // The rows came after the game had started, so the alerts are set up anew before the clover
    // opens the three locks.
    G::alertsMgr->clean();
    G::alertsMgr->init();

    G::property->add("clover", 1);
    EXPECT_TRUE(G::alertsMgr->isValid({"constructions", "t", "kilns"}));
    EXPECT_TRUE(G::alertsMgr->isValid({"shelters", "cave", "objects", "den"}));
    EXPECT_FALSE(G::alertsMgr->isValid({"constructions", "t", "looms"})) << "the smaller loom is not built yet";
    EXPECT_FALSE(G::alertsMgr->isValid({"constructions", "t", "dens"})) << "there is no room for one";
}

} // namespace
} // namespace zanderly::economy
