/*
 * Runs one spin of the slot machine, whose result is fixed before the reel moves. startSpin lays
 * out the prizes with the drawn one at a set index and plays a clip in front of the hidden reel;
 * stopSpin swaps the clip for the reel, which onUpdate slows down frame by frame over a distance
 * planned in initSpinner. settle then eases the reel to rest, and onComplete lights up the centre
 * prize and dispatches onSpinComplete. startSpin has to come before stopSpin, since the shuffle,
 * the speed and the distance are set there.
 */
#include "ui/popups/draw/SlotMachineView.h"

#include "base/Numbers.h"
#include "economy/draws/RandomDrawShuffle.h"
#include "gui/Elements.h"
#include "gui/images/GUIImage.h"
#include "platform/tween/Timeline.h"
#include "platform/tween/Tweens.h"
#include "shell/G.h"
#include "shell/RandomUtil.h"
#include "shell/TimeManager.h"
#include "ui/popups/draw/SlotMachineParts.h"
#include "vexlin/Device.h"
#include "vexlin/clips/Clip.h"
#include "vexlin/clips/ClipDataManager.h"
#include "vexlin/materials/MaterialManager.h"

#include <cmath>

namespace zanderly::ui {
namespace {

/// The reel steps back that far when it is stopped, before it slows down.
constexpr double kStepBack = 62;
constexpr int kVelocitySpread = 100;
constexpr int kAccelerationSpread = 7;
/// The drawn prize's place on the reel, two below the top row's.
constexpr int kDrawnIndex = 3;
constexpr int kCentreRow = 2;
// Fills the five visible rows at the start, from the top index to four below it.
constexpr int kItemsAfterTop = 5;
constexpr double kArrowTickShare = 0.6;

constexpr double kSettleBy = 80;
constexpr double kSettleSeconds = 1.2;
// The last move after the common 80: the reel either goes on, 80 + 46 = 126 in all, or falls back,
// 80 - 196 = -116.
constexpr double kPassBy = 46;
constexpr double kBackBy = -196;
constexpr double kFinalSeconds = 0.6;

// The reel's top row lies two pitches above the centre line, which is the machine's origin.
constexpr Point kReelAt{0, -2 * SlotMachineView::OFFSET};
constexpr double kArrowX = 300;
constexpr Point kBackgroundAt{0, 0};
constexpr double kBorderX = 262;
constexpr double kBorderTopY = -640;
constexpr Point kTooltipAt{-560, 0};
constexpr std::string_view kSpinningClip = "fx_moving_slots";
constexpr std::string_view kSpinningAnimation = "1";

} // namespace

void SlotMachineView::constructed() {
    GUIContainer::constructed();
    addMachine();
}

void SlotMachineView::addMachine() {
    add(gui::asset("slots_bkgr"), kBackgroundAt);
    _scrollView = add(make<Spinner>(), kReelAt);
    _scrollView->setMouseEnabled(false);
    _scrollView->setVisible(false);

    const auto effect = make<vexlin::Clip>(*G::device->clipDataMgr().getClipData(kSpinningClip),
                                           G::device->materialMgr().materialBasicAlphaDefault());
    _spinnerContainer = add(make<GUIContainer>());
    _spinnerContainer->setMouseEnabled(false);
    _spinnerContainer->node().addRenderable(*effect);
    // The clip is started once, here; later only its container is shown and hidden.
    effect->playAnimation(kSpinningAnimation);
    _spinnerContainer->setVisible(false);

    add(gui::asset("slots_top_blende"), {0, kBorderTopY});
    add(gui::asset("slots_top_blende"), {0, -kBorderTopY})->setScaleY(-1);
    // The frame: a top and a bottom, two sides, and four corners.
    add(gui::asset("slots_border_a"), {0, kBorderTopY});
    add(gui::asset("slots_border_b"), {0, -kBorderTopY});
    add(gui::asset("slots_border_c"), {-kBorderX, 0});
    add(gui::asset("slots_border_d"), {kBorderX, 0});
    add(gui::asset("slots_border_e"), {-kBorderX, kBorderTopY});
    add(gui::asset("slots_border_f"), {kBorderX, kBorderTopY});
    add(gui::asset("slots_border_g"), {-kBorderX, -kBorderTopY});
    add(gui::asset("slots_border_h"), {kBorderX, -kBorderTopY});

    _leftArrow = add(make<SlotMachineArrow>(SlotMachineArrow::DIRECTION_LEFT), {-kArrowX, 0});
    _rightArrow = add(make<SlotMachineArrow>(SlotMachineArrow::DIRECTION_RIGHT), {kArrowX, 0});
}

void SlotMachineView::startSpin(const Value& itemChances, Ref<economy::RandomDrawItem> drawnItem) {
    if (const Ref<DrawnItemTooltip> tooltip = std::exchange(_tooltip, nullptr)) {
        removeChild(*tooltip);
        tooltip->dispose();
    }
    // The beams need no removal of their own, for initSpinner() discards the old prize views.
    _highlighted = nullptr;
    _highlightedIndex = -1;
    _shuffle = make<economy::RandomDrawShuffle>();
    _shuffle->init(itemChances, std::move(drawnItem));
    _scrollView->setVisible(false);
    initSpinner();
    _spinnerContainer->setVisible(true);
    _leftArrow->animateSpinner();
    _rightArrow->animateSpinner();
}

void SlotMachineView::initSpinner() {
    _initialVelocity = DEFAULT_INITIAL_VELOCITY + shell::RandomUtil::getRandomNumber(-kVelocitySpread, kVelocitySpread);
    _acceleration =
        DEFAULT_ACCELERATION + shell::RandomUtil::getRandomNumber(-kAccelerationSpread, kAccelerationSpread);
    // The braking distance at constant deceleration, v * v / 2a, less the step back that
    // stopSpin() makes first.
    const double stopping = _initialVelocity * _initialVelocity / (2 * _acceleration) - kStepBack;
    const double halves = std::floor(stopping / HALF_OFFSET);
    // What is left over after the last whole half decides which of the two last moves settle()
    // makes.
    _nextPrizeSlotPass = std::fmod(stopping, HALF_OFFSET) > MIN_PASS_DISTANCE;
    _distance = halves * HALF_OFFSET;
    // The index that starts in the top row. Ten halves give 5 + 1 = 6 either way; eleven give 7 if
    // the reel goes on at the end and 6 if it falls back. With 6, eleven prizes are laid out, 0 to
    // 10, and the reel runs down towards the drawn one at 3.
    const int first = toInt32(std::floor((halves + (_nextPrizeSlotPass ? 1 : 0)) / 2)) + 1;

    _scrollView->stop();
    _scrollView->removeAllChildren(true);
    for (int index = 0; index < first + kItemsAfterTop; ++index) {
        // Without a draw the item is null, and the prize shows its frame without an icon.
        const auto prize =
            make<SlotMachinePrizeView>(index == kDrawnIndex ? _shuffle->getDrawnItem() : _shuffle->getNextItem());
        _scrollView->addScrollableItem(*prize);
    }
    _scrollView->goToChildWithIndex(first);
}

void SlotMachineView::stopSpin() {
    _spinnerContainer->setVisible(false);
    _leftArrow->reset();
    _rightArrow->reset();
    _offsetDelta = 0;
    _motionTime = 0;
    // Counted from here, so that the first frame does not take in the time before the stop.
    _lastUpdateTime = G::timeMgr->getCurrentTimeMs() / 1000;
    _scrollView->moveBy(-kStepBack);
    _scrollView->setVisible(true);
    _moving = true;
    G::enterFrame.add(this, &SlotMachineView::onUpdate);
}

void SlotMachineView::onUpdate() {
    if (!_moving || _scrollView->disposed())
        return;
    const double now = G::timeMgr->getCurrentTimeMs() / 1000;
    // The step follows from the speeds at both ends of the frame, so the frame rate does not
    // change the path. Slowing from 1000 to 900 at 100 per second squared gives (1000000 - 810000)
    // / 200 = 950, the mean speed over one second.
    const double before = speedAt(_motionTime);
    // The motion ends where the speed reaches zero, however long a frame was: a pause cannot run the reel backwards.
    _motionTime = std::min(_motionTime + (now - _lastUpdateTime), _initialVelocity / _acceleration);
    _lastUpdateTime = now;
    const double after = speedAt(_motionTime);
    // Never past the planned distance, so that a long frame still brings the drawn prize to the centre line.
    const double step = std::min((before * before - after * after) / (2 * _acceleration), std::max(_distance, 0.0));
    _scrollView->moveBy(step);
    _distance -= step;
    _offsetDelta += step;
    // The surplus over a half is carried on, so the flicks keep to the distance travelled and not
    // to the frames.
    if (_offsetDelta >= HALF_OFFSET) {
        _offsetDelta -= HALF_OFFSET;
        // A flick takes 0.6 of the time that the next half needs at the present speed, so it
        // lengthens as the reel slows. At speed zero a fixed time avoids the division.
        const double flick = after > 0 ? kArrowTickShare * HALF_OFFSET / after : kSettleSeconds;
        _leftArrow->animate(flick);
        _rightArrow->animate(flick);
    }
    // The planned distance is at least kStepBack shorter than the full braking distance, so it
    // normally runs out while the reel still has some speed.
    if (_distance <= 0 || after <= 0)
        settle();
}

void SlotMachineView::settle() {
    _moving = false;
    G::enterFrame.remove(this, &SlotMachineView::onUpdate);
    // The tweens go through the exact offset, because the node alone would drop their fractions.
    const auto reelY = [this] { return _scrollView->containerY(); };
    const auto setReelY = [this](double y) { _scrollView->setContainerY(y); };
    const Ref<platform::Timeline> settling = platform::timeline(*_scrollView);
    settling->appendSequence(
        {platform::tween(*_scrollView, kSettleSeconds)
             .custom("containerY", reelY, setReelY, platform::by(kSettleBy))
             .ease(platform::Ease::cubicOut()),
         platform::tween(*_scrollView, kFinalSeconds)
             .custom("containerY", reelY, setReelY, platform::by(_nextPrizeSlotPass ? kPassBy : kBackBy))
             .ease(platform::Ease::cubicOut())});
    settling->completed.add(this, &SlotMachineView::onComplete);
    _leftArrow->animate(kSettleSeconds);
    _rightArrow->animate(kSettleSeconds);
}

void SlotMachineView::onComplete() {
    // The selected child is the one in the top row. When it is 1, the centre row holds 1 + 2 = 3,
    // the drawn prize's index.
    _highlightedIndex = _scrollView->getSelectedChildIndex() + kCentreRow;
    _highlighted = _scrollView->getScrollableItemAt(_highlightedIndex).as<SlotMachinePrizeView>();
    if (_highlighted)
        _highlighted->animateDrawn();
    if (_shuffle->getDrawnItem())
        _tooltip = add(make<DrawnItemTooltip>(_shuffle->getDrawnItem()), kTooltipAt);
    // Dispatched last and also without a prize, so that listeners find the beams and the tooltip
    // in place and an empty draw still ends its spin.
    onSpinComplete.dispatch();
}

void SlotMachineView::dispose() {
    _moving = false;
    // The frame handler and the listeners are let go before the base class disposes, so that
    // neither is called for a view that is gone.
    G::enterFrame.remove(this, &SlotMachineView::onUpdate);
    _scrollView->stop();
    onSpinComplete.removeAll();
    GUIContainer::dispose();
    _shuffle = nullptr;
}

} // namespace zanderly::ui
