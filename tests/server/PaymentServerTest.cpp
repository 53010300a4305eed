#include "PlayerServer.h"

#include "base/Crypto.h"
#include "base/Json.h"
#include "sandbox/store/StoreKeys.h"
#include "support/PlatformTest.h"
#include "support/TemporaryFolder.h"

namespace zanderly {
namespace {

using sandbox::StoreKeys;

constexpr std::string_view kPayments = "vnode_payments";
constexpr std::string_view kDevice = "buyer";
constexpr std::string_view kOrder = "0a1b2c3d";

/// A receipt sealed as the store seals one: what was bought, by whom, signed with the key.
std::string receiptFor(const StoreKeys& keys, std::string_view product, std::string_view player) {
    const std::string purchase =
        json::encode(Value::record({{"product", product}, {"order", kOrder}, {"player", player}}));
    const Value sealed = Value::record({{"purchase", purchase}, {"signature", crypto::toBase64(keys.sign(purchase))}});
    return crypto::toBase64(asBytes(json::encode(sealed)));
}

Value purchase(std::string_view table, std::string_view item, const std::string& receipt = {}) {
    Value data = Value::record({{"item_table", table}, {"item_id", item}, {"timezone_offset", 0}});
    if (!receipt.empty()) {
        data.set("store", "GooglePlay");
        data.set("receipt", receipt);
    }
    return data;
}

/// The platform is up, since the store's key goes to the client sealed with the application's id.
class PaymentServer : public PlatformTest {
protected:
    PaymentServer() { EXPECT_TRUE(player.logIn(std::string(kDevice))); }

    const StoreKeys keys;
    const TemporaryFolder saves;
    PlayerServer player{saves.path(), "starter", keys.publicKey()};
};

TEST_F(PaymentServer, TakesOnlyTheStoresReceiptForThePacksProductAndThisPlayer) {
    const StoreKeys stranger;
    const std::string genuine = receiptFor(keys, "gems_small", kDevice);
    const struct {
        std::string_view what;
        Value data;
        std::string_view answer;
    } cases[] = {
        {"the store's receipt", purchase("iap_shop_objects", "gems_small_pack", genuine), "payment_succeeded"},
        {"a cheaper product's", purchase("iap_shop_objects", "gems_chest_pack", genuine), "payment_failed"},
        {"another player's",
         purchase("iap_shop_objects", "gems_small_pack", receiptFor(keys, "gems_small", "intruder")), "payment_failed"},
        {"signed by another key",
         purchase("iap_shop_objects", "gems_small_pack", receiptFor(stranger, "gems_small", kDevice)),
         "payment_failed"},
        {"no receipt at all", purchase("iap_shop_objects", "gems_small_pack", crypto::toBase64(asBytes("{}"))),
         "payment_failed"},
        {"a pack that the store does not sell", purchase("iap_shop_objects", "coins_small_pack", genuine),
         "payment_failed"},
        {"a row of another table", purchase("supply_center_items", "gems_small_pack", genuine), "payment_failed"},
    };
    for (const auto& each : cases) {
        const Value replies = player.send(kPayments, "purchased", each.data);
        ASSERT_EQ(replies.size(), 1U) << each.what;
        const Value verdict = replies[each.answer];
        ASSERT_TRUE(verdict.isRecord()) << each.what << ": " << json::encode(replies);
        EXPECT_EQ(verdict["item_table"], each.data["item_table"]) << each.what;
        EXPECT_EQ(verdict["item_id"], each.data["item_id"]) << each.what;
    }
    EXPECT_EQ(player.send(kPayments, "purchased", cases[0].data)["payment_succeeded"]["transaction_id"], kOrder);
}

TEST_F(PaymentServer, AGuestWhoPaidLogsInToAnAccountAndThePaidOrderGoesWithThem) {
    PlayerServer owner(saves.path(), "starter", keys.publicKey());
    ASSERT_TRUE(owner.logIn("owner-device"));
    const Value address = Value::record({{"email", "ann@example.org"}, {"type", "register"}});
    ASSERT_EQ(owner.status("vnode_identity", "email_verify", address, "registration"), "registration_token_sent");
    const Value registration =
        Value::record({{"email", "ann@example.org"}, {"secret", secretOf("hunter22")}, {"token", owner.lastToken()}});
    ASSERT_EQ(owner.status("player", "awarded_register", registration, "registration"), "register_successfull");

    const Value paid = purchase("iap_shop_objects", "gems_small_pack", receiptFor(keys, "gems_small", kDevice));
    ASSERT_TRUE(player.send(kPayments, "purchased", paid)["payment_succeeded"].isRecord());
    const Value login = Value::record({{"email", "ann@example.org"}, {"secret", secretOf("hunter22")}});
    EXPECT_EQ(player.status("vnode_identity", "login_with", login, "login_with"), "login_successfull");
    EXPECT_EQ(player.identity()["login"], "ann@example.org");
    EXPECT_EQ(player.send(kPayments, "purchased", paid)["payment_succeeded"]["delivered_before"], true);
}

TEST_F(PaymentServer, APackPaidInGemsIsHeardSilentlyAndTheDailyPackStartsItsWeek) {
    EXPECT_EQ(player.send(kPayments, "purchased", purchase("iap_shop_objects", "coins_small_pack")).size(), 0U);
    player.send(kPayments, "purchased",
                purchase("iap_shop_objects", "daily_premium", receiptFor(keys, "premium_daily", kDevice)));
    const Value replies = player.send("daily_rewards", "daily_rewards_update", Value::record({{"timezone_offset", 0}}));
    const Value week = replies["daily_rewards_update"]["daily_premium"];
    EXPECT_EQ(week["id"], "daily_premium");
    EXPECT_EQ(week["current_step"], 1);
    EXPECT_TRUE(replies["alerts_update"]["children"]["premium_shop"].isRecord());
}

} // namespace
} // namespace zanderly
