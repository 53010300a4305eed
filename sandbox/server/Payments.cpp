#include "sandbox/server/Payments.h"

#include "base/Crypto.h"
#include "base/Json.h"
#include "sandbox/server/DailyChains.h"
#include "sandbox/server/Database.h"
#include "sandbox/server/Ledger.h"
#include "sandbox/store/StoreKeys.h"
#include "shell/BuildConfig.h"

#include <cmath>

namespace zanderly::sandbox {
namespace {

constexpr std::size_t kCipherBlock = 16;

/// The order of a receipt that is the store's, for that product and that player; empty for any other.
std::string orderOf(const Value& store, std::string_view receipt, const std::string& product,
                    const std::string& player) {
    try {
        const Value sealed = json::decode(asText(crypto::fromBase64(receipt)));
        const std::string purchase = sealed["purchase"].textOr();
        const Value said = json::decode(purchase);
        const bool genuine = StoreKeys::verify(crypto::fromBase64(store["public_key"].textOr()), purchase,
                                               crypto::fromBase64(sealed["signature"].textOr())) &&
                             said["product"] == product && said["player"] == player;
        return genuine ? said["order"].textOr() : std::string();
    } catch (const DecodeError&) {
        return {};
    }
}

/// Answers "purchased". A store item's receipt must be signed by the store's key, for the product that the item sells
/// and for the device that plays: "payment_succeeded" then, otherwise "payment_failed", also when there is no receipt.
/// A purchase in game currency is of no store item, carries no receipt and gets no answer. A pack of the settings'
/// "daily_items", once paid, starts its chain; one that the store sells is paid only by a genuine receipt, whatever
/// table the purchase names.
///
/// Each order is delivered once, as an entry of the ledger that waits until a snapshot of the village holds it. Sent
/// again, as a client does when it was stopped before it told the store, an order that still waits is answered as it
/// was, so that the store's purchase is consumed and the client credits it once, and marked as delivered before;
/// nothing more is handed out. One that the village holds already, as when a start handed it over, is answered as a
/// receipt that pays nothing: the store's purchase is consumed, and nothing is credited twice.
void answerPurchase(Exchange& exchange) {
    const Value data = exchange.data;
    const Value store = exchange.settings["store"];
    // A pack that starts a daily chain of its own id.
    bool startsChain = false;
    for (const Value id : store["daily_items"].items())
        startsChain = startsChain || id == data["item_id"];
    const std::string product = store["items"][data["item_id"].textOr()].textOr();
    const bool storeItem = data["item_table"] == "iap_shop_objects" && !product.empty();
    if (!storeItem && !data.has("receipt")) {
        if (startsChain && product.empty())
            DailyChains::of(exchange).startBought(exchange, data["item_id"]);
        return;
    }
    const Value item = Value::record({{"item_table", data["item_table"]}, {"item_id", data["item_id"]}});
    const std::string order =
        storeItem ? orderOf(store, data["receipt"].textOr(), product, exchange.session.device) : std::string();
    if (order.empty()) {
        exchange.reply("payment_failed", item);
        return;
    }
    item.set("transaction_id", order);
    Database& db = exchange.accounts.database();
    Ledger ledger(db);
    if (db.scalar("SELECT 1 FROM orders WHERE id = ?", {order})) {
        item.set("delivered_before", true);
        exchange.reply(ledger.orderState(order) == "waiting" ? "payment_succeeded" : "payment_failed", item);
        return;
    }
    db.execute("INSERT INTO orders (id, account, item, delivered, chain, village) VALUES (?, ?, ?, ?, ?, ?)",
               {order, exchange.session.account, data["item_id"].textOr(),
                static_cast<std::int64_t>(std::floor(exchange.now)),
                startsChain ? Field(data["item_id"].textOr()) : Field(nullptr), exchange.session.village});
    ledger.grantOrder(exchange.session.village, order, store["rewards"][data["item_id"].textOr()], exchange.now);
    exchange.reply("payment_succeeded", item);
    if (startsChain)
        DailyChains::of(exchange).startBought(exchange, data["item_id"]);
}

constexpr Route kRoutes[] = {
    {"vnode_payments", "purchased", answerPurchase},
};

} // namespace

void startPaidChains(Accounts& accounts, DailyChains& chains) {
    struct Waiting {
        std::string order;
        std::string village;
        std::string chain;
    };
    Database& db = accounts.database();
    std::vector<Waiting> waiting;
    db.forEach("SELECT id, village, chain FROM orders WHERE chain IS NOT NULL", {}, [&waiting](Statement& row) {
        waiting.push_back({row.text(0), row.text(1), row.text(2)});
    });
    for (const Waiting& each : waiting) {
        // Written first: a process that ends before the order is marked finds the chain running at its next start.
        chains.start(each.village, Value(each.chain));
        db.execute("UPDATE orders SET chain = NULL WHERE id = ?", {each.order});
    }
}

std::string storeKeyLine(const std::string& playerId, const Value& settings) {
    const Bytes key = crypto::fromBase64(settings["store"]["public_key"].textOr());
    if (key.empty())
        return {};
    // A word that the client skips, the key's length, big-endian, and the key, filled up to whole blocks.
    Bytes plain(4, 0);
    for (int shift = 24; shift >= 0; shift -= 8)
        plain.push_back(static_cast<std::uint8_t>(key.size() >> shift));
    plain.insert(plain.end(), key.begin(), key.end());
    plain.resize((plain.size() + kCipherBlock - 1) / kCipherBlock * kCipherBlock, 0);
    const BuildConfig::Settings& build = BuildConfig::settings();
    const Bytes cipherKey = crypto::md5(
        asBytes(playerId + build.decoderSeparator + settings["store"]["app_id"].textOr() + build.decoderSuffix));
    const Bytes cipher =
        crypto::aesEncrypt(plain, cipherKey, crypto::fromHex(build.decoderVector), crypto::Padding::None);
    return replyLine("public_key", Value::record({{"key", crypto::toBase64(cipher)}}));
}

std::span<const Route> paymentRoutes() {
    return kRoutes;
}

} // namespace zanderly::sandbox
