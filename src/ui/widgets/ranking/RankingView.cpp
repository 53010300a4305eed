/*
 * Runs a ranking list from the waiting state to its filled rows. The abstract view owns the
 * spinner, the scroll view and the swipe registration, and leaves the rows, the scroll bar and the
 * swipe area to its subclass. The default view builds its elements once, then listens to the
 * rankings manager; each answer goes through updateView(), which resizes the list, replaces the
 * rows and redraws the player's own row. Setup order matters, because updateView() uses the
 * elements that constructed() makes. On disposal the listener and the swipe registration are both
 * released.
 */
#include "ui/widgets/ranking/RankingView.h"

#include "gui/Elements.h"
#include "gui/scroll/GUIScrollBar.h"
#include "gui/scroll/GUIScrollView.h"
#include "gui/scroll/SwipeUtil.h"
#include "shell/Config.h"
#include "shell/G.h"
#include "shell/TextIds.h"
#include "social/Identity.h"
#include "social/RankingsManager.h"
#include "ui/widgets/effects/Throbber.h"
#include "ui/widgets/ranking/RankingSlot.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace zanderly::ui {

using namespace gui;

namespace {

struct PlaceLook {
    std::string_view placeStyle;
    std::string_view overlay;
};

/// By the place, from 1; the fourth stands for every later place.
constexpr std::array<PlaceLook, 4> kLooks{{{"title_and_time", "gui_ranking_container_gold"},
                                           {"currency_premium_34", "gui_ranking_container_silver"},
                                           {"buttons_orange_30", "gui_ranking_container_bronze"},
                                           {"describe_30", ""}}};

// Clamping keeps the index inside the table: place 7 becomes 4 and reads index 3. A place of 0 or
// less becomes 1 and gets the first look.
const PlaceLook& lookOf(int place) {
    return kLooks[static_cast<std::size_t>(std::clamp(place, 1, 4) - 1)];
}

// Half the height of the six-row list: 146 * 6 / 2 = 438.
constexpr double kListMiddle = RankingDefaultView::OFFSET_Y * RankingDefaultView::MAX_VISIBLE_POSITIONS / 2;
constexpr Size kStatusBox{672, 500};
constexpr Point kScrollBarAt{372, -RankingDefaultView::OFFSET_Y / 2};
// The player's row starts below six full rows, at 146 * 6 + 20 = 896.
constexpr double kPlayerRowY = RankingDefaultView::OFFSET_Y * RankingDefaultView::MAX_VISIBLE_POSITIONS + 20;
constexpr Point kDotsLeftAt{-183, 0};
constexpr Point kDotsRightAt{180, 0};
constexpr Rect kSwipeArea{-400, -446, 774, 1268};

/// A place that the answer gives, or none: an absent or unreadable place is no place.
std::optional<int> placeOf(const Value& data) {
    // Having no place is kept apart from place 0, since updateView() decides by it whether the
    // player's row appears.
    const Value place = data["player_place"];
    if (!place.isNumber() || std::isnan(place.toNumber()))
        return std::nullopt;
    return place.toInt32();
}

} // namespace

void RankingAbstractView::init() {
    _throbber = make<Throbber>();
    node().addChild(*_throbber);
}

// Call this from constructed(), not from a constructor: initScrollBar() is virtual and must reach
// the subclass. The bar comes last because it takes the scroll view as its target.
void RankingAbstractView::initScrollView(Point offset, int visibleRows) {
    _scrollView = add(make<GUIScrollView>());
    _scrollView->initialize(offset, visibleRows);
    updateScrollView(visibleRows);
    G::swipeUtil->registerScrollView(this, SWIPE_ID, gui::SwipeAxis::Y, *_scrollView,
                                     [this](Point at) { return scrollViewSwipeStart(at); });
    initScrollBar();
}

void RankingAbstractView::updateScrollView(int visibleRows) {
    _visibleRows = visibleRows;
    // Old fading positions must go before new ones are set. With 6 rows, position 6 fades; after
    // growing to 7 rows it is a visible one and would otherwise stay faded.
    _scrollView->clearPositionParams();
    _scrollView->setVisiblePositions(visibleRows);
    const PositionParams fading{.scaleX = -1, .scaleY = -1, .alpha = -2};
    // Two positions on either side of the visible rows get the fading look.
    for (const int position : {-2, -1, visibleRows, visibleRows + 1})
        _scrollView->setPositionParams(position, fading);
}

void RankingAbstractView::updateView(const Value&) {}

Ref<RankingSlot> RankingAbstractView::getSlot(const Value&) {
    // The base versions of this and scrollViewSwipeStart() throw, so a subclass that adds rows or
    // registers swipes has to override both.
    throw std::logic_error("A ranking view must make its own rows");
}

bool RankingAbstractView::scrollViewSwipeStart(Point) {
    throw std::logic_error("A ranking view must say which swipes it takes");
}

