/*
 * Sells products through the store and delivers what they bring, driven by the store's status
 * events. showPurchaseDialog queues a product and attemptNext opens one purchase at a time. A
 * purchased event sends the receipt to the server, a good verdict consumes the purchase, and the
 * event of the finished transaction delivers the item and moves the queue on. The queue, the
 * inProgress flag and events that came too early live in PurchaseState, which passes from one
 * manager to the next when new content arrives, while the catalogue maps are built anew.
 */
#include "economy/purchases/IAPManager.h"

#include "base/Json.h"
#include "economy/daily/DailyRewardChainsManager.h"
#include "economy/drops/DropManager.h"
#include "economy/purchases/IAPPacket.h"
#include "economy/purchases/StoreId.h"
#include "extensions/PlayPayment.h"
#include "link/Content.h"
#include "link/analytics/AnalyticsManager.h"
#include "link/session/ClientToServer.h"
#include "link/session/Dispatcher.h"
#include "link/session/Reply.h"
#include "platform/ExtensionHost.h"
#include "platform/OperatingSystem.h"
#include "script/ScriptError.h"
#include "shell/Application.h"
#include "shell/Enums.h"
#include "shell/G.h"
#include "shell/T.h"

#include <algorithm>

namespace zanderly::economy {
namespace {

namespace Store = extensions::PlayPayment;

constexpr std::string_view kDefaultLocale = "i-default";
const link::Reply kSucceeded{"payment_succeeded"};
const link::Reply kFailed{"payment_failed"};

/// A code names a product, and after a "#" may carry a receipt; anything after a second "#" is dropped.
struct Code {
    // The text "gold#abc#x" gives the product "gold" and the receipt "abc". A bare "gold" has no
    // receipt, while "gold#" has an empty one. The parts are views into the given text, so they
    // must not outlive it.
    explicit Code(std::string_view code) {
        const std::size_t mark = code.find('#');
        product = code.substr(0, mark);
        if (mark != std::string_view::npos) {
            const std::string_view rest = code.substr(mark + 1);
            receipt = rest.substr(0, rest.find('#'));
            hasReceipt = true;
        }
    }

