/*
 * Turns a row of the shop table into a slot that shows its price and rewards and sells the pack on
 * a tap. Construction sets the alert path and runs init, which chooses a packet, builds the layout
 * around its price label and connects the tap. A tap charges that packet with a callback: store
 * packets only close the shop, while game currency packets report the purchase to the server and
 * hand out the rewards first. The daily premium slot replaces the sale with a claim while its
 * chain runs, and also claims when its tab or the shop closes.
 */
#include "ui/popups/shops/PremiumShopSlots.h"

#include "ui/popups/shops/PremiumShopLayouts.h"

#include "economy/alerts/AlertUri.h"
#include "economy/alerts/AlertsManager.h"
#include "economy/costs/IPacket.h"
#include "economy/costs/Packets.h"
#include "economy/daily/DailyRewardChain.h"
#include "economy/daily/DailyRewardChainsManager.h"
#include "economy/drops/DropManager.h"
#include "economy/purchases/IAPManager.h"
#include "economy/purchases/IAPPacket.h"
#include "gui/Elements.h"
#include "link/Content.h"
#include "link/session/ClientToServer.h"
#include "shell/Enums.h"
#include "shell/EventBus.h"
#include "shell/G.h"
#include "shell/T.h"
#include "shell/events/ScreenEvents.h"
#include "ui/popups/PopupEnum.h"
#include "ui/popups/PopupManager.h"
#include "ui/popups/PopupWindow.h"
#include "world/village/EditorManager.h"

