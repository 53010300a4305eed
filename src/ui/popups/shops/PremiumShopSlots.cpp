#include "ui/popups/shops/PremiumShopSlots.h"

#include "base/Numbers.h"
#include "base/Text.h"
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
#include "shell/EventBus.h"
#include "shell/G.h"
#include "shell/T.h"
#include "shell/events/ScreenEvents.h"
#include "shell/input/UserInputManager.h"
#include "ui/ingame_hud/time/SpeedUpBoost.h"
#include "ui/popups/PopupEnum.h"
#include "ui/popups/PopupManager.h"
#include "ui/popups/PopupWindow.h"
#include "ui/widgets/rewards/RewardView.h"
#include "world/village/EditorManager.h"

namespace zanderly::ui {

using namespace gui;
using shell::ClosingEvent;

namespace {

struct Style {
    std::string_view type;
    std::string_view background;
    std::string_view title;
    std::string_view amount;
    int layout;
};

constexpr Style STYLES[] = {
    {"gold", "window_premium_shop_slot_gold", "book_heading_45", "currency_standard_60",
     PremiumShopStandardSlot::SMALL_LAYOUT},
    {"premium", "window_premium_shop_slot_premium", "book_heading_45_deep_blue", "currency_premium_60",
     PremiumShopStandardSlot::SMALL_LAYOUT},
    {"special_offer", "window_premium_shop_slot_special_offers", "book_heading_45", "amount_special_offers_60",
     PremiumShopStandardSlot::BIG_LAYOUT},
};

/// A slot's frame, by its left and right edges and its height; the big one reaches right over the second column.
struct Frame {
    double left;
    double right;
    double halfHeight = 160;
};
constexpr Frame kSmallFrame{-350, 350};
constexpr Frame kBigFrame{-340, 1108};
constexpr double kEndWidth = 40;
/// The middle piece reaches this far under each end, so that no seam shows between them.
constexpr double kSeamOverlap = 2;
constexpr double kPiece = 64;
constexpr double kShadowDepth = 14;

constexpr Size kSmallTitleBox{588, 45};
constexpr Size kBigTitleBox{588, 65};
constexpr double kTitleY = -140;
constexpr Point kSmallPictureAt{-205, 10};
constexpr Point kBigPictureAt{-140, 0};

constexpr double kRewardScale = 0.8;
constexpr Point kSmallRewardAt{30, -20};
constexpr Size kSmallAmountBox{259, 76};
constexpr Point kSmallAmountAt{80, -58};
constexpr double kBigRewardsMiddle = 628;
constexpr double kBigRewardStep = 190;
constexpr double kBigRewardY = -20;
constexpr Size kBigAmountBox{158, 76};
constexpr double kBigAmountY = 30;
constexpr Size kBoostTimeBox{190, 60};
constexpr double kBoostTimeY = -100;
constexpr std::int32_t kHour = 3600;

constexpr Point kSmallPriceAt{0, 100};
constexpr Point kBigPriceAt{1000, 40};
constexpr Size kPriceBox{570, 80};
constexpr Point kMarkerAt{-118, -32};

constexpr int kTodayText = 2260;
constexpr int kClaimText = 2261;
constexpr int kTomorrowText = 2262;
constexpr Size kTodayBox{400, 47};
constexpr Point kTodayAt{440, -90};
constexpr Point kDailyRewardAt{560, 10};
constexpr Point kDailyAmountAt{620, -28};
constexpr int kClaimWidth = 558;
constexpr Point kClaimAt{640, 110};
constexpr double kGreyedAlpha = 0.5;
constexpr std::string_view kSpecialOffersTab = "special_offer_packs";
constexpr double kMarkerDegrees = 45;

const Style* styleOf(const Value& type) {
    for (const Style& style : STYLES)
        if (style.type == type.textOr())
            return &style;
    return nullptr;
}

std::string titleOf(const Value& data) {
    return text::toUpper(G::cnt->getLockit(data["name_text_id"]));
}

Ref<GUIImage> decoration(std::string_view name) {
    Ref<GUIImage> image = asset(name, kWithAlpha);
    image->setMouseEnabled(false);
    return image;
}

/// The shadow, the three background pieces and the glow, from edge to edge; gives the pieces.
std::vector<Ref<GUIContainer>> addBackground(GUIContainer& layout, std::string_view background, const Frame& frame) {
    const double inside = (frame.right - frame.left - 2 * kEndWidth + 2 * kSeamOverlap) / kPiece;
    const double insideX = frame.left + kEndWidth - kSeamOverlap;
    const Point shadowShift{0, kShadowDepth};
    const std::string name(background);
    layout.add(decoration("window_premium_shop_slot_shadow_left"), Point{frame.left, -frame.halfHeight} + shadowShift);
    layout.add(decoration("window_premium_shop_slot_shadow_inside"), Point{insideX, -frame.halfHeight} + shadowShift)
        ->setScaleX(inside);
    layout.add(decoration("window_premium_shop_slot_shadow_right"),
               Point{frame.right - kEndWidth, -frame.halfHeight} + shadowShift);
    std::vector<Ref<GUIContainer>> pieces;
    pieces.push_back(layout.add(asset(name + "_left", kWithAlpha), {frame.left, -frame.halfHeight}));
    pieces.push_back(layout.add(asset(name + "_inside", kWithAlpha), {insideX, -frame.halfHeight}));
    pieces.back()->setScaleX(inside);
    pieces.push_back(layout.add(asset(name + "_right", kWithAlpha), {frame.right - kEndWidth, -frame.halfHeight}));
    layout.add(decoration("glow_premium_shop_slots"), {(frame.left + frame.right) / 2, -frame.halfHeight});
    return pieces;
}

Ref<GUITextField> centred(Ref<GUITextField> field) {
    field->setHAlign(HAlign::Center);
    field->setVAlign(VAlign::Middle);
    field->setMouseEnabled(false);
    return field;
}

Ref<GUIContainer> rewardIcon(const Value& reward) {
    const Value row = G::cnt->getData(T::PROPERTIES, reward[0]);
    const Ref<GUIImage> picture = icon(row["img"].textOr(), true);
    picture->setScale(kRewardScale);
    picture->setMouseEnabled(false);
    return picture;
}

void addSmallRewards(GUIContainer& layout, const Value& rewards, std::string_view amountStyle) {
    // A small slot has room for one reward; the others lie beneath it.
    for (const Value reward : rewards.items()) {
        layout.add(rewardIcon(reward), kSmallRewardAt);
        const auto amount = layout.add(label(reward[1].toText(), amountStyle, kSmallAmountBox), kSmallAmountAt);
        amount->setHAlign(HAlign::Left);
        amount->setVAlign(VAlign::Middle);
        amount->setMouseEnabled(false);
    }
}

void addBigRewards(GUIContainer& layout, const Value& rewards, std::string_view amountStyle) {
    const double count = static_cast<double>(rewards.size());
    double x = kBigRewardsMiddle - (count - 1) * kBigRewardStep / 2;
    for (const Value reward : rewards.items()) {
        layout.add(rewardIcon(reward), {x, kBigRewardY});
        layout.add(centred(label(reward[1].toText(), amountStyle, kBigAmountBox)),
                   {x - kBigAmountBox.width / 2, kBigAmountY});
        const Value boost = G::cnt->getData(T::SPEEDUP_BOOSTS, reward[0]);
        if (!boost.isNullish()) {
            const std::int32_t seconds = boost["time"].toInt32();
            const std::string_view style = seconds < kHour ? "time_boosts_60_yellow" : "time_boosts_60_blue";
            layout.add(centred(label(SpeedUpBoost::getBoostFormattedTime(seconds), style, kBoostTimeBox)),
                       {x - kBoostTimeBox.width / 2, kBoostTimeY});
        }
        x += kBigRewardStep;
    }
}

} // namespace

void PremiumShopStandardSlot::constructed() {
    AlertInteractiveReceiver::constructed();
    getUri().add(_data["type"].toText() + "/" + _data["id"].toText());
    init();
}

void PremiumShopStandardSlot::init() {
    _isInited = true;
    containerId = _data["id"].toText();
    choosePacket();
    _layoutContainer = setupLayout();
    add(_layoutContainer);
    addListeners();
    tapped.add(this, &PremiumShopStandardSlot::onTap);
}

void PremiumShopStandardSlot::choosePacket() {
    const Value packet = _data["packet"];
    _packet = nullptr;
    if (!G::editorMgr->isEditor() && G::iapMgr) {
        _packet = G::iapMgr->getIAPPacket(packet);
        _callback = &PremiumShopStandardSlot::closePopup;
    }
    if (!_packet) {
        _packet = packet.isNullish() ? nullptr : G::packets->getPacket(packet);
        _callback = [table = std::string(T::IAP_SHOP_OBJECTS), id = _data["id"].toText()] { onBought(table, id); };
    }
}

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

Ref<GUIContainer> PremiumShopStandardSlot::setupLayout() {
    auto layout = make<GUIContainer>();
    const Style* style = styleOf(_data["type"]);
    if (!style)
        return layout;
    const bool big = style->layout == BIG_LAYOUT;
    const Frame& frame = big ? kBigFrame : kSmallFrame;
    _touchArea = addBackground(*layout, style->background, frame);
    const Size titleBox = big ? kBigTitleBox : kSmallTitleBox;
    const double middle = (frame.left + frame.right) / 2;
    layout->add(centred(label(titleOf(_data), style->title, titleBox)), {middle - titleBox.width / 2, kTitleY});
    const Ref<GUIImage> picture = icon(_data["img"].textOr(), true);
    picture->setMouseEnabled(false);
    layout->add(picture, big ? kBigPictureAt : kSmallPictureAt);
    if (big)
        addBigRewards(*layout, _data["rewards"], style->amount);
    else
        addSmallRewards(*layout, _data["rewards"], style->amount);
    layout->add(setupPriceAmount(), big ? kBigPriceAt : kSmallPriceAt);
    return layout;
}

Ref<GUIContainer> PremiumShopStandardSlot::setupPriceAmount() {
    auto price = make<GUIContainer>();
    price->setMouseEnabled(false);
    price->add(decoration("window_premium_shop_price_vignette"));
    const std::string text = _packet ? _packet->getLabel() : std::string();
    price->add(centred(label(text, "price_premium_shop_standard_50", kPriceBox)),
               {-kPriceBox.width / 2, -kPriceBox.height / 2});
    return price;
}

Ref<GUIContainer> PremiumShopDealSlot::setupPriceAmount() {
    Ref<GUIContainer> price = PremiumShopStandardSlot::setupPriceAmount();
    price->add(decoration("window_premium_shop_red_marker"), kMarkerAt);
    const bool best = _data["slot_params"]["type"] == "best_deal";
    price->add(decoration(best ? "crown_icon" : "thumbs_up_icon"), kMarkerAt)->setRotation(kMarkerDegrees);
    return price;
}

void PremiumShopStandardSlot::onTap() {
    if (!_packet)
        return;
    // The packet may close the shop, and with it this slot, before it returns.
    const Ref<economy::IPacket> packet = _packet;
    packet->charge({}, _callback);
}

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

void PremiumShopStandardSlot::closePopup() {
    if (!G::popwMgr)
        return;
    const Ref<PopupWindow> current = G::popwMgr->currentPopup();
    if (!current || current->windowTypeName != PopupEnum::PREMIUM_SHOP_POPUP || current->isRemoved())
        return;
    // Run late, by the store, no touch is under way whose tap the closing could take.
    const bool tapTaken = G::inputMgr->deleteClick;
    current->handleClose();
    G::inputMgr->deleteClick = tapTaken;
}

void PremiumShopDailyPremiumSlot::constructed() {
    _chainData = G::cnt->getData(T::DAILY_REWARD_CHAINS, _data["id"]);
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

Ref<economy::DailyRewardChain> PremiumShopDailyPremiumSlot::runningChain() const {
    return G::dailyRewardChainsMgr ? G::dailyRewardChainsMgr->getChain(_chainData["type"].textOr()) : nullptr;
}

bool PremiumShopDailyPremiumSlot::rewardAvailable() const {
    return G::alertsMgr->isValid(getUri().getGlobal());
}

Ref<GUIContainer> PremiumShopDailyPremiumSlot::setupLayout() {
    const Ref<economy::DailyRewardChain> chain = runningChain();
    if (!chain)
        return PremiumShopStandardSlot::setupLayout();
    // While the chain runs, the slot is the place to claim its day.
    const Value chainRow = chain->data();
    const Value steps = chainRow["rewards"];
    double total = 0;
    for (const Value step : steps.items())
        total += step[1].toNumber();
    const double daily = steps.empty() ? 0 : total / static_cast<double>(steps.size());

    auto layout = make<GUIContainer>();
    addBackground(*layout, "window_premium_shop_slot_premium", kBigFrame);
    const double middle = (kBigFrame.left + kBigFrame.right) / 2;
    layout->add(centred(label(titleOf(_data), "book_heading_45_deep_blue", kBigTitleBox)),
                {middle - kBigTitleBox.width / 2, kTitleY});
    const Ref<GUIImage> picture = icon(_data["img"].textOr(), true);
    picture->setMouseEnabled(false);
    layout->add(picture, kBigPictureAt);
    layout->add(centred(label(kTodayText, "describe_36", kTodayBox)), kTodayAt);
    layout->add(rewardIcon(Value::list({"premium", daily})), kDailyRewardAt);
    const auto amount = layout->add(label(toText(daily), "currency_premium_60", kSmallAmountBox), kDailyAmountAt);
    amount->setHAlign(HAlign::Left);
    amount->setVAlign(VAlign::Middle);
    amount->setMouseEnabled(false);

    const bool available = rewardAvailable();
    const Ref<GUITrigger> claim = button("button_orange", kClaimWidth, available ? kClaimText : kTomorrowText);
    layout->add(claim, kClaimAt);
    if (!available) {
        claim->disable();
        claim->setAlpha(kGreyedAlpha);
    }
    _touchArea = {claim};
    return layout;
}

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
    return true;
}

void PremiumShopDailyPremiumSlot::onClose(const ClosingEvent& event) {
    if (event.getTarget() != kSpecialOffersTab && event.getTarget() != PopupEnum::PREMIUM_SHOP_POPUP)
        return;
    stopListening();
    grantReward();
}

} // namespace zanderly::ui
