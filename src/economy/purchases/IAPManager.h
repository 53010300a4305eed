#pragma once

#include "base/Text.h"
#include "base/Value.h"
#include "economy/purchases/PriceFormatter.h"
#include "platform/ExtensionHost.h"

#include <deque>
#include <functional>
#include <optional>

namespace zanderly::link {
class Content;
}

namespace zanderly::economy {

class IAPPacket;
class StoreId;

/// One purchase waiting for the store.
struct PurchaseItem {
    Ref<IAPPacket> packet;
    /// The "iap_packets" id, which names the purchase also under a manager made later.
    std::string packetId;
    std::string itemTable;
    std::string itemId;
    std::function<void()> callback;
    std::function<void()> deniedCallback;
};

/// What a purchase under way needs to go on after the content is loaded again, when the manager is made anew.
struct PurchaseState final : public virtual Object {
    std::deque<PurchaseItem> queue;
    bool inProgress = false;
    std::string storeUserId;
    /// What the store handed over while there was no village to deliver to, for whichever manager sees the next.
    std::vector<platform::StatusEvent> early;
};

/// Sells the store items of the content through the platform store, `G::iapMgr`: one purchase at a time, each
/// verified by the game server, consumed in the store and then delivered.
class IAPManager final : public virtual Object {
public:
    static constexpr std::int32_t INSTANT_REWARD = 1;
    static constexpr std::int32_t DAILY_REWARD = 2;
    /// The tables whose rows the store sells.
    static constexpr std::string_view ITEM_TABLES[] = {"iap_shop_objects"};

    /// Takes over the queue of the manager that it replaces, or begins one.
    explicit IAPManager(Ref<PurchaseState> state = nullptr);
    /// Has every install of content make `G::iapMgr` anew over the purchases under way, and ask the store about the
    /// products of the new content.
    static void renewWithContent(link::Content& content);

    /// Stops listening to the store and to the game server, and lets go of the catalogue.
    void clean();
    const Ref<PurchaseState>& state() const { return _state; }

    /// Asks the store about every product of "iap_packets".
    void requestProductInfo();
    /// Queues the purchase, unless one of that product is queued, and starts the next one.
    void showPurchaseDialog(IAPPacket& packet, std::string_view itemTable, std::string_view itemId,
                            std::function<void()> callback = {}, std::function<void()> deniedCallback = {});
    /// The game server's verdicts, "payment_succeeded" and "payment_failed".
    void didVerifyReceipt(const Value& transactionId, const Value& itemTable, const Value& itemId);
    void didNotVerifyReceipt(const Value& itemTable, const Value& itemId);

    /// The store packet of an "iap_packets" id; empty for anything else.
    Ref<IAPPacket> getIAPPacket(const Value& packetId) const;
    bool isSupported() const;
    static std::string getStoreType() { return "GooglePlay"; }

    const CurrencyTextureSupportedSymbolsFormatter* formatter() const { return _formatter ? &*_formatter : nullptr; }

private:
    void constructed() override;
    void buildCatalogue();
    void onStatusUpdate(const platform::StatusEvent& event);
    void onPaymentSucceeded(const Value& data);
    void onPaymentFailed(const Value& data);
    void replayEarlyEvents();
    void didReceiveProduct(const StoreId& id);
    void onPurchased(const StoreId& id, std::string_view receipt);
    void sendUnanswered();
    void complete(const StoreId& id);
    void fail(const StoreId& id);
    void deliver(const Value& item);
    void attemptNext();
    bool headIs(const IAPPacket& packet) const;
    void onGameWillReload();
    /// Whether what a purchase brings can be dropped and kept now: only once the village stands and its loading has
    /// ended, not once a reload is announced, nor while it builds the next village, when the drop manager has been
    /// cleaned and drops nothing.
    bool canDeliver() const;
    /// The product row of a server verdict's item; null, reported, when the verdict names no store item.
    Value verdictProduct(std::string_view action, const Value& itemTable, const Value& itemId) const;

    Ref<PurchaseState> _state;
    std::optional<CurrencyTextureSupportedSymbolsFormatter> _formatter;
    text::Map<Ref<IAPPacket>> _packetsById;
    text::Map<Ref<IAPPacket>> _packetsByStoreId;
    text::Map<Value> _itemsByPacket;
    bool _reloading = false;
    /// A verification asked of the game server whose verdict has not come.
    struct Unanswered {
        Value request;
        /// Asked while the connection was down, it waits in the link's queue for the login that brings it back.
        bool waiting = false;
    };
    /// By short store id.
    text::Map<Unanswered> _unanswered;
};

} // namespace zanderly::economy
