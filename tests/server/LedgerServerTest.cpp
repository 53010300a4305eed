#include "PlayerServer.h"

#include "base/Crypto.h"
#include "base/Json.h"
#include "base/Text.h"
#include "sandbox/server/Accounts.h"
#include "sandbox/server/Database.h"
#include "sandbox/server/Schema.h"
#include "sandbox/store/StoreKeys.h"
#include "support/PlatformTest.h"
#include "support/TemporaryFolder.h"

#include <gmock/gmock.h>

#include <fstream>
#include <random>

namespace zanderly {
namespace {

namespace fs = std::filesystem;
using sandbox::HeldCredits;
using sandbox::StoreKeys;
using testing::HasSubstr;

constexpr double kDay = 86'400;
constexpr std::string_view kDevice = "player";
constexpr std::string_view kPayments = "vnode_payments";
constexpr std::string_view kDaily = "daily_rewards";
/// The gems of the smallest pack.
constexpr double kPackGems = 50;

/// How much of a write-ahead log holds frames of its current run: a log that started again after a checkpoint keeps
/// the older frames after them, which no longer count.
std::uintmax_t liveLength(const fs::path& log) {
    std::ifstream in(log, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), {}};
    constexpr std::size_t kHeader = 32;
    constexpr std::size_t kFrameHeader = 24;
    if (bytes.size() < kHeader)
        return 0;
    const auto word = [&bytes](std::size_t at) {
        std::uint32_t value = 0;
        for (std::size_t each = 0; each < 4; ++each)
            value = value << 8 | static_cast<std::uint8_t>(bytes[at + each]);
        return value;
    };
    const std::size_t page = word(8);
    std::size_t end = kHeader;
    while (end + kFrameHeader + page <= bytes.size() && bytes.compare(end + 8, 8, bytes, 16, 8) == 0)
        end += kFrameHeader + page;
    return end;
}

/// A node's child of that tag, made where it is missing.
Value branch(const Value& node, std::string_view tag) {
    if (!node["children"].isRecord())
        node.set("children", Value::record());
    if (!node["children"][tag].isRecord())
        node["children"].set(tag, Value::record({{"virtual", true}, {"children", Value::record()}}));
    return node["children"][tag];
}

/// The calendar's days in the alert tree, by step.
Value calendarNodes(const Value& alerts) {
    return branch(branch(alerts, "profile"), "daily_rewards")["children"];
}

/// The running game as the ledger meets it: the state that it plays, whose alerts are the tree that it took in last,
/// the orders credited since its last snapshot, and the stand-in store's purchases that it has not consumed yet.
class Game {
public:
    Game(PlayerServer& player, const StoreKeys& keys) : _player(player), _keys(keys) {}

    /// Logs in and takes the state that the server sends, as a start does.
    void start() {
        ASSERT_TRUE(_player.logIn(std::string(kDevice)));
        state = _player.send("player", "get_state")["set_state"]["player_state"];
        ASSERT_TRUE(state.isRecord());
        if (!state["alerts"].isRecord())
            state.set("alerts", Value::record({{"virtual", true}}));
        credited.clear();
    }

    double gems() const { return state["properties"]["premium"].orElse(0).toNumber(); }
    void credit(const Value& rewards) {
        const Value properties = state["properties"];
        for (const Value reward : rewards.items())
            properties.set(reward[0].toText(),
                           properties[reward[0].toText()].orElse(0).toNumber() + reward[1].toNumber());
    }

    /// The snapshot that the game's keeper takes, with what it holds of the ledger.
    void snapshot() {
        _player.server().saveVillage(
            _player.server().latestSession(), json::encode(state),
            HeldCredits{.days = state["alerts"]["ledger"].wholeOrZero(), .orders = std::exchange(credited, {})});
    }

    /// Sends a message and takes in what it brings back to the state.
    Value send(std::string_view type, std::string_view action, const Value& data) {
        const Value replies = _player.send(type, action, data);
        if (replies.has("alerts_update"))
            state.set("alerts", replies["alerts_update"]);
        return replies;
    }

