/*
 * Shows the supply centre one view at a time: showView swaps what lies in _viewContainer between
 * the drawn offers, a special offer, the trader's contracts, his goods and his offers. Purchases,
 * hiring and redraws go to the model, and the popup follows its answer by dispatching
 * _slotsModified or by opening another view. After a purchase, input stays off until a delayed
 * call brings the offers up to date. Taps on the trader and taps beside an opened view come
 * through the input manager's listener, so _inputOff has to hold them back separately.
 */
#include "behaviours/economy/supply/SupplyCenter.h"
#include "economy/costs/IPacket.h"
#include "economy/costs/Packets.h"
#include "economy/drops/DropManager.h"
#include "gui/ControlIds.h"
#include "gui/Elements.h"
#include "gui/GUIUtil.h"
#include "gui/MobileUIScale.h"
#include "gui/buttons/GUITrigger.h"
#include "gui/images/GUIImage.h"
#include "gui/text/GUITextField.h"
#include "gui/text/TextMarkup.h"
#include "link/Content.h"
#include "link/LockitUtil.h"
#include "platform/InputEvents.h"
#include "platform/tween/Tweens.h"
#include "script/initializers/Initializer.h"
#include "script/schedules/ScheduledTimeout.h"
#include "shell/G.h"
#include "shell/StageUtil.h"
#include "shell/T.h"
#include "shell/TextIds.h"
#include "shell/TimeManager.h"
#include "shell/input/UserInputManager.h"
#include "ui/popups/PopupEntry.h"
#include "ui/popups/supply/SupplyCenterSlots.h"
#include "ui/popups/supply/SupplyCenterViews.h"
#include "ui/widgets/hints/PopupArrow.h"
#include "vexlin/scene/Node.h"
#include "world/objects/WorldObject.h"

namespace zanderly::ui {
namespace {

using behaviours::SupplyCenter;
using behaviours::SupplyCenterItem;
using gui::GUIContainer;

/// The window's art is wider than the reference width.
constexpr double kWindowWidth = 2555;
// With kWindowWidth, this makes center() shift the window: the art is 507 units wider than the
// reference, so half of that, 253.5, is taken off the middle.
constexpr double kReferenceWidth = 2048;
constexpr double kBlendScale = 55;
constexpr double kBlendAlpha = 0.8;
constexpr double kItemBoughtDelay = 0.5;
constexpr double kTraderOfferBoughtDelay = 0.2;
constexpr double kSecondsPerDay = 86400;

/// The title reads from the box's left, so that the warehouse bar, which rises over the popup while bought goods fly
/// into it, leaves it free.
constexpr Rect kTitleBox{-760, -735, 1020, 120};
// In the window's own units, x 500 to 1000 and y -550 to 750. It takes in the portrait, the cloud
// and the hire button, so a tap on any of them counts as a tap on the trader.
constexpr Rect kTraderArea{500, -550, 500, 1300};
constexpr Point kPortraitAt{760, 380};
// The trader's small cloud, above his portrait, and within the reference width so that a 4:3 screen shows it whole.
constexpr Point kCloudAt{720, -190};
constexpr Point kCloudPointerAt{740, -68};
constexpr Rect kCloudTextBox{500, -300, 440, 110};
constexpr Point kHireAt{720, -130};
constexpr int kHireWidth = 300;
constexpr Rect kCloudTimeBox{500, -190, 440, 80};
constexpr Point kCloudArrowAt{720, -380};

// The market stall: its cabin on the right for the trader, the counter, the board with the time, ropes and a wheel.
// All of it lies within the reference width, which a 4:3 screen shows whole, and its wheels stand at the stall's foot,
// clear of the HUD's buttons along the bottom edge.
constexpr gui::GUIUtil::Decoration kStall[] = {
    {"window_supply_center_cabin", {740, 40}},    {"window_supply_center_stall", {-250, 30}},
    {"window_supply_center_ropes", {-250, -560}}, {"window_supply_center_time_board", {-250, -420}},
    {"window_supply_center_wheel", {-860, 400}},  {"window_supply_center_wheel", {480, 400}, {-1, 1}},
};

// The division keeps fractions: 86400 seconds give 1 and 129600 give 1.5.
std::string daysOf(double seconds) {
    return toText(seconds / kSecondsPerDay);
}

/// The supply centre: the drawn offers and the redraw in front, and the trader at the side, whose cloud leads to his
/// contracts, his goods and his offers. Everything goes through the model.
class SupplyCenterPopup final : public PopupWindow {
public:
    SupplyCenterPopup(world::WorldObject& object, script::Initializers initializers);