void RankingAbstractView::dispose() {
    // The spinner is null if init() never ran.
    if (_throbber)
        _throbber->hide();
    G::swipeUtil->unregisterFromSwiping(this, SWIPE_ID);
    AlertActiveReceiver::dispose();
}

void RankingDefaultView::constructed() {
    RankingAbstractView::constructed();
    init();
    initScrollView({0, OFFSET_Y}, MAX_VISIBLE_POSITIONS);
    // Rows are placed by their centres, from 0 to 730, so the middle of the list is 438 - 73 =
    // 365.
    _throbber->show({0, kListMiddle - OFFSET_Y / 2});
    _status = add(label(TextIds::NOBODY_HAS_SAVED, "book_text_36", kStatusBox),
                  {-kStatusBox.width / 2, kListMiddle - OFFSET_Y / 2 - kStatusBox.height / 2});
    _status->setHAlign(HAlign::Center);
    _status->setVAlign(VAlign::Middle);
    _status->setVisible(false);
    _playerRow = add(make<GUIContainer>(), {0, kPlayerRowY});
    // Registering waits until the status text and the player's row exist, because updateView()
    // uses both.
    G::rankingsMgr->registerListener(_rankingType, this, &RankingDefaultView::updateView);
    // Data given to the constructor fills the list at once; the exchange empties the member so the
    // view does not keep a second hold on it.
    if (_initialData.isRecord())
        updateView(std::exchange(_initialData, Value()));
}

void RankingDefaultView::initScrollBar() {
    _scrollBar = add(make<GUIVerticalScrollBar>(OFFSET_Y * MAX_VISIBLE_POSITIONS), kScrollBarAt);
    _scrollBar->setStyle("swipe_bar").setTarget(*_scrollView).allowAlpha().create();
}

void RankingDefaultView::updateView(const Value& data) {
    _playerRow->removeAllChildren(true);
    const std::optional<int> place = placeOf(data);
    // Without a player's row, the list takes a seventh row in the space, and the scroll bar grows
    // from 876 to 1022 units to match.
    const int rows = place ? MAX_VISIBLE_POSITIONS : MAX_VISIBLE_POSITIONS + 1;
    updateScrollView(rows);
    _scrollBar->updateSize(static_cast<int>(OFFSET_Y * rows));
    _throbber->hide();
    // Each answer replaces the whole list; rows are not merged with the earlier ones.
    _scrollView->removeAllChildren(true);
    for (const Value entry : data["ranking"].items())
        _scrollView->addScrollableItem(*getSlot(entry));
    _status->setVisible(data["ranking"].empty());
    if (place)
        showPlayerRow(data);
}

void RankingDefaultView::showPlayerRow(const Value& data) {
    const int place = placeOf(data).value_or(0);
    _playerRow->add(asset("book_dots_2"), kDotsLeftAt + Point{0, -OFFSET_Y / 2});
    _playerRow->add(asset("book_dots_2"), kDotsRightAt + Point{0, -OFFSET_Y / 2})->setScaleX(-1);
    // The dots sit 73 units above the container's origin and the row 36.5 below it, which leaves
    // the dots between the list and the row.
    const auto row = _playerRow->add(make<RankingSlot>(), {0, OFFSET_Y / 4});
    // No scroll view manages this row, so it has to be shown here by hand. The id comes from the
    // configuration while no identity is set.
    row->setOverlay("gui_ranking_container_green")
        .setIdentityId(G::identity ? G::identity->getId() : G::cfg->getPlayerId())
        .setName("describe_36")
        .setPlace(place, lookOf(place).placeStyle)
        .setPoints(data["player_points"], "describe_30")
        .show();
}

Ref<RankingSlot> RankingDefaultView::getSlot(const Value& entry) {
    const int place = entry["ranking_place"].toInt32();
    auto slot = make<RankingSlot>();
    slot->setOverlay(lookOf(place).overlay)
        .setIdentityId(entry["player_id"].toText())
        .setName("describe_36")
        .setPlace(place, lookOf(place).placeStyle)
        .setPoints(entry["ranking_points"], "describe_30");
    // The slot is returned unshown; the scroll view builds its look when it comes into sight.
    return slot;
}

bool RankingDefaultView::scrollViewSwipeStart(Point stagePoint) {
    return isInArea(*this, kSwipeArea, stagePoint);
}

bool RankingDefaultView::hasPlayerRow() const {
    // updateView() empties this container on each answer, so children in it mean that the latest
    // answer gave the player a place.
    return _playerRow->numChildren() > 0;
}

bool RankingDefaultView::isWaiting() const {
    // The spinner is hidden by the first updateView() and not shown again, so this covers only the
    // wait for the first data.
    return _throbber->isVisible();
}

void RankingDefaultView::dispose() {
    G::rankingsMgr->unregisterListener(_rankingType, this);
    RankingAbstractView::dispose();
}

} // namespace zanderly::ui