    // A purchase of the smallest gem pack, step by step as the game and the store take it.
    void pay(const std::string& order) { unconsumed.push_back(order); }
    /// Sends the receipt of a purchase that the store holds; answers how the server answered.
    std::string sendReceipt(const std::string& order) {
        const std::string purchase =
            json::encode(Value::record({{"product", "gems_small"}, {"order", order}, {"player", kDevice}}));
        const std::string receipt = crypto::toBase64(asBytes(json::encode(
            Value::record({{"purchase", purchase}, {"signature", crypto::toBase64(_keys.sign(purchase))}}))));
        const Value replies = send(kPayments, "purchased",
                                   Value::record({{"item_table", "iap_shop_objects"},
                                                  {"item_id", "gems_small_pack"},
                                                  {"store", "GooglePlay"},
                                                  {"receipt", receipt},
                                                  {"timezone_offset", 0}}));
        return replies.has("payment_succeeded") ? "succeeded" : replies.has("payment_failed") ? "failed" : "none";
    }
    void consume(const std::string& order) { std::erase(unconsumed, order); }
    /// The store's event that the purchase is consumed: the game credits the pack.
    void deliver(const std::string& order) {
        credit(Value::list({Value::list({"premium", kPackGems})}));
        credited.push_back(order);
    }
    /// At a start the store hands over again what was paid and not consumed, and the game sends each receipt once
    /// its village stands.
    void finishUnconsumed() {
        for (const std::string order : std::vector(unconsumed)) {
            const std::string answer = sendReceipt(order);
            consume(order);
            if (answer == "succeeded")
                deliver(order);
        }
    }

    Value state;
    std::vector<std::string> credited;
    std::vector<std::string> unconsumed;

private:
    PlayerServer& _player;
    const StoreKeys& _keys;
};

class Ledger : public PlatformTest {
protected:
    Ledger() { restart(); }

    /// The server starts again over its folder, as after a kill of the game whose process it shares, and the game
    /// starts on it.
    void restart() {
        player.reset();
        player = std::make_unique<PlayerServer>(saves.path(), "starter", keys.publicKey());
        player->now = now;
        game = std::make_unique<Game>(*player, keys);
        const std::vector<std::string> unconsumed = previous ? previous->unconsumed : std::vector<std::string>{};
        game->start();
        game->unconsumed = unconsumed;
    }

    std::int64_t count(std::string_view sql) const {
        return std::get<std::int64_t>(
            sandbox::Database::openToRead(sandbox::Accounts::databaseFile(saves.path()))->scalar(sql).value());
    }

    const StoreKeys keys;
    const TemporaryFolder saves;
    double now = 1'800'000'000;
    std::unique_ptr<PlayerServer> player;
    std::unique_ptr<Game> game;
    std::unique_ptr<Game> previous;
};

/// A calendar ten days behind, caught up; the game shows the days itself, pays them all at once as the book closes
/// and then tells the server of each claim, one at a time.
class CatchUp : public Ledger {
protected:
    static constexpr double kBookCloses = 1.4;
    static constexpr double kClaimGap = 0.8;

    CatchUp() {
        update();
        claimAll();
        game->snapshot();
        now += 10 * kDay;
        player->now = now;
        skipped = update()["daily_rewards_update"]["daily_rewards"]["skipped_steps"].toInt32();
        first = update()["daily_rewards_update"]["daily_rewards"]["current_step"].toInt32() + 1;
    }

    Value update() { return game->send(kDaily, "daily_rewards_update", Value::record({{"timezone_offset", 0}})); }

    /// Claims every day that the tree shows, as the game pays them and then tells the server.
    void claimAll() {
        const Value nodes = calendarNodes(game->state["alerts"]);
        std::vector<std::string> days;
        for (const auto [day, node] : nodes.fields())
            if (!node["virtual"].truthy()) {
                game->credit(node["rewards"]);
                days.emplace_back(day.text());
            }
        for (const std::string& day : days) {
            nodes.erase(day);
            game->send("player", "alert_triggered",
                       Value::record({{"path", Value::list({"profile", "daily_rewards", day})}}));
        }
    }

