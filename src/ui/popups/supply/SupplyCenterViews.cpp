/*
 * Builds the supply centre's four views: the row of drawn offers, the trader's goods list, his row
 * of offer cards and the special offer. Positions and boxes are given in units around each view's
 * own origin, and stage points are converted with the current UI scale. The row and the list are
 * filled from callbacks and tables, scrolled through the shared swipe registry and refreshed by
 * the shared timer. Both register handlers that capture the view, so their `dispose` has to take
 * these off again. The goods list swaps its whole content whenever the trader starts or ends his
 * rest, while the two offer views are laid out once.
 */
#include "ui/popups/supply/SupplyCenterViews.h"

#include "economy/costs/CostUtil.h"
#include "gui/ControlIds.h"
#include "gui/Elements.h"
#include "gui/GUIUtil.h"
#include "gui/MobileUIScale.h"
#include "gui/buttons/GUITrigger.h"
#include "gui/images/GUIImage.h"
#include "gui/scroll/GUIScrollBar.h"
#include "gui/scroll/GUIScrollView.h"
#include "gui/scroll/SwipeUtil.h"
#include "gui/text/GUITextField.h"
#include "gui/text/TextMarkup.h"
#include "interaction/locks/LockManager.h"
#include "link/Content.h"
#include "link/LockitUtil.h"
#include "link/analytics/PropertySourcesEnum.h"
#include "script/schedules/ScheduledTimeout.h"
#include "shell/G.h"
#include "shell/T.h"
#include "shell/TextIds.h"
#include "shell/TimeManager.h"
#include "ui/popups/Ornaments.h"
#include "ui/popups/supply/SupplyCenterSlots.h"
#include "ui/widgets/hints/PointerPlace.h"
#include "ui/widgets/hints/PopupArrow.h"

#include <cmath>
#include <optional>