    std::string_view product;
    std::string_view receipt;
    bool hasReceipt = false;
};

/// Receipts are the player's proof of payment: the log tells only how long they are.
std::string loggable(const platform::StatusEvent& event) {
    const Code code(event.code);
    if (!code.hasReceipt)
        return event.code;
    // The code "gold#abc" is logged as "gold (a receipt of 3 characters)".
    return text::format("{} (a receipt of {} characters)", code.product, code.receipt.size());
}

void reportStoreProblem(std::string_view level, std::string_view problem) {
    G::handleContentError(shell::InfoType::BAD_FUNCTION_CALL_FROM_SERVER,
                          Value::record({{"functionName", text::format("store: {}", level)}, {"problem", problem}}));
}

// Verdicts name their table in the server's message, so the name is checked against the known item
// tables before it is looked up.
bool isItemTable(const Value& table) {
    return table.isText() &&
           std::ranges::find(IAPManager::ITEM_TABLES, table.text()) != std::end(IAPManager::ITEM_TABLES);
}

} // namespace

// The first manager has no predecessor and gets a null state, for which a new one is made here.
IAPManager::IAPManager(Ref<PurchaseState> state)
    : _state(state ? std::move(state) : make<PurchaseState>()), _formatter(std::in_place, std::string(kDefaultLocale)) {
}

void IAPManager::renewWithContent(link::Content& content) {
    content.tablesArrived.addUnowned([] {
        Ref<PurchaseState> purchases;
        if (G::iapMgr) {
            purchases = G::iapMgr->state();
            // The old manager lets go of its listeners before the new one registers, so that no
            // event is handled by both.
            G::iapMgr->clean();
        }
        G::iapMgr = make<IAPManager>(purchases);
        // The answers arrive as status events, so the request follows the construction, which
        // registers the listener and builds the maps that the answers are looked up in.
        G::iapMgr->requestProductInfo();
    });
}

void IAPManager::constructed() {
    Object::constructed();
    // The catalogue comes before the listeners, because an event for a product that is not in the
    // maps is ignored or consumed as unknown.
    buildCatalogue();
    Store::status().add(this, &IAPManager::onStatusUpdate);
    G::dispatcher->responseMgr.registerListener(this, kSucceeded, &IAPManager::onPaymentSucceeded);
    G::dispatcher->responseMgr.registerListener(this, kFailed, &IAPManager::onPaymentFailed);
    if (G::c2s) {
        G::c2s->reconnected.add(this, &IAPManager::sendUnanswered);
        G::c2s->gameWillReload.add(this, &IAPManager::onGameWillReload);
    }
    // Events that the previous manager set aside are taken up once loading has ended, when their
    // goods can be delivered.
    if (!_state->early.empty())
        G::main->loadingBarCompleted.addOnce(this, &IAPManager::replayEarlyEvents);
}

void IAPManager::clean() {
    Store::status().remove(this, &IAPManager::onStatusUpdate);
    if (G::c2s) {
        G::c2s->reconnected.remove(this, &IAPManager::sendUnanswered);
        G::c2s->gameWillReload.remove(this, &IAPManager::onGameWillReload);
    }
    // What it held stays in the state, for the manager that replaces it.
    if (G::main)
        G::main->loadingBarCompleted.remove(this, &IAPManager::replayEarlyEvents);
    _unanswered.clear();
    if (G::dispatcher) {
        G::dispatcher->responseMgr.unregister(this, kSucceeded, &IAPManager::onPaymentSucceeded);
        G::dispatcher->responseMgr.unregister(this, kFailed, &IAPManager::onPaymentFailed);
    }
    _formatter.reset();
    _packetsById.clear();
    _packetsByStoreId.clear();
    _itemsByPacket.clear();
}

void IAPManager::buildCatalogue() {
    // Without products nothing is sold through the store, and the items are ordinary packets.
    if (!G::cnt->hasTable(T::IAP_PACKETS))
        return;
    for (const std::string_view table : ITEM_TABLES) {
        for (const Value item : G::cnt->getTable(table).items()) {
            // The item remembers its table, which onPurchased puts into the request and deliver
            // uses to tell what kind of item it is.
            item.set("_type", table);
            const Value product = G::cnt->getData(T::IAP_PACKETS, item["packet"]);
            // An item whose packet is no store product is left out of the maps.
            if (product.isNullish())
                continue;
            const std::string packetId = product["id"].toText();
            if (_packetsById.contains(packetId)) {
                // Two items selling one product could not tell their purchases apart: the later one is left out.
                script::reportScriptError(text::format("Duplicated IAPPacket: {} of {}", packetId, item["id"]));
                continue;
            }
            const auto packet = make<IAPPacket>(product, std::string(table), item["id"].toText());
            _packetsById[packetId] = packet;
            // Store events are matched by the short id, while the other two maps go by the
            // packet's own id.
            _packetsByStoreId[StoreId::ofPacket(product).shortId()] = packet;
            _itemsByPacket[packetId] = item;
        }
    }
}

void IAPManager::requestProductInfo() {
    if (!G::cnt->hasTable(T::IAP_PACKETS))
        return;
    std::vector<std::string> ids;
    // Prices are requested for every product, even one that no item sells; didReceiveProduct then
    // passes over the answer.
    for (const Value product : G::cnt->getTable(T::IAP_PACKETS).items())
        ids.push_back(StoreId::ofPacket(product).fullId());
    Store::request(ids);
}

void IAPManager::showPurchaseDialog(IAPPacket& packet, std::string_view itemTable, std::string_view itemId,
                                    std::function<void()> callback, std::function<void()> deniedCallback) {
    const std::string packetId = packet.getPacketData()["id"].toText();
    // A product that is already queued is not added again: the callbacks of the first request
    // stay, and those given now are dropped.
    if (std::ranges::none_of(_state->queue, [&](const PurchaseItem& each) { return each.packetId == packetId; }))
        _state->queue.push_back({.packet = packet,
                                 .packetId = packetId,
                                 .itemTable = std::string(itemTable),
                                 .itemId = std::string(itemId),
                                 .callback = std::move(callback),
                                 .deniedCallback = std::move(deniedCallback)});
    attemptNext();
}

void IAPManager::attemptNext() {
    if (_state->inProgress || _state->queue.empty())
        return;
    // Set before the store is called, so that an event arriving during the call cannot open a
    // second purchase.
    _state->inProgress = true;
    // The queue survives a reload, so the entry's packet may stem from earlier content. The
    // current product is preferred, and the packet's own data serves if the product is gone.
    const Value product = G::cnt->getData(T::IAP_PACKETS, _state->queue.front().packetId);
    Store::purchase(
        StoreId::ofPacket(product.isNullish() ? _state->queue.front().packet->getPacketData() : product).fullId());
}

void IAPManager::onStatusUpdate(const platform::StatusEvent& event) {
    platform::trace(text::format("onStatusUpdate - level: {}, code: {}", event.level, loggable(event)));
    const bool delivers =
        event.level == Store::TRANSACTION_STATE_PURCHASED || event.level == Store::VERIFIED_TRANSACTION_FINISHED;
    if (delivers && !canDeliver()) {
        // A purchase that the store hands over again at the start, or that ends during a reload, waits until the
        // village stands and what it brings can be kept.
        _state->early.push_back(event);
        G::main->loadingBarCompleted.addOnce(this, &IAPManager::replayEarlyEvents);
        return;
    }
    const Code code(event.code);
    const StoreId id(code.product);
    if (event.level == Store::PRODUCT_INFO_SUCCESS) {
        didReceiveProduct(id);
    } else if (event.level == Store::PRODUCT_INFO_INVALID_ID) {
        // Returning here keeps an unknown product id from reaching the last branch, which would
        // nudge the queue.
        return;
    } else if (event.level == Store::TRANSACTION_STATE_PURCHASED) {
        // Only a known product fails for want of a receipt. An unknown one goes on to onPurchased,
        // which handles it without reading the receipt.
        if (!code.hasReceipt && _packetsByStoreId.contains(id.shortId())) {
            // Left unconsumed, the store reports it again at the next start.
            reportStoreProblem(event.level, text::format("no receipt for {}", code.product));
            fail(id);
            return;
        }
        onPurchased(id, code.receipt);
    } else if (event.level == Store::VERIFIED_TRANSACTION_FINISHED) {
        complete(id);
    } else if (event.level == Store::TRANSACTION_REMOVED) {
        fail(id);
    } else if (event.level == Store::DENIED) {
        // The callback has to run before fail, which removes the queue entry that holds it.
        if (!_state->queue.empty() && _state->queue.front().deniedCallback)
            _state->queue.front().deniedCallback();
        fail(id);
    } else if (event.level == Store::USER_ID) {
        _state->storeUserId = event.code;
    } else {
        // Other levels merely give the queue a chance to move, which does nothing while a purchase
        // is in progress.
        attemptNext();
    }
}

void IAPManager::replayEarlyEvents() {
    // The list is emptied before the walk, because onStatusUpdate puts an event back if delivery
    // is still not possible.
    for (const platform::StatusEvent& event : std::exchange(_state->early, {}))
        onStatusUpdate(event);
}

void IAPManager::didReceiveProduct(const StoreId& id) {
    platform::trace(text::format("didReceiveProduct, shortId: {} fullId: {}", id.shortId(), id.fullId()));
    const auto found = _packetsByStoreId.find(id.shortId());
    if (found == _packetsByStoreId.end()) {
        platform::trace(id.shortId() + " not in map, aborting");
        return;
    }
    const Value storeData = Store::read(id.fullId());
    // Without a record from the store, the packet keeps whatever store data it had.
    if (!storeData.isRecord())
        return;
    storeData.set("priceText", storeData["price"]);
    storeData.set("item_id", id.shortId());
    platform::trace(text::format("Price text set to {}", storeData["priceText"]));
    found->second->setStoreData(storeData);
}

void IAPManager::onPurchased(const StoreId& id, std::string_view receipt) {
    const auto found = _packetsByStoreId.find(id.shortId());
    if (found == _packetsByStoreId.end()) {
        _state->inProgress = false;
        // No item sells this product, so the server is not asked. The consume is a silent one,
        // which no event follows.
        Store::consume(id.fullId(), true);
        return;
    }
    const Value item = _itemsByPacket[found->second->getPacketData()["id"].toText()];
    const Value request = Value::record(
        {{"item_table", item["_type"]}, {"item_id", item["id"]}, {"store", getStoreType()}, {"receipt", receipt}});
    platform::trace(text::format("Purchasing: {} of {}, with a receipt of {} characters", item["id"], item["_type"],
                                 receipt.size()));
    // The request is kept until its verdict comes, under the short id, so a newer one for the same
    // product replaces it. One made while the link is reconnecting is marked as waiting:
    // sendUnanswered passes over it once and clears the mark, and sends it again at later
    // reconnections.
    _unanswered[id.shortId()] = {.request = request, .waiting = G::c2s->isReconnecting()};
    G::c2s->purchase(request);
}

void IAPManager::sendUnanswered() {
    // A request that failed with the connection is never sent again by the link. The server answers an order that
    // it has already taken as it did the first time, so the store's purchase is consumed, and credited, once. During
    // a reload the content is gone, and the next manager gets the purchase from the store anew.
    if (!G::contentInit)
        return;
    for (auto& [shortId, unanswered] : _unanswered)
        if (!std::exchange(unanswered.waiting, false))
            G::c2s->purchase(unanswered.request);
}

Value IAPManager::verdictProduct(std::string_view action, const Value& itemTable, const Value& itemId) const {
    const Value item = isItemTable(itemTable) ? G::cnt->getData(itemTable.text(), itemId) : Value::null();
    // An item that exists but is sold as an ordinary packet also ends up null here. The callers
    // stop on null, after the problem has been reported.
    Value product = item.isNullish() ? Value::null() : G::cnt->getData(T::IAP_PACKETS, item["packet"]);
    if (product.isNullish())
        G::handleContentError(
            shell::InfoType::BAD_FUNCTION_CALL_FROM_SERVER,
            Value::record(
                {{"functionName", action}, {"problem", text::format("{} of {} is no store item", itemId, itemTable)}}));
    return product;
}

void IAPManager::onPaymentSucceeded(const Value& data) {
    didVerifyReceipt(data["transaction_id"], data["item_table"], data["item_id"]);
}

void IAPManager::onPaymentFailed(const Value& data) {
    didNotVerifyReceipt(data["item_table"], data["item_id"]);
}

void IAPManager::didVerifyReceipt(const Value&, const Value& itemTable, const Value& itemId) {
    const Value product = verdictProduct(kSucceeded, itemTable, itemId);
    if (product.isNullish())
        return;
    const StoreId id = StoreId::ofPacket(product);
    // The server has answered, so the request is forgotten even if the purchase is then left with
    // the store. Otherwise the next reconnection would send it again.
    _unanswered.erase(id.shortId());
    if (!canDeliver()) {
        // Consumed now, the purchase would be delivered to no village, or to one that cannot be kept before its
        // loading ends, and a kill meanwhile would lose it. Left with the store, it is handed over again to the
        // manager that the reload makes, whose receipt the server answers as it did this one.
        platform::trace("Verified during a reload, left with the store: " + id.fullId());
        return;
    }
    // Nothing is delivered yet. This consume is not silent, and the event of the finished
    // transaction leads to complete, which hands out the item.
    Store::consume(id.fullId(), false);
}

void IAPManager::didNotVerifyReceipt(const Value& itemTable, const Value& itemId) {
    const Value product = verdictProduct(kFailed, itemTable, itemId);
    if (product.isNullish())
        return;
    const StoreId id = StoreId::ofPacket(product);
    _unanswered.erase(id.shortId());
    platform::trace("Did not verify: " + id.fullId());
    Store::consume(id.fullId(), true);
    // A silent consume is followed by no event, so the purchase ends here.
    fail(id);
}

void IAPManager::complete(const StoreId& id) {
    const auto found = _packetsByStoreId.find(id.shortId());
    if (found == _packetsByStoreId.end())
        return;
    // A reference of its own keeps the packet usable even if the maps are cleared during the
    // delivery or the callback.
    const Ref<IAPPacket> packet = found->second;
    const std::string packetId = packet->getPacketData()["id"].toText();
    // Delivery does not depend on the queue: a purchase that the store hands over again after a
    // restart has no entry there, but still brings its goods. Only the purchase at the head then
    // moves the queue on.
    deliver(_itemsByPacket[packetId]);
    G::analyticsMgr->sendPurchaseInapp(packetId);
    if (!headIs(*packet))
        return;
    // The callback is copied, so it does not depend on its queue entry while it runs. As
    // inProgress is still set, a purchase that it requests is only queued, and attemptNext below
    // opens it once this entry is gone.
    const std::function<void()> callback = _state->queue.front().callback;
    if (callback)
        callback();
    _state->inProgress = false;
    _state->queue.pop_front();
    attemptNext();
}

void IAPManager::deliver(const Value& item) {
    // Items of the other tables get nothing here beyond the steps that complete takes for each
    // purchase.
    if (item["_type"] != T::IAP_SHOP_OBJECTS)
        return;
    // The value is a set of bits, so an item with both gives its rewards at once and starts a
    // daily chain as well.
    const std::int32_t gratification = item["gratification"].toInt32();
    if ((gratification & INSTANT_REWARD) != 0)
        G::dropMgr->dropAtScreenCenter(item["rewards"]);
    if ((gratification & DAILY_REWARD) != 0)
        G::dailyRewardChainsMgr->addPurchasedChain(item["id"]);
}

void IAPManager::fail(const StoreId& id) {
    const auto found = _packetsByStoreId.find(id.shortId());
    // A failed product that is not at the head leaves the queue and the inProgress flag alone,
    // since they belong to another purchase.
    if (found == _packetsByStoreId.end() || !headIs(*found->second))
        return;
    _state->inProgress = false;
    _state->queue.pop_front();
    attemptNext();
}

void IAPManager::onGameWillReload() {
    // The village has been saved for the last time, and what is delivered to it from now on is lost.
    _reloading = true;
}

bool IAPManager::canDeliver() const {
    // A cleaned drop manager ignores drops, so delivering to one would use up the purchase and
    // give nothing. The null test has to stand before the call on the manager.
    return !_reloading && G::dropMgr && !G::dropMgr->isCleaned() && G::main->isLoadingBarCompleted;
}

bool IAPManager::headIs(const IAPPacket& packet) const {
    // Ids are compared and not the packet objects, because a queue entry taken over from an
    // earlier manager holds a packet of that manager's catalogue.
    return !_state->queue.empty() && _state->queue.front().packetId == packet.getPacketData()["id"].toText();
}

Ref<IAPPacket> IAPManager::getIAPPacket(const Value& packetId) const {
    // An id that is no text gives null, as does one that the catalogue lacks, so callers have to
    // check the result.
    if (!packetId.isText())
        return nullptr;
    const auto found = _packetsById.find(packetId.text());
    return found == _packetsById.end() ? nullptr : found->second;
}

bool IAPManager::isSupported() const {
    return Store::isSupported();
}

} // namespace zanderly::economy