    /// The days that a start shows to be claimed.
    std::vector<int> shownAtStart() {
        update();
        std::vector<int> shown;
        for (const auto [day, node] : calendarNodes(game->state["alerts"]).fields())
            if (!node["virtual"].truthy())
                shown.push_back(std::stoi(std::string(day.text())));
        return shown;
    }

    int skipped = 0;
    int first = 0;
};

TEST_F(CatchUp, ALeaveAtEachHalfSecondOfItsFirstTenSecondsPaysEveryDayOnce) {
    ASSERT_GE(skipped, 5) << "the calendar is not behind";
    const Value rows = player->server().setting("daily_reward_chains")["daily_calendar"]["rewards"];
    const fs::path before = fs::path(saves.path().string() + "-before");
    fs::copy(saves.path(), before, fs::copy_options::recursive);
    int leaves = 0;
    for (const bool killed : {false, true})
        for (int half = 0; half <= 20; ++half) {
            const double leaveAt = half * 0.5;
            fs::remove_all(saves.path());
            fs::copy(before, saves.path(), fs::copy_options::recursive);
            restart();
            // The game shows the days as it asks for them, and the server gives them in the answer's transaction.
            const Value nodes = calendarNodes(game->state["alerts"]);
            for (int day = first; day < first + skipped; ++day)
                nodes.set(std::to_string(day),
                          Value::record({{"virtual", false}, {"rewards", Value::list({rows[day - 1]})}}));
            game->send(kDaily, "daily_rewards_restore",
                       Value::record({{"type", "daily_rewards"}, {"timezone_offset", 0}}));
            bool paid = false;
            int claimsHeard = 0;
            // A snapshot at each half second while messages come, and one as the game leaves; a kill leaves none.
            for (int moment = 0; moment <= half; ++moment) {
                const double at = moment * 0.5;
                if (!paid && at >= kBookCloses) {
                    for (int day = first; day < first + skipped; ++day) {
                        game->credit(nodes[std::to_string(day)]["rewards"]);
                        nodes.erase(std::to_string(day));
                    }
                    paid = true;
                }
                for (; paid && claimsHeard < skipped && kBookCloses + claimsHeard * kClaimGap <= at; ++claimsHeard)
                    game->send("player", "alert_triggered",
                               Value::record({{"path", Value::list({"profile", "daily_rewards",
                                                                    std::to_string(first + claimsHeard)})}}));
                if (!killed || moment < half)
                    game->snapshot();
            }
            const bool paidBefore = paid && (!killed || leaveAt - 0.5 >= kBookCloses);
            restart();
            const std::vector<int> shown = shownAtStart();
            for (int day = first; day < first + skipped; ++day)
                EXPECT_EQ(std::ranges::count(shown, day), paidBefore ? 0 : 1)
                    << "day " << day << (killed ? ", killed at " : ", left at ") << leaveAt << " s";
            ++leaves;
        }
    EXPECT_EQ(leaves, 42);
    fs::remove_all(before);
}

TEST_F(Ledger, AHundredKillsAtRandomMomentsOfAPurchaseLoseNoneAndPayNoneTwice) {
    // The moments at which a purchase can end: before the store takes the payment, once it has, inside the delivery's
    // transaction or once it committed, once the store consumed it, once the game credited it, and once a snapshot
    // holds it.
    enum Moment { BeforePay, Paid, Delivered, Consumed, Credited, Kept, kMoments };
    std::mt19937 random(59);
    std::array<int, kMoments> kills{};
    const double start = game->gems();
    int bought = 0;
    int wrong = 0;
    for (int kill = 0; kill < 100; ++kill) {
        const double before = game->gems();

        const std::string order = text::format("order-{}", kill);
        const auto moment = static_cast<Moment>(std::uniform_int_distribution<int>(0, kMoments - 1)(random));
        ++kills[moment];
        // A snapshot may come between any two steps, while the village stands.
        const auto maybeSnapshot = [&] {
            if (random() % 2 == 0)
                game->snapshot();
        };
        const bool buys = moment > BeforePay;
        if (buys) {
            game->pay(order);
            ++bought;
        }
        if (moment > Paid) {
            ASSERT_EQ(game->sendReceipt(order), "succeeded");
            maybeSnapshot();
        }
        if (moment > Delivered)
            game->consume(order);
        if (moment > Consumed) {
            game->deliver(order);
            maybeSnapshot();
        }
        if (moment > Credited)
            game->snapshot();
        previous = std::move(game);
        restart();
        game->finishUnconsumed();
        game->snapshot();
        EXPECT_EQ(game->gems(), before + (buys ? kPackGems : 0)) << "killed at moment " << moment << " of " << order;
        wrong += game->gems() != before + (buys ? kPackGems : 0);
        ASSERT_TRUE(game->unconsumed.empty());
    }
    EXPECT_EQ(wrong, 0) << "of 100 kills";
    EXPECT_EQ(count("SELECT count(*) FROM ledger WHERE kind = 'order' AND state = 'waiting'"), 0);
    EXPECT_EQ(player->server().village()["properties"]["premium"], start + kPackGems * bought);
    for (const int each : kills)
        EXPECT_GT(each, 5) << "a moment was seldom tried";
}

/// Copies of the folder as a power cut leaves it: the database whole, its log cut short.
TEST_F(Ledger, PowerCutCopiesWithTheirLogCutAtRandomLengthsOpenWithEveryOrdersGemsOrTheOrderWaiting) {
    std::mt19937 random(61);
    const double start = game->gems();
    const fs::path database = sandbox::Accounts::databaseFile(saves.path());
    const fs::path log = database.string() + "-wal";
    int copies = 0;
    int waited = 0;
    int inconsistent = 0;
    // The log holds the play since its latest checkpoint, as in a game that has been played a while.
    sandbox::Database(database, sandbox::serverSchema()).run("PRAGMA wal_checkpoint(TRUNCATE)");
    for (int purchase = 0; purchase < 10; ++purchase) {
        const std::string order = text::format("order-{}", purchase);
        game->pay(order);
        ASSERT_EQ(game->sendReceipt(order), "succeeded");
        game->consume(order);
        for (int copy = 0; copy < 2; ++copy) {
            if (copy == 1) {
                game->deliver(order);
                game->snapshot();
            }
            const TemporaryFolder cut;
            fs::copy_file(database, sandbox::Accounts::databaseFile(cut.path()));
            ASSERT_TRUE(fs::exists(log));
            const fs::path cutLog = sandbox::Accounts::databaseFile(cut.path()).string() + "-wal";
            fs::copy_file(log, cutLog);
            fs::resize_file(cutLog, std::uniform_int_distribution<std::uintmax_t>(0, liveLength(log))(random));
            ++copies;

            PlayerServer opened(cut.path(), "starter", keys.publicKey());
            opened.now = now;
            const std::int64_t orders =
                std::get<std::int64_t>(sandbox::Database::openToRead(sandbox::Accounts::databaseFile(cut.path()))
                                           ->scalar("SELECT count(*) FROM orders")
                                           .value());
            {
                const auto db = sandbox::Database::openToRead(sandbox::Accounts::databaseFile(cut.path()));
                if (db->scalar("SELECT 1 FROM sqlite_master WHERE name = 'ledger'"))
                    waited += static_cast<int>(std::get<std::int64_t>(
                        db->scalar("SELECT count(*) FROM ledger WHERE kind = 'order' AND state = 'waiting'").value()));
            }
            Game copyGame(opened, keys);
            copyGame.start();
            EXPECT_EQ(copyGame.gems(), start + kPackGems * static_cast<double>(orders))
                << "copy " << copies << " of " << orders << " orders";
            inconsistent += copyGame.gems() != start + kPackGems * static_cast<double>(orders);
        }
    }
    EXPECT_EQ(copies, 20);
    EXPECT_EQ(inconsistent, 0);
    EXPECT_GT(waited, 0) << "no copy had an order waiting";
}

TEST_F(Ledger, AnOrderThatAStartHandedOverPaysNothingWhenTheStoreSendsItsReceiptAgain) {
    const double start = game->gems();
    game->pay("order-1");
    ASSERT_EQ(game->sendReceipt("order-1"), "succeeded");
    // Killed before the store was told: the start credits the order, and the receipt that comes again pays nothing.
    previous = std::move(game);
    restart();
    EXPECT_EQ(game->gems(), start + kPackGems);
    EXPECT_EQ(game->sendReceipt("order-1"), "failed");
    game->snapshot();
    restart();
    EXPECT_EQ(game->gems(), start + kPackGems) << "handed over twice";
}

TEST_F(Ledger, AStartSaysWhereTheRecordsAndTheSnapshotsDisagree) {
    game->pay("order-1");
    ASSERT_EQ(game->sendReceipt("order-1"), "succeeded");
    player.reset();
    {
        sandbox::Database db(sandbox::Accounts::databaseFile(saves.path()), sandbox::serverSchema());
        db.execute("DELETE FROM ledger WHERE key = 'order-1'");
        db.execute("UPDATE villages SET ledger_mark = 99");
    }
    testing::internal::CaptureStderr();
    PlayerServer reopened(saves.path(), "starter", keys.publicKey());
    const std::string told = testing::internal::GetCapturedStderr();
    EXPECT_THAT(told, HasSubstr("order order-1 was delivered without an entry"));
    EXPECT_THAT(told, HasSubstr("up to 99"));
    EXPECT_THAT(told, HasSubstr(sandbox::Accounts::databaseFile(saves.path()).string()));
    EXPECT_THAT(reopened.server().takeMishaps(), testing::ElementsAre(sandbox::ChainsMishap::RecordsDisagree));
}

// The week closes as the game asks for the ranking, but the game snapshots before it takes in the tree that shows the
// prize, and is killed: the next start shows the prize, once.
TEST_F(Ledger, ARankingPrizeThatASnapshotLostBeforeTheGameTookItInIsShownAtTheNextStartOnce) {
    constexpr double kWeek = 3600;
    const Value current = Value::record({{"ranking_type", "current"}});
    const auto prize = [this] {
        return branch(branch(game->state["alerts"], "shelters"), "rankings")["children"]["rewards"];
    };
    game->send("ranking", "get_info", current);
    game->state.set("statistics", json::decode(R"({"animals_saved": [["wild_dog", 3], ["hedgehog", 3],
        ["pond_turtle", 3]]})"));
    game->snapshot();
    now += kWeek;
    player->now = now;
    const Value pushed = player->send("ranking", "get_info", current)["alerts_update"];
    const Value given = pushed["children"]["shelters"]["children"]["rankings"]["children"]["rewards"];
    ASSERT_TRUE(given.isRecord()) << "the week brought a result";
    game->snapshot();
    restart();
    ASSERT_TRUE(prize().isRecord()) << "the prize is lost";
    EXPECT_FALSE(prize()["virtual"].truthy());
    EXPECT_EQ(json::encode(prize()["params"]), json::encode(given["params"]));
    EXPECT_EQ(json::encode(prize()["rewards"]), json::encode(given["rewards"]));
    game->snapshot();
    restart();
    ASSERT_TRUE(prize().isRecord()) << "a snapshot that holds the prize keeps it";
    // The player takes the prize.
    game->credit(prize()["rewards"]);
    branch(game->state["alerts"], "shelters")["children"]["rankings"]["children"].erase("rewards");
    const double gems = game->gems();
    game->snapshot();
    restart();
    EXPECT_FALSE(prize().isRecord()) << "the prize is shown once";
    EXPECT_EQ(game->gems(), gems);
}

} // namespace
} // namespace zanderly