namespace zanderly::ui {
namespace {

using gui::GUIContainer;
using gui::GUIUtil::addLabel;

// The swipe registry is given the same id to register and to unregister, so a view must use one
// constant for both.
constexpr std::string_view kDefaultSwipe = "supply_center_swipe";
constexpr std::string_view kListSwipe = "supply_center_list_swipe";

// The default view: five cards on the stall's counter, the time on its board above, the button below.
constexpr Point kRowAt{-800, -10};
// With the first card at -800 the five stand at -800, -525, -250, 25 and 300.
constexpr double kSlotStep = 275;
constexpr int kVisibleSlots = 5;
constexpr Point kScrollBarAt{-905, 250};
constexpr double kScrollBarLength = 1110;
// The label is aligned right and ends at -760 + 500 = -260, and the time is aligned left from
// -240, so the two read as one line with a gap of 20.
constexpr Rect kCountdownLabelBox{-760, -455, 500, 70};
constexpr Rect kCountdownBox{-240, -455, 420, 70};
// The x is that of the third of the five cards, so the button and its arrow stay centred under the
// row.
constexpr Point kSkipAt{-250, 370};
constexpr int kSkipWidth = 420;
constexpr Point kSkipArrowAt{-250, 300};
// Where a swipe along the row may start, around the view's middle.
constexpr Rect kDefaultSwipeBox{-800, -400, 1350, 500};

// The trader's balloon, which points at him, right and down from its right side.
constexpr Point kBalloonAt{-176, -20};
constexpr Size kBalloonSize{1260, 900};
// The pointer sits on the balloon's right edge, drawn in by 4: -176 + 1260 / 2 - 4 = 450.
constexpr Point kBalloonPointerAt{kBalloonAt.x + kBalloonSize.width / 2 - 4, 120};
constexpr double kBalloonPointerDegrees = 90;
constexpr Rect kHeaderBox{-726, -445, 1100, 70};
constexpr Rect kBigTextBox{-726, -290, 1100, 120};
constexpr Rect kRestLabelBox{-760, -110, 560, 70};
constexpr Rect kRestCountdownBox{-180, -110, 400, 70};
constexpr Point kHastenAt{-176, 130};
constexpr int kHastenWidth = 420;

// The goods list: rows of five, three rows in sight.
constexpr int kGoodsPerRow = 5;
constexpr double kGoodStep = 218;
// This is the middle of the first good in a row. Four steps of 218 span 872, so a row runs from
// -612 to 260 and is centred on the balloon's -176.
constexpr Point kListAt{-176 - (kGoodsPerRow - 1) * kGoodStep / 2, -220};
constexpr double kRowStep = 210;
constexpr int kVisibleRows = 3;
constexpr Point kTopFadeAt{-176, -335};
constexpr Point kBottomFadeAt{-176, 340};
constexpr Rect kListSwipeBox{-700, -200, 1170, 570};

// The offers view.
constexpr Rect kDescriptionBox{-726, -380, 1100, 90};
constexpr double kOffersY = 60;
constexpr double kOfferStep = 282;

// The special offer: a card on the left, the prices on the right.
constexpr Rect kCardBox{-560, -200, 360, 400};
constexpr Point kCardImageAt{-380, -20};
constexpr Rect kCardNameBox{-580, -200, 400, 70};
constexpr Rect kCardAmountBox{-580, 120, 400, 60};
constexpr Rect kRegularPriceBox{-80, -190, 440, 70};
// The stroke lies on the middle of the regular price: -80 + 440 / 2 = 140 and -190 + 70 / 2 =
// -155. Move it together with that box.
constexpr Point kDeletionAt{140, -155};
constexpr Rect kOfferPriceBox{-80, -100, 440, 100};
constexpr Rect kDiscountBox{-80, 20, 440, 70};
constexpr Point kBuyAt{140, 170};
constexpr int kBuyWidth = 340;
/// The point on the stage from which the goods fly, from the view's position, in units.
constexpr Point kBuyFlyFrom{-300, 59};

// Brings a stage point into the units of the swipe boxes: the view's position goes first, then the
// scale. With the view at x 400 and a scale of 0.5, a touch at x 700 gives 600.
Point unitsFromView(const GUIContainer& view, Point stagePoint) {
    const double scale = G::uiScale->scale();
    return {(stagePoint.x - view.derivedX()) / scale, (stagePoint.y - view.derivedY()) / scale};
}

/// The trader's big balloon. Its quarters take touches, so that a touch on it stays in the view.
void addTraderBalloon(GUIContainer& view, bool withIds) {
    for (const Ref<gui::GUIImage>& quarter :
         Ornaments::addBalloon(view, kBalloonAt, kBalloonPointerAt, kBalloonPointerDegrees, kBalloonSize, true)) {
        quarter->setMouseEnabled(true);
        if (withIds)
            quarter->containerId = ControlIds::CLOUD;
    }
}

// Subtracts in 64 signed bits, because both times are unsigned and a moment already past would
// wrap to a huge count. A time of 100 at 130 gives -30, which callers read as over.
std::int32_t secondsUntil(std::uint32_t time) {
    return static_cast<std::int32_t>(static_cast<std::int64_t>(time) -
                                     static_cast<std::int64_t>(G::timeMgr->getCurrentTime()));
}

// A cost without text leaves the label alone, with no trailing space.
std::string withCost(int textNumber, const Value& cost) {
    const std::string costText = link::LockitUtil::getCostText(cost);
    const std::string label = G::cnt->getLockit(textNumber);
    return costText.empty() ? label : label + " " + costText;
}

/// One good of the trader's list: its picture in a frame that selects it.
class SingleItemSlot final : public GUIContainer {
public:
    // Keeps its own row of the goods table, since the tap handler reads the id from it long after
    // the list was built.
    SingleItemSlot(Value row, std::function<void(const Value&)> select)
        : _row(std::move(row)), _select(std::move(select)) {}

    void show() {
        const Value property = G::cnt->getData(T::PROPERTIES, _row["property"]);
        // The picture ignores touches, so that a tap on the good goes to the frame, which carries
        // the handler.
        add(gui::icon(property["img"].textOr()))->setMouseEnabled(false);
        const Ref<gui::GUIImage> frame = add(gui::asset("honey_menu_container_sqr_big_hollow", gui::kCentered));
        frame->containerId = ControlIds::SELECT;
        frame->onTap(this, [this] {
            if (_select)
                _select(_row["id"]);
        });
    }
    void hide() { removeAllChildren(true); }

private:
    Value _row;
    std::function<void(const Value&)> _select;
};

/// A row of up to five goods.
class LineSlot final : public GUIContainer, public gui::IScrollableItem {
public:
    // The goods must be filled in before the row is first shown. They remain in this vector while
    // hidden, so the row can be shown again after it has scrolled out of sight.
    std::vector<Ref<SingleItemSlot>> goods;