    Ref<gui::GUIImage> getBlend() override;
    bool isBlendSwipeActive() const override { return false; }
    void dispose() override;

private:
    void constructed() override;
    void center() override;
    void addStall();
    void addCloud();

    void showView(const std::function<Ref<GUIContainer>()>& makeView, bool isDefault = false);
    void showDefaultView();
    void showHireTraderView();
    void showTraderListView();
    void showTraderOffersView(const Value& itemId);

    std::vector<Ref<SupplyCenterBaseSlot>> getSupplyCenterSlots();
    void refreshItems();
    void addSlot();
    bool chooseItem(Point at, const SupplyCenterItem& item);
    bool buyItem(Point at, const SupplyCenterItem& item);
    bool traderContractSelected(std::int32_t seconds, const Value& cost);
    bool traderOfferSelected(Point at, const Value& itemId, std::int32_t offerIndex);
    void dropGoods(Point at, const SupplyCenterItem& item);
    void setInput(bool on);

    void updateTraderCloud();
    void updateWorkingTime();
    void onScreenTapped(const platform::TouchEvent& touch);
    bool inTraderArea(Point stagePoint) const;

    // Tells the default view that the drawn offers have changed. The view gets it by reference,
    // and showView clears the listeners at each change of view.
    Signal<> _slotsModified;
    // Must stay declared before _arrow and _model: members are initialised in the order of
    // declaration, and both are constructed from this map.
    SupplyCenter::Initializers _initializersById;
    PopupArrow _arrow;
    Ref<SupplyCenter> _model;
    Ref<GUIContainer> _viewContainer;
    Ref<GUIContainer> _view;
    // True while the view with the drawn offers is up. It decides whether a tap beside the view
    // leads back and whether a purchase has to reopen the offers.
    bool _defaultShown = false;
    // onScreenTapped hears touches through the input manager, so it checks this flag itself and
    // does not rely on the window's mouse setting.
    bool _inputOff = false;
    Ref<GUIContainer> _cloud;
    Ref<gui::GUITextField> _cloudText;
    Ref<gui::GUITrigger> _hireButton;
    Ref<gui::GUITextField> _cloudTime;
    // Kept, like the call below, so that dispose() can cancel it before it runs on a popup that is
    // gone.
    Ref<platform::Animation> _itemBoughtCall;
    Ref<platform::Animation> _traderOfferBoughtCall;
};

// Keys the initializers by the text of their id. If two share an id, the later one replaces the
// earlier.
SupplyCenter::Initializers byId(const script::Initializers& initializers) {
    SupplyCenter::Initializers map;
    for (const Ref<script::Initializer>& each : initializers)
        map.insert_or_assign(each->getId().toText(), each);
    return map;
}

SupplyCenterPopup::SupplyCenterPopup(world::WorldObject& object, script::Initializers initializers)
    : _initializersById(byId(initializers)), _arrow(_initializersById),
      _model(make<SupplyCenter>(object, _initializersById)) {}

// The order matters. The cloud must exist before the first view is shown, because showView hides
// and shows it, and the view container must exist because the view is added to it. The portrait
// comes last, and ignores the mouse so that it takes no touches from what lies beneath.
void SupplyCenterPopup::constructed() {
    PopupWindow::constructed();
    addStall();
    _viewContainer = add(make<GUIContainer>());
    addCloud();
    showDefaultView();
    add(gui::asset("portrait_supply_center_owner", gui::kCentered), kPortraitAt)->setMouseEnabled(false);
    G::inputMgr->everyTouch.addEventListener(platform::TouchEvent::kEnd, this, &SupplyCenterPopup::onScreenTapped);
}

void SupplyCenterPopup::center() {
    const double scale = G::uiScale->scale();
    const double x = shell::StageUtil::stageWidth() / 2 - (kWindowWidth - kReferenceWidth) / 2 * scale;
    setPosition(
        {std::trunc(std::max(x, kReferenceWidth / 2 * scale)), std::trunc(shell::StageUtil::stageHeight() / 2)});
}

Ref<gui::GUIImage> SupplyCenterPopup::getBlend() {
    Ref<gui::GUIImage> blend = gui::asset("popup_big_blende", gui::kWithAlpha);
    blend->setScale(kBlendScale);
    blend->setAlpha(kBlendAlpha);
    return blend;
}

// The decorations ignore the mouse as a group. The close button is added to the popup itself and
// not to the stall, so it still takes taps.
void SupplyCenterPopup::addStall() {
    const auto stall = add(make<GUIContainer>());
    stall->setMouseEnabled(false);
    gui::GUIUtil::addDecorations(*stall, kStall);
    gui::GUIUtil::addLabel(*stall, G::cnt->getLockit(TextIds::MARKET), "vignette_yellow_95", kTitleBox,
                           gui::HAlign::Left);
    addCloseButton();
}

// Builds the cloud with empty texts and leaves it to updateTraderCloud to fill them, so that call
// must come after the text fields and the button are made. The hire button gets no tap handler
// here: it lies inside kTraderArea, and onScreenTapped answers for it.
void SupplyCenterPopup::addCloud() {
    _cloud = add(make<GUIContainer>());
    // The art is one quarter of the balloon. Scales of 1 and -1 on both axes mirror it around
    // kCloudAt into the four quarters.
    for (const double sideX : {1, -1}) {
        for (const double sideY : {1, -1}) {
            const auto piece = _cloud->add(gui::asset("gui_txt_baloon_small_qtr"), kCloudAt);
            piece->setScaleX(sideX);
            piece->setScaleY(sideY);
        }
    }
    _cloud->add(gui::asset("gui_txt_baloon_arrow"), kCloudPointerAt);
    _cloudText = gui::GUIUtil::addLabel(*_cloud, "", "describe_black_36", kCloudTextBox);
    _hireButton = _cloud->add(gui::button("button_orange", kHireWidth, TextIds::HIRE, "buttons_40"), kHireAt);
    _hireButton->containerId = ControlIds::HIRE;
    _cloudTime = gui::GUIUtil::addLabel(*_cloud, "", "title_and_time_65", kCloudTimeBox);
    // One arrow at most: the ids are tried in this order, and the first that shows an arrow ends
    // the search.
    for (const auto& id : {SupplyCenter::HIRE_TRADER, SupplyCenter::BUY_TRADER_ITEM, SupplyCenter::HASTEN_TRADER}) {
        if (_arrow.showArrow({std::string(id)}, _cloud->node(), {.at = kCloudArrowAt}))
            break;
    }
    updateTraderCloud();
}

// Replaces the current view. The old one is taken out and disposed before makeView runs, and
// makeView is called once, before this method returns. Callers can therefore capture their locals
// by reference and move their slots into the view. The cloud shows only beside the default view.
void SupplyCenterPopup::showView(const std::function<Ref<GUIContainer>()>& makeView, bool isDefault) {
    _cloud->setVisible(false);
    // Before the new view is made, since the default one listens as it is made.
    _slotsModified.removeAll();
    // _view is emptied first, so it never points to a view that is being disposed.
    if (const Ref<GUIContainer> old = std::exchange(_view, nullptr)) {
        _viewContainer->removeChild(*old);
        old->dispose();
    }
    _view = _viewContainer->add(makeView());
    _defaultShown = isDefault;
    _cloud->setVisible(isDefault);
}

// The view gets a callback for its slots and not a finished list, so it can ask the model again
// after _slotsModified has been dispatched.
void SupplyCenterPopup::showDefaultView() {
    showView(
        [this] {
            return make<SupplyCenterDefaultView>(
                SupplyCenterDefaultView::Callbacks{
                    .slots = [this] { return getSupplyCenterSlots(); },
                    .remainingTime = [model = _model] { return model->getRemainingTime(); },
                    .refresh = [this] { refreshItems(); },
                },
                _slotsModified, _arrow);
        },
        true);
}

// Makes one card for each contract in the content parameter, where entry 0 is the length in
// seconds and entry 1 the cost. The packet made here only supplies the price text; the raw cost
// goes to the callback, which makes its own packet when the contract is chosen.
void SupplyCenterPopup::showHireTraderView() {
    std::vector<Ref<SupplyCenterBaseSlot>> slots;
    for (const Value contract : G::cnt->getParameter("supply_trader_costs").items()) {
        const std::int32_t seconds = contract[0].toInt32();
        const Value cost = contract[1];
        const Ref<economy::IPacket> packet = G::packets->getPacket(cost);
        const auto slot =
            make<SupplyCenterOfferSlot>(OfferLook{.labelStyle = "vignette_container_brown_50",
                                                  .label = gui::markup::fillParameters(
                                                      G::cnt->getLockit(TextIds::CONTRACT_DAYS), {daysOf(seconds)}),
                                                  .image = "resources/icon_supply_center_hire",
                                                  .subText = "",
                                                  .buttonStyle = "button_orange",
                                                  .buttonText = link::LockitUtil::getCostText(packet->getRawCost())},
                                        [this, seconds, cost](Point) { return traderContractSelected(seconds, cost); });
        // The ids must be set before show(), which builds the button and copies buttonId to it.
        slot->buttonId = ControlIds::named(ControlIds::CONTRACT_PREFIX, toText(seconds));
        slot->containerId = cost.toText();
        slot->show();
        slots.push_back(slot);
    }
    showView(
        [&] { return make<SupplyCenterOffersView>(G::cnt->getLockit(TextIds::HOW_LONG_TO_HIRE), std::move(slots)); });
}

void SupplyCenterPopup::showTraderListView() {
    const std::uint32_t restFinish = _model->getTraderFinishRestTime();
    showView([&] {
        return make<SupplyCenterListView>([this](const Value& id) { showTraderOffersView(id); },
                                          [model = _model] { model->hastenTraderResting(); }, restFinish);
    });
}

// Each card remembers its position in the list and not the offer itself. traderOfferSelected
// fetches the list again and looks the position up there, so positions have to follow the model's
// order without gaps.
void SupplyCenterPopup::showTraderOffersView(const Value& itemId) {
    std::vector<Ref<SupplyCenterBaseSlot>> slots;
    std::int32_t position = 0;
    for (const SupplyCenterItem& offer : _model->getTraderItems(itemId)) {
        const auto slot = make<SupplyCenterItemSlot>(
            offer, std::string(SupplyCenter::BUY_TRADER_ITEM),
            [this, itemId, position](Point at) { return traderOfferSelected(at, itemId, position); });
        slot->buttonId = ControlIds::BUY_TRADER;
        slot->show();
        slots.push_back(slot);
        ++position;
    }
    showView([&] { return make<SupplyCenterOffersView>(G::cnt->getLockit(TextIds::PICK_AN_OFFER), std::move(slots)); });
}

// Gives one slot for each drawn offer, also for an empty one, whose callback answers false, and a
// last slot for buying another place if that has a cost. Three offers, one of them empty, and a
// cost make four slots. They are returned without show() having been called, unlike the cards for
// the trader's views.
std::vector<Ref<SupplyCenterBaseSlot>> SupplyCenterPopup::getSupplyCenterSlots() {
    std::vector<Ref<SupplyCenterBaseSlot>> slots;
    const behaviours::ControllerSupplyCenter::Offers offers = _model->getDrawnItems();
    const Value nextSlotCost = _model->getCurrentSlotCost();
    for (const std::optional<SupplyCenterItem>& offer : offers) {
        const auto slot =
            make<SupplyCenterItemSlot>(offer, std::string(SupplyCenter::BUY_ITEM),
                                       [this, offer](Point at) { return offer && chooseItem(at, *offer); });
        slot->buttonId = ControlIds::BUY;
        slots.push_back(slot);
    }
    if (!nextSlotCost.isNullish())
        slots.push_back(make<SupplyCenterEmptySlot>(nextSlotCost, [this] { addSlot(); }));
    return slots;
}

// The popup may have been disposed during the model's call, so this is checked before the view is
// told. addSlot does the same.
void SupplyCenterPopup::refreshItems() {
    if (_model->refreshItems() && !disposed())
        _slotsModified.dispatch();
}

void SupplyCenterPopup::addSlot() {
    if (_model->addSlot() && !disposed())
        _slotsModified.dispatch();
}

// A premium offer is not bought at once: its button opens a view of its own, from which buyItem is
// called. The false answer means that nothing has been bought yet, so the slot leaves its icon
// alone.
bool SupplyCenterPopup::chooseItem(Point at, const SupplyCenterItem& item) {
    if (item.isPremium()) {
        showView([&] {
            return make<SupplyCenterSpecialOfferView>(
                item, [this](Point from, const SupplyCenterItem& offer) { return buyItem(from, offer); });
        });
        return false;
    }
    return buyItem(at, item);
}

// Answers true once the model has made the purchase, which tells the slot to hide its icon. Input
// stays off during the delay, so no second purchase or change of view by a tap can come between
// the purchase and the update.
bool SupplyCenterPopup::buyItem(Point at, const SupplyCenterItem& item) {
    if (!_model->buyItem(item))
        return false;
    dropGoods(at, item);
    if (disposed())
        return true;
    setInput(false);
    _itemBoughtCall = platform::delayedCall(this, kItemBoughtDelay, [this] {
        // Reaches the default view if that is up. After a purchase from the special offer no such
        // view is listening, and showDefaultView below makes a new one.
        _slotsModified.dispatch();
        setInput(true);
        if (!_defaultShown)
            showDefaultView();
    });
    return true;
}

// The model reports the hiring through a callback that may outlive the popup, hence the weak
// reference and the check for disposal. The answer is false in every case, so the contract card
// keeps its icon.
bool SupplyCenterPopup::traderContractSelected(std::int32_t seconds, const Value& cost) {
    const Weak<SupplyCenterPopup> self(this);
    _model->hireTrader(seconds, *G::packets->getPacket(cost), [self] {
        const Ref<SupplyCenterPopup> popup = self.lock();
        if (!popup || popup->disposed())
            return;
        popup->updateTraderCloud();
        popup->showTraderListView();
    });
    return false;
}

bool SupplyCenterPopup::traderOfferSelected(Point at, const Value& itemId, std::int32_t offerIndex) {
    // The trader sells from the offers that he drew last.
    const std::vector<SupplyCenterItem> offers = _model->getTraderItems(itemId);
    // The list may have become shorter since the card was made: position 2 is refused when only
    // two offers are left.
    if (offerIndex < 0 || static_cast<std::size_t>(offerIndex) >= offers.size())
        return false;
    const SupplyCenterItem& offer = offers[offerIndex];
    if (!_model->buyTraderItem(offer))
        return false;
    dropGoods(at, offer);
    if (disposed())
        return true;
    setInput(false);
    // No dispatch is needed here, since showDefaultView builds a new view that asks for its slots
    // afresh.
    _traderOfferBoughtCall = platform::delayedCall(this, kTraderOfferBoughtDelay, [this] {
        setInput(true);
        showDefaultView();
        updateTraderCloud();
    });
    return true;
}

// The flight takes a list of pairs of property and amount; here it holds a single pair.
void SupplyCenterPopup::dropGoods(Point at, const SupplyCenterItem& item) {
    const Value row = G::cnt->getData(T::SUPPLY_CENTER_ITEMS, item.getId());
    // The action has added them: only their flight is shown.
    G::dropMgr->dropAtTop(at, Value::list({Value::list({row["property"], item.getAmount()})}), true);
}

void SupplyCenterPopup::setInput(bool on) {
    _inputOff = !on;
    setMouseEnabled(on);
}

// Taking the handler off the timer first keeps repeated calls from registering it twice. For a
// hired trader it is then run at once and added again, so the time field is filled without waiting
// for the next tick.
void SupplyCenterPopup::updateTraderCloud() {
    G::timeMgr->timer.remove(this, &SupplyCenterPopup::updateWorkingTime);
    const bool hired = _model->isTraderHired();
    _cloudText->setText(G::cnt->getLockit(hired ? TextIds::AT_YOUR_SERVICE : TextIds::HIRE_ME));
    _hireButton->setVisible(!hired);
    _cloudTime->setVisible(hired);
    if (hired)
        G::timeMgr->callAndAddToTimer(this, &SupplyCenterPopup::updateWorkingTime);
}

void SupplyCenterPopup::updateWorkingTime() {
    const Ref<script::ScheduledTimeout> timeout = _model->getTraderWorkingTimeout();
    // With no timeout to count down, the cloud is set up again, which also takes this handler off
    // the timer.
    if (!timeout) {
        updateTraderCloud();
        return;
    }
    // The times are widened to signed 64 bits before subtracting, so a stop time already past
    // gives a negative number and not a huge one. A stop at 100 seen at 103 gives -3, shown as 0.
    const auto left =
        static_cast<std::int64_t>(timeout->getStopUnixTime()) - static_cast<std::int64_t>(G::timeMgr->getCurrentTime());
    _cloudTime->setText(
        link::LockitUtil::getFormattedTimeText(static_cast<std::int32_t>(std::max<std::int64_t>(left, 0))));
}

// Turns a stage point into the window's units by taking off its origin and dividing by the UI
// scale. With the origin at (512, 384) and scale 0.5, a touch at (872, 384) becomes (720, 0),
// which lies in the area.
bool SupplyCenterPopup::inTraderArea(Point stagePoint) const {
    const double scale = G::uiScale->scale();
    return kTraderArea.contains(Point{(stagePoint.x - derivedX()) / scale, (stagePoint.y - derivedY()) / scale});
}

// A tap that misses an opened view only leads back to the offers, even if it falls on the trader;
// a further tap is needed to open his view.
void SupplyCenterPopup::onScreenTapped(const platform::TouchEvent& touch) {
    if (_inputOff || disposed())
        return;
    if (!_defaultShown && _view && !_view->node().getHitNode(touch.position.x, touch.position.y)) {
        showDefaultView();
        return;
    }
    if (G::inputMgr->deleteClick() || !inTraderArea(touch.position))
        return;
    if (_model->isTraderHired())
        showTraderListView();
    else
        showHireTraderView();
}

// Pending calls and the touch listener go first, so that neither can reach the popup while it is
// being taken down. The model is cleaned only after the base class has disposed the window.
void SupplyCenterPopup::dispose() {
    _arrow.clean();
    platform::cancel(_itemBoughtCall);
    platform::cancel(_traderOfferBoughtCall);
    G::inputMgr->everyTouch.removeEventListeners(this);
    PopupWindow::dispose();
    G::timeMgr->timer.remove(this, &SupplyCenterPopup::updateWorkingTime);
    _model->clean();
    _slotsModified.removeAll();
}

const PopupEntry<SupplyCenterPopup, world::WorldObject&, script::Initializers> kEntry(PopupEnum::SUPPLY_CENTER_POPUP);

} // namespace
} // namespace zanderly::ui