namespace zanderly::ui {

using namespace gui;
using shell::ClosingEvent;

namespace {

// Keyed by the pack's type; the layout constant decides between makeSmallLayout and makeBigLayout.
constexpr SlotStyle STYLES[] = {
    {"gold", "window_premium_shop_slot_gold", "book_heading_45", "currency_standard_60",
     PremiumShopStandardSlot::SMALL_LAYOUT},
    {"premium", "window_premium_shop_slot_premium", "book_heading_45_deep_blue", "currency_premium_60",
     PremiumShopStandardSlot::SMALL_LAYOUT},
    {"special_offer", "window_premium_shop_slot_special_offers", "book_heading_45", "amount_special_offers_60",
     PremiumShopStandardSlot::BIG_LAYOUT},
};

// Gives null for a type without a style, so callers check before use. The pointer leads into the
// constant table and stays valid.
const SlotStyle* styleOf(const Value& type) {
    for (const SlotStyle& style : STYLES)
        if (style.type == type.textOr())
            return &style;
    return nullptr;
}

} // namespace

// The path is completed before init, because the daily premium slot asks about that path while
// init builds its layout.
void PremiumShopStandardSlot::constructed() {
    AlertInteractiveReceiver::constructed();
    getUri().add(_data["type"].toText() + "/" + _data["id"].toText());
    init();
}

// The packet is chosen before the layout, since the price text comes from the packet's label.
void PremiumShopStandardSlot::init() {
    _isInited = true;
    containerId = _data["id"].toText();
    choosePacket();
    _layoutContainer = setupLayout();
    add(_layoutContainer);
    addListeners();
    tapped.add(this, &PremiumShopStandardSlot::onTap);
}

// Outside the editor the store is asked first. If it gives no packet, or was not asked, the pack
// is sold through an ordinary packet, and the callback is replaced along with it. A row without a
// packet leaves none: the price is blank and a tap does nothing.
void PremiumShopStandardSlot::choosePacket() {
    const Value packet = _data["packet"];
    _packet = nullptr;
    if (!G::editorMgr->isEditor() && G::iapMgr) {
        _packet = G::iapMgr->getIAPPacket(packet);
        _callback = &PremiumShopStandardSlot::closePopup;
    }
    if (!_packet) {
        _packet = packet.isNullish() ? nullptr : G::packets->getPacket(packet);
        // Captures copies of the table name and id rather than the slot, which may be gone when
        // the payment completes.
        _callback = [table = std::string(T::IAP_SHOP_OBJECTS), id = _data["id"].toText()] { onBought(table, id); };
    }
}

// Undoes init but keeps the packet and callback, which the next init chooses anew; dispose is what
// drops them.
void PremiumShopStandardSlot::destroy() {
    _isInited = false;
    tapped.remove(this, &PremiumShopStandardSlot::onTap);
    removeListeners();
    _touchArea.clear();
    discard(_layoutContainer);
}

void PremiumShopStandardSlot::dispose() {
    destroy();
    AlertInteractiveReceiver::dispose();
    _callback = nullptr;
    _packet = nullptr;
}

std::vector<Ref<vexlin::Node>> PremiumShopStandardSlot::touchNodes() const {
    std::vector<Ref<vexlin::Node>> nodes;
    nodes.reserve(_touchArea.size());
    for (const Ref<GUIContainer>& piece : _touchArea)
        nodes.emplace_back(piece->node());
    return nodes;
}

// A type without a style gives an empty container and no touch area. Otherwise the frame is
// created first, then receives rewards and price. The layout helper is released on return, while
// the built container and the touch pieces are kept.
Ref<GUIContainer> PremiumShopStandardSlot::setupLayout() {
    const SlotStyle* style = styleOf(_data["type"]);
    if (!style)
        return make<GUIContainer>();
    const Ref<ISlotlayout> layout =
        style->layout == BIG_LAYOUT ? makeBigLayout(_data, *style) : makeSmallLayout(_data, *style);
    Ref<GUIContainer> built = layout->create();
    layout->positionRewards(_data["rewards"], style->amount);
    layout->addPriceVignette(setupPriceAmount());
    _touchArea = layout->touchArea();
    return built;
}

Ref<GUIContainer> PremiumShopStandardSlot::setupPriceAmount() {
    return priceVignette(_packet ? _packet->getLabel() : std::string());
}

// A best deal among the special offers gets the crown above its price; a good deal on a gold pack
// gets the thumb beside it.
Ref<GUIContainer> PremiumShopDealSlot::setupPriceAmount() {
    Ref<GUIContainer> price = PremiumShopStandardSlot::setupPriceAmount();
    const SlotStyle* style = styleOf(_data["type"]);
    const bool big = style && style->layout == BIG_LAYOUT;
    addDealMarker(*price, _data["slot_params"]["type"] == "best_deal", big ? MarkerPlace::Above : MarkerPlace::Beside);
    return price;
}

void PremiumShopStandardSlot::onTap() {
    if (!_packet)
        return;
    // The packet may close the shop, and with it this slot, before it returns.
    const Ref<economy::IPacket> packet = _packet;
    packet->charge({}, _callback);
}

// The two gratification bits are tested separately, so a row with both drops its rewards at once
// and also starts a chain.
void PremiumShopStandardSlot::onBought(const std::string& itemTable, const std::string& itemId) {
    G::c2s->purchase(Value::record({{"item_table", itemTable}, {"item_id", itemId}}));
    const Value row = G::cnt->getData(itemTable, itemId);
    const std::int32_t gratification = row["gratification"].toInt32();
    if ((gratification & economy::IAPManager::INSTANT_REWARD) != 0)
        G::dropMgr->dropAtScreenCenter(row["rewards"]);
    if ((gratification & economy::IAPManager::DAILY_REWARD) != 0)
        G::dailyRewardChainsMgr->addPurchasedChain(itemId);
    closePopup();
}

// A purchase may finish when another window is in front or the shop is already going, so the name
// and the removed state are checked before closing.
void PremiumShopStandardSlot::closePopup() {
    if (!G::popwMgr)
        return;
    const Ref<PopupWindow> current = G::popwMgr->currentPopup();
    if (!current || current->windowTypeName != PopupEnum::PREMIUM_SHOP_POPUP || current->isRemoved())
        return;
    current->handleClose();
}

// The chain is looked up before the base class runs, because that builds the layout, and the
// layout depends on whether a chain is running.
void PremiumShopDailyPremiumSlot::constructed() {
    _chainData = G::cnt->getData(T::DAILY_REWARD_CHAINS, _data["id"]);
    if (G::dailyRewardChainsMgr)
        _rewardChain = G::dailyRewardChainsMgr->getChain(_chainData["type"].textOr());
    PremiumShopStandardSlot::constructed();
    G::eventBus->addEventListener(ClosingEvent::TYPE_POPUP, this, &PremiumShopDailyPremiumSlot::onClose);
    G::eventBus->addEventListener(ClosingEvent::TYPE_CUSTOM, this, &PremiumShopDailyPremiumSlot::onClose);
}

void PremiumShopDailyPremiumSlot::dispose() {
    stopListening();
    PremiumShopStandardSlot::dispose();
}

void PremiumShopDailyPremiumSlot::stopListening() {
    G::eventBus->removeEventListener(ClosingEvent::TYPE_POPUP, this, &PremiumShopDailyPremiumSlot::onClose);
    G::eventBus->removeEventListener(ClosingEvent::TYPE_CUSTOM, this, &PremiumShopDailyPremiumSlot::onClose);
}

// Null when no chain was found at construction or when it has since been destroyed.
Ref<economy::DailyRewardChain> PremiumShopDailyPremiumSlot::runningChain() const {
    return _rewardChain.lock();
}

// The reward counts as available as long as the alert on this slot's path is valid.
bool PremiumShopDailyPremiumSlot::rewardAvailable() const {
    return G::alertsMgr->isValid(getUri().getGlobal());
}

Ref<GUIContainer> PremiumShopDailyPremiumSlot::setupLayout() {
    const Ref<economy::DailyRewardChain> chain = runningChain();
    const Ref<Layout> layout = chain ? Ref<Layout>(make<ActiveLayout>(_data, *chain, rewardAvailable()))
                                     : make<InactiveLayout>(_data, _chainData, _packet);
    layout->create();
    _touchArea = layout->touchArea();
    return layout;
}

// While a chain runs, a tap closes the shop whether or not a reward was due, and never reaches the
// purchase.
void PremiumShopDailyPremiumSlot::onTap() {
    if (grantReward()) {
        closePopup();
        return;
    }
    PremiumShopStandardSlot::onTap();
}

bool PremiumShopDailyPremiumSlot::grantReward() {
    if (!runningChain())
        return false;
    // The day's reward drops at the slot, and the server hears of the claim.
    if (rewardAvailable())
        unregister(Point{derivedX(), derivedY()});
    // True means that a chain is running, not that something was claimed; onTap relies on this to
    // avoid selling the pack again.
    return true;
}

// Other popups and tabs also send these events, so the target is compared first. Listening stops
// before the claim, so later closing events, such as the shop's after the tab's, do not claim
// again from here.
void PremiumShopDailyPremiumSlot::onClose(const ClosingEvent& event) {
    if (event.getTarget() != shell::GameEnum::IAP_TAB_OFFERS && event.getTarget() != PopupEnum::PREMIUM_SHOP_POPUP)
        return;
    stopListening();
    grantReward();
}

} // namespace zanderly::ui