    void show() override {
        double x = 0;
        // Goods stand from left to right at 0, 218, 436, 654 and 872, measured from the row's own
        // origin.
        for (const Ref<SingleItemSlot>& good : goods) {
            add(good, {x, 0});
            good->show();
            x += kGoodStep;
        }
    }
    void hide() override {
        // Empties each good before detaching it, so that `show` can add the same objects again
        // without doubling their pictures.
        for (const Ref<SingleItemSlot>& good : goods) {
            good->hide();
            removeChild(*good);
        }
    }
    void dispose() override {
        // Goods leave the row before the container itself is disposed of.
        hide();
        GUIContainer::dispose();
    }
};

// A row counts as one of the trader's goods only with both an amount and a regular cost. A row
// without a lock is open from the start; a locked one is asked about anew each time the list is
// built.
bool eligible(const Value& row) {
    return !row["trader_amount"].isNullish() && !row["regular_cost"].isNullish() &&
           (row["lock"].isNullish() || G::unlockMgr->isUnlocked(row["lock"]));
}

} // namespace

// The default view.

void SupplyCenterDefaultView::constructed() {
    GUIContainer::constructed();
    addLabel(*this, G::cnt->getLockit(TextIds::NEW_GOODS_IN), "buttons_40", kCountdownLabelBox, gui::HAlign::Right);
    _countdown = addLabel(*this, "", "title_and_time_65", kCountdownBox, gui::HAlign::Left);

    _skip = add(gui::button("button_orange", kSkipWidth, TextIds::RESTOCK, "buttons_40"), kSkipAt);
    _skip->containerId = ControlIds::SKIP;
    // The callback is tested at the tap, as `dispose` clears the callbacks.
    _skip->tapped.add(this, [this] {
        if (_callbacks.refresh)
            _callbacks.refresh();
    });
    _arrow->showArrow({"redraw_items"}, node(), {.at = kSkipArrowAt});

    _row = add(make<gui::GUIScrollView>(), kRowAt);
    // The positions in sight are 0 to 4, so -1 and 5 below are the first ones beyond each end,
    // where a card gets its own scale and alpha.
    _row->initialize({kSlotStep, 0}, kVisibleSlots);
    for (const int justOutside : {-1, kVisibleSlots})
        _row->setPositionParams(justOutside, {.scaleX = -1, .scaleY = -1, .alpha = -2});
    const auto bar = make<gui::GUIHorizontalScrollBar>(kScrollBarLength);
    bar->setStyle("swipe_bar_light").setTarget(*_row).create();
    add(bar, kScrollBarAt);

    G::swipeUtil->registerForSwiping(
        this, kDefaultSwipe, gui::SwipeAxis::X,
        {.start = [this](Point at) { return acceptsSwipe(at); },
         .move = [this](const gui::Swipe& swipe) { _row->moveBy(swipe.swipeOffset); },
         .end = [this](const gui::Swipe& swipe) { _row->moveByWithInertia(swipe.timeOffset, swipe.swipeOffset); }});

    // From here on a changed set of slots rebuilds the row. The row must exist by now, because
    // `buildSlots` reads its selection first.
    _slotsModified.add(this, &SupplyCenterDefaultView::buildSlots);
    buildSlots();
    // Comes last because `update` writes to the button and the countdown and may rebuild the row.
    G::timeMgr->callAndAddToTimer(this, &SupplyCenterDefaultView::update);
}

bool SupplyCenterDefaultView::acceptsSwipe(Point stagePoint) {
    // A touch halts a row that is still rolling, even when the swipe is then refused for starting
    // outside the box.
    _row->stop();
    return visible() && !disposed() && node().parent() && kDefaultSwipeBox.contains(unitsFromView(*this, stagePoint));
}

void SupplyCenterDefaultView::buildSlots() {
    // Read before the children go, since the rebuilt row would otherwise start again at its first
    // card.
    const int remembered = _row->getSelectedChildIndex();
    _row->removeAllChildren(true);
    const std::vector<Ref<SupplyCenterBaseSlot>> slots =
        _callbacks.slots ? _callbacks.slots() : std::vector<Ref<SupplyCenterBaseSlot>>{};
    for (const Ref<SupplyCenterBaseSlot>& slot : slots) {
        // The slot decides for itself whether it needs an arrow. The base slot adds none.
        slot->showArrow(*_arrow);
        _row->addScrollableItem(*slot);
    }
    // Index 0 is where a new row stands anyway. A remembered index beyond the end, such as 4 when
    // only 3 cards came back, is dropped.
    if (remembered > 0 && remembered < _row->getChildrenAmount())
        _row->goToChildWithIndex(remembered);
}

void SupplyCenterDefaultView::update() {
    // Without a callback the time counts as run out.
    const std::int32_t remaining = _callbacks.remainingTime ? _callbacks.remainingTime() : 0;
    // When the time is up the slots are asked for again, so that the row shows what the callback
    // now holds.
    if (remaining <= 0)
        buildSlots();
    _skip->setText(withCost(TextIds::RESTOCK, script::ScheduledTimeout::calculateHastenCost(remaining)));
    // A time already past shows as zero, not as a negative time.
    _countdown->setText(link::LockitUtil::getFormattedTimeText(std::max(remaining, 0)));
}

void SupplyCenterDefaultView::dispose() {
    G::swipeUtil->unregisterFromSwiping(this, kDefaultSwipe);
    G::timeMgr->timer.remove(this, &SupplyCenterDefaultView::update);
    // Lets go of whatever the callbacks captured. Each use tests its callback first, so an emptied
    // one does nothing.
    _callbacks = {};
    GUIContainer::dispose();
}

// The trader's list.

void SupplyCenterListView::constructed() {
    GUIContainer::constructed();
    addTraderBalloon(*this, true);
    // Holds all that differs between resting and selling, so that it can be cleared while the
    // balloon stays.
    _content = add(make<GUIContainer>());
    chooseContent();
}

std::int32_t SupplyCenterListView::remainingRest() const {
    return secondsUntil(_restFinishTime);
}

// Rebuilds the content from the finish time alone. To change the state, set `_restFinishTime` and
// call this; 0 means that he is not resting.
void SupplyCenterListView::chooseContent() {
    cleanContent();
    if (remainingRest() > 0) {
        setupTired();
        // Needs `setupTired` to have run, because `updateRest` writes to the button and the
        // countdown made there.
        G::timeMgr->callAndAddToTimer(this, &SupplyCenterListView::updateRest);
    } else {
        setupRested();
    }
}

void SupplyCenterListView::cleanContent() {
    G::timeMgr->timer.remove(this, &SupplyCenterListView::updateRest);
    // The swipe is registered only by `setupRested`, and `_rested` records that it was. The timer
    // above is removed in either state.
    if (_rested)
        G::swipeUtil->unregisterFromSwiping(this, kListSwipe);
    _rested = false;
    _content->removeAllChildren(true);
    // `updateFade` and the swipe's start test these references, so they must be null once their
    // objects have left the content.
    _list = nullptr;
    _bottomFade = nullptr;
}

void SupplyCenterListView::setupTired() {
    addLabel(*_content, G::cnt->getLockit(TextIds::TRADER_RESTING), "vignette_brown_95", kBigTextBox);
    addLabel(*_content, G::cnt->getLockit(TextIds::TRADER_BACK_IN), "describe_black_36", kRestLabelBox,
             gui::HAlign::Right);
    _countdown = addLabel(*_content, "", "title_and_time_65", kRestCountdownBox, gui::HAlign::Left);
    _hastenButton = _content->add(gui::button("button_orange", kHastenWidth, TextIds::FINISH, "buttons_40"), kHastenAt);
    _hastenButton->containerId = ControlIds::HASTEN;
    _hastenButton->tapped.add(this, &SupplyCenterListView::hasten);
}

void SupplyCenterListView::updateRest() {
    const std::int32_t remaining = remainingRest();
    if (remaining <= 0) {
        // Clears the finish time first, so that `chooseContent` finds no rest and sets up the
        // goods. It also takes this method off the timer and removes the two controls written
        // below, hence the return.
        _restFinishTime = 0;
        chooseContent();
        return;
    }
    _hastenButton->setText(withCost(TextIds::FINISH, script::ScheduledTimeout::calculateHastenCost(remaining)));
    _countdown->setText(link::LockitUtil::getFormattedTimeText(remaining));
}

void SupplyCenterListView::hasten() {
    // Worked out afresh at the tap, so the charge fits the rest left now and not the last text on
    // the button. If the charge fails, he goes on resting.
    const Value cost = script::ScheduledTimeout::calculateHastenCost(remainingRest());
    if (!economy::CostUtil::checkAndCharge(cost, link::PropertySourcesEnum::HASTEN))
        return;
    if (_hastenRest)
        _hastenRest();
    _restFinishTime = 0;
    // The callback may have closed this view, and a disposed view must not be given new content or
    // a new swipe registration.
    if (!disposed())
        chooseContent();
}

void SupplyCenterListView::setupRested() {
    _rested = true;
    addLabel(*_content, G::cnt->getLockit(TextIds::WHAT_SHALL_I_FIND), "describe_black_36", kHeaderBox);
    _list = _content->add(make<gui::GUIScrollView>(), kListAt);
    _list->initialize({0, kRowStep}, kVisibleRows);
    for (const int justOutside : {-1, kVisibleRows})
        _list->setPositionParams(justOutside, {.scaleX = -1, .scaleY = -1, .alpha = -2});

    // The rows are fixed when the list is built. A good unlocked later appears only after the
    // content is chosen again.
    for (const std::vector<Value>& goods : goodsRows(G::cnt->getTable(T::SUPPLY_CENTER_ITEMS))) {
        const auto line = make<LineSlot>();
        for (const Value& row : goods)
            line->goods.push_back(make<SingleItemSlot>(row, _itemSelected));
        _list->addScrollableItem(*line);
    }

    const Ref<gui::GUIImage> topFade =
        _content->add(gui::asset("gui_txt_baloon_big_blende_qtr_size", gui::kCentered), kTopFadeAt);
    // Both ends use the same picture, flipped here for the top. Neither takes touches, so the
    // goods beneath the fades can still be tapped.
    topFade->setScaleY(-1);
    topFade->setMouseEnabled(false);
    _bottomFade = _content->add(gui::asset("gui_txt_baloon_big_blende_qtr_size", gui::kCentered), kBottomFadeAt);
    _bottomFade->setMouseEnabled(false);
    _list->updateSignal().add(this, &SupplyCenterListView::updateFade);
    updateFade();

    G::swipeUtil->registerForSwiping(
        this, kListSwipe, gui::SwipeAxis::Y,
        {.start =
             [this](Point at) {
                 // Halts a rolling list wherever the touch lands; the box only decides whether a
                 // swipe begins.
                 if (_list)
                     _list->stop();
                 return kListSwipeBox.contains(unitsFromView(*this, at));
             },
         .move = [this](const gui::Swipe& swipe) { _list->moveBy(swipe.swipeOffset); },
         .end = [this](const gui::Swipe& swipe) { _list->moveByWithInertia(swipe.timeOffset, swipe.swipeOffset); }});
}

// Keeps the table's order and skips ineligible rows without leaving a gap. Seven eligible goods
// give a row of 5 and a row of 2. An empty table gives no rows at all.
std::vector<std::vector<Value>> SupplyCenterListView::goodsRows(const Value& table) {
    std::vector<std::vector<Value>> rows;
    std::optional<std::vector<Value>> line;
    const std::size_t count = table.size();
    for (std::size_t index = 0; index < count; ++index) {
        const Value row = table[index];
        // A new row is opened only when there is another table row to look at, so a full row at
        // the very end is not followed by an empty one.
        if (!line)
            line.emplace();
        if (eligible(row))
            line->push_back(row);
        // The table's last row closes the row even when it holds nothing.
        if (line->size() == kGoodsPerRow || index + 1 == count) {
            rows.push_back(std::move(*line));
            line.reset();
        }
    }
    return rows;
}

void SupplyCenterListView::updateFade() {
    // The bottom fade thins out over the last row still to come. With 5 rows it is 1 at position
    // 0, 0.5 at position 1.5 and 0 at position 2, where the last row is in sight.
    if (_list && _bottomFade)
        _bottomFade->setAlpha(std::min(1.0, _list->getChildrenAmount() - kVisibleRows - _list->getScrollPosition()));
}

void SupplyCenterListView::dispose() {
    cleanContent();
    _itemSelected = nullptr;
    _hastenRest = nullptr;
    GUIContainer::dispose();
}

// The offers.

double SupplyCenterOffersView::slotX(std::size_t index, std::size_t count) {
    // Three slots stand at -458, -176 and 106; a single one stands at the balloon's middle, -176.
    return kBalloonAt.x - (static_cast<double>(count) - 1) * kOfferStep / 2 + static_cast<double>(index) * kOfferStep;
}

void SupplyCenterOffersView::constructed() {
    GUIContainer::constructed();
    addTraderBalloon(*this, true);
    addLabel(*this, _description, "describe_black_36", kDescriptionBox);
    for (std::size_t index = 0; index < _slots.size(); ++index)
        add(_slots[index], {slotX(index, _slots.size()), kOffersY});
}

// The special offer.

int SupplyCenterSpecialOfferView::discountPercent(const Value& offerCost, const Value& regularCost) {
    // Averages the price ratios, each shared resource weighing the same whatever its amount.
    // Paying 50 of 100 in one and 90 of 100 in another gives 0.7, a saving of 30. An offer dearer
    // than the regular price comes out negative.
    double sum = 0;
    int count = 0;
    for (const Value pair : offerCost.items()) {
        for (const Value regular : regularCost.items()) {
            if (looseEquals(regular[0], pair[0])) {
                sum += pair[1].toNumber() / regular[1].toNumber();
                ++count;
                break;
            }
        }
    }
    // With no resource in common there is nothing to compare, and the division below would be by
    // zero.
    if (count == 0)
        return 0;
    const double percent = (1 - sum / count) * 100;
    // A regular amount of 0 makes the ratio infinite or not a number, which cannot be turned into
    // a percent.
    if (!std::isfinite(percent))
        return 0;
    // Cut only after rounding away the error of the division: 80 of 100 saves 20, not 19.
    constexpr double kNine = 1e9;
    return toInt32(std::trunc(std::round(percent * kNine) / kNine));
}

void SupplyCenterSpecialOfferView::constructed() {
    GUIContainer::constructed();
    addTraderBalloon(*this, false);
    addLabel(*this, G::cnt->getLockit(TextIds::SPECIAL_OFFER), "vignette_brown_95", kHeaderBox);

    const Value row = G::cnt->getData(T::SUPPLY_CENTER_ITEMS, _item.getId());
    const Value property = G::cnt->getData(T::PROPERTIES, row["property"]);
    gui::GUIUtil::addCard(*this, "container_brown_vert", kCardBox);
    add(gui::icon(property["img"].textOr()), kCardImageAt)->setMouseEnabled(false);
    addLabel(*this, G::cnt->getLockit(property["name_text_id"]), "vignette_container_brown_50", kCardNameBox);
    addLabel(*this, "x" + toText(_item.getAmount()), "buttons_40", kCardAmountBox);

    // The table holds the price of one piece, so it is multiplied to match the offer. At 10 each,
    // 5 pieces cost 50, and an offer of 40 saves 20 percent.
    const Value regular = economy::CostUtil::multiplyResources(property["cost"], _item.getAmount());
    addLabel(*this, link::LockitUtil::getCostText(regular), "vignette_brown_95", kRegularPriceBox);
    add(gui::asset("gui_deletion_red", gui::kCentered), kDeletionAt)->setMouseEnabled(false);
    addLabel(*this, link::LockitUtil::getCostText(_item.getCost()), "vignette_brown_95", kOfferPriceBox);
    addLabel(
        *this,
        gui::markup::fillParameters(G::cnt->getLockit(TextIds::YOU_SAVE), {discountPercent(_item.getCost(), regular)}),
        "describe_black_36", kDiscountBox);

    const Ref<gui::GUITrigger> buy = add(
        gui::button("button_golden", kBuyWidth, link::LockitUtil::getCostText(_item.getCost()), "buttons_40"), kBuyAt);
    buy->containerId = ControlIds::BUY_SPECIAL;
    buy->tapped.add(this, [this] {
        // Turns units back into a stage point, the reverse of `unitsFromView`, at the time of the
        // tap because the view or the scale may have changed. With the view at x 600 and a scale
        // of 0.5 the goods fly from x 450.
        const double scale = G::uiScale->scale();
        if (_buy)
            _buy({derivedX() + kBuyFlyFrom.x * scale, derivedY() + kBuyFlyFrom.y * scale}, _item);
    });
}

} // namespace zanderly::ui
