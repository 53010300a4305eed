/*
 * Turns touches into page turns. An accepted touch begin opens a swipe, moves record samples of it
 * and, with tweening, drag the pages along, and the end chooses between a turn and a snap back by
 * the speed of the last step and the length of the whole swipe. `_swipe` is empty between swipes,
 * so moves and ends whose begin was refused do nothing.
 */
#include "gui/grids/GUISwipedGridContainer.h"

#include "gui/MobileUIScale.h"
#include "gui/ToolkitContext.h"
#include "gui/scroll/GUIScrollView.h"
#include "platform/Stage.h"

#include <cmath>

namespace zanderly::gui {
namespace {

/// In units per millisecond.
constexpr double kFlickSpeed = 1;

} // namespace

void GUISwipedGridContainer::constructed() {
    GUIGridContainer::constructed();
    EventDispatcher& touches = ToolkitContext::installed()->touches();
    touches.addEventListener(platform::TouchEvent::kBegin, this, &GUISwipedGridContainer::onTouchBegin);
    touches.addEventListener(platform::TouchEvent::kMove, this, &GUISwipedGridContainer::onTouchMove);
    touches.addEventListener(platform::TouchEvent::kEnd, this, &GUISwipedGridContainer::onTouchEnd);
}

GUISwipedGridContainer& GUISwipedGridContainer::setMinimumSwipeToPageChange(double length) {
    _minSwipeToPageChange = length;
    return *this;
}

GUISwipedGridContainer& GUISwipedGridContainer::disableTweening() {
    _tweening = false;
    return *this;
}

GUISwipedGridContainer& GUISwipedGridContainer::setSwipeRect(const Rect& area) {
    _swipeRect = area;
    return *this;
}

GUISwipedGridContainer::Sample GUISwipedGridContainer::sampleNow() {
    // The pointer is divided by the interface scale, so lengths and speeds are in interface units:
    // 300 at a scale of 2 counts as 150.
    return {platform::stage().pointer().x / ToolkitContext::installed()->scale().scale(), platform::clock().now()};
}

void GUISwipedGridContainer::onTouchBegin() {
    if (!scrollingAvailable || (_swipeRect && !_swipeRect->contains(getLocalTouchPoint())))
        return;
    scrollView().stop();
    const Sample now = sampleNow();
    // All samples start out equal, so a tap without a move has no length and no speed.
    _swipe = Swipe{now.x, now, now};
}

void GUISwipedGridContainer::onTouchMove() {
    if (!_swipe)
        return;
    _swipe->previous = std::exchange(_swipe->last, sampleNow());
    if (_tweening)
        scrollView().moveBy(_swipe->last.x - _swipe->previous.x);
}

void GUISwipedGridContainer::onTouchEnd() {
    const std::optional<Swipe> swipe = std::exchange(_swipe, std::nullopt);
    if (!swipe)
        return;
    const double lastStep = swipe->last.x - swipe->previous.x;
    const double length = swipe->last.x - swipe->startX;
    const auto duration = static_cast<double>(swipe->last.time - swipe->previous.time);
    // A last step of 12 units in 8 ms has speed 1.5. The test for zero keeps 0 / 0 from giving
    // NaN; a real step in no time gives infinity and counts as a flick.
    const double speed = lastStep == 0 ? 0 : std::abs(lastStep / duration);
    const bool isLong = std::abs(length) > _minSwipeToPageChange;

    // A flick turns the page however short the swipe. A slow swipe has to be longer than the
    // minimum: with 250, a length of 300 turns the page and 200 passes 0.
    if (_tweening && speed >= kFlickSpeed)
        scrollView().moveByOneItem(lastStep);
    else if (_tweening)
        scrollView().moveByOneItem(isLong ? length : 0);
    else if (lastStep != 0 && (speed > kFlickSpeed || isLong))
        scrollView().goToChildWithIndex(currentPage() + (lastStep < 0 ? 1 : -1));
}

} // namespace zanderly::gui
