#include "economy/drops/DropManager.h"
#include "link/Content.h"
#include "platform/Storage.h"
#include "sandbox/server/Accounts.h"
#include "sandbox/server/Database.h"
#include "sandbox/store/StandInStore.h"
#include "support/Journey.h"
#include "support/Screen.h"

#include <gmock/gmock.h>

namespace zanderly {
namespace {

using Choice = sandbox::StandInStore::Choice;

constexpr std::string_view kShop = "premiumShopPopup";
constexpr int kRecordsDisagreeText = 4791;

/// What the server granted, and the game ended at the worst moment for it: the village holds each credit once.
class LedgerJourney : public Journey {
protected:
    /// Opens the gem packs, taps one and pays.
    void pay(std::string_view pack) {
        tap(screen::control("premium"));
        awaitPopup(kShop);
        tap(screen::control(pack));
        playUntil([&] { return store().question().has_value(); });
        store().answer(Choice::Pay);
    }

    double kept() { return server().village()["properties"]["premium"].toNumber(); }
};

TEST_F(LedgerJourney, AKillAtAnyMomentAfterPayBringsThePacksGemsOnce) {
    start("grown");
    const double gems = stock("premium");
    // From the moment the store takes the payment, through the server's delivery, the store's consumption and the
    // game's credit, to the snapshot that holds it.
    constexpr int kMoments = 12;
    for (int moment = 0; moment < kMoments; ++moment) {
        pay("gems_small_pack");
        wait(std::chrono::milliseconds(100 * moment));
        kill();
        startServer("grown");
        launch();
        awaitLoad();
        playUntil([this] { return store().unconsumed().empty() && G::dropMgr->numFlying() == 0; });
        wait(1s);
        EXPECT_EQ(stock("premium"), gems + 50 * (moment + 1)) << "killed " << 100 * moment << " ms after Pay";
    }
    quit();
    startServer("grown");
    launch();
    awaitLoad();
    EXPECT_EQ(stock("premium"), gems + 50 * kMoments);
    EXPECT_EQ(kept(), gems + 50 * kMoments);
}

TEST_F(LedgerJourney, RecordsThatDisagreeWithTheSaveAreToldOnTheScreen) {
    start();
    quit();
    {
        sandbox::Database db(sandbox::Accounts::databaseFile(platform::storage().nativePath("server")),
                             sandbox::Accounts::schema());
        db.execute("UPDATE villages SET ledger_mark = 99 WHERE account IN (SELECT account FROM devices)");
    }
    startServer();
    launch();
    playUntil([this] { return device().showing.has_value(); });
    EXPECT_EQ(device().showing->message, G::cnt->getLockit(kRecordsDisagreeText));
    device().choose();
    awaitLoad();
}

} // namespace
} // namespace zanderly
