/*
 * Fills a horizontal scroll view with one RankingRewardView for each row that the rankings manager
 * gives for the ranking and start place. A scroll bar and a swipe registration both drive that
 * same scroll view. The registration is keyed by this object and SWIPE_ID, and dispose() must
 * release it with the same pair.
 */
#include "ui/widgets/ranking/RankingRewardsView.h"

#include "base/Numbers.h"
#include "base/Text.h"
#include "gui/scroll/GUIScrollBar.h"
#include "gui/scroll/GUIScrollView.h"
#include "gui/scroll/SwipeUtil.h"
#include "shell/G.h"
#include "social/RankingsManager.h"
#include "ui/widgets/ranking/RankingSlot.h"

namespace zanderly::ui {

using namespace gui;

namespace {

constexpr double kBarLength = 626;
constexpr Point kBarAt{-kBarLength / 2, 90};
constexpr Rect kSwipeArea{-342, -80, 684, 160};

} // namespace

void RankingRewardsView::constructed() {
    GUIContainer::constructed();
    // Slots are placed by their centres, so the first sits half a slot in from the strip's left
    // edge. With 5 slots at a pitch of 100 it starts at -250 + 50 = -200 and the last lands on
    // 200.
    _scrollView = add(make<GUIScrollView>(), {-_visibleSlots * _offset.x / 2 + _offset.x / 2, 0});
    _scrollView->initialize(_offset, _visibleSlots);
    const PositionParams fading{.scaleX = -1, .scaleY = -1, .alpha = -2};
    // The positions just outside the visible ones, -1 and the slot count, get the fading look.
    for (const int position : {-1, _visibleSlots})
        _scrollView->setPositionParams(position, fading);
    for (const Value row : social::RankingsManager::getRewards(_rankingId, _startPlace).items()) {
        const auto slot = make<RankingRewardView>();
        slot->setReward(row["reward"])
            .setText(text::format("{}-{}", toText(row["start_place"].toNumber()), toText(row["end_place"].toNumber())),
                     "book_text_ink_30");
        _scrollView->addScrollableItem(*slot);
    }
    _scrollBar = add(make<GUIHorizontalScrollBar>(kBarLength), kBarAt);
    _scrollBar->setStyle("swipe_bar").setTarget(*_scrollView).allowAlpha().create();
    // The callback holds a bare pointer to this view, so the registration must not outlive it.
    G::swipeUtil->registerScrollView(this, SWIPE_ID, gui::SwipeAxis::X, *_scrollView,
                                     [this](Point at) { return isInArea(*this, kSwipeArea, at); });
}

int RankingRewardsView::slotCount() const {
    return _scrollView->getChildrenAmount();
}

void RankingRewardsView::dispose() {
    G::swipeUtil->unregisterFromSwiping(this, SWIPE_ID);
    GUIContainer::dispose();
}

} // namespace zanderly::ui
