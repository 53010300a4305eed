/*
 * Draws the moving pieces of the slot machine: the reel, the prizes on it, the label that names
 * the prize won and the two side pointers. SlotMachineView drives them, moving the reel through
 * moveBy and setContainerY and switching the pointers between the endless quiver of
 * animateSpinner, the single flick of animate and the rest position of reset. A prize loses its
 * pictures when hidden, so its highlight is kept as a flag.
 */
#include "ui/popups/draw/SlotMachineParts.h"

#include "base/Numbers.h"
#include "economy/draws/RandomDrawItem.h"
#include "gui/Elements.h"
#include "gui/images/GUIImage.h"
#include "link/Content.h"
#include "platform/tween/Timeline.h"
#include "platform/tween/Tweens.h"
#include "shell/G.h"
#include "shell/TextIds.h"
#include "ui/widgets/effects/UIAnimations.h"

namespace zanderly::ui {
namespace {

/// Rows away from the centre line are squeezed towards it and flattened like a drum.
constexpr struct {
    int position;
    // The offset is added to the row's even place: row 1 lies 422 above the centre line and gets
    // 88, so it shows 334 above it, and row 0 gets 844 - 294 = 550.
    gui::PositionParams params;
} kRows[] = {
    {-2, {.scaleX = 0, .scaleY = 0}},
    {-1, {.scaleX = 0.7, .scaleY = 0, .offsetY = 610}},
    {0, {.scaleX = 0.75, .scaleY = 0.4, .offsetY = 294}},
    {1, {.scaleX = 0.8, .scaleY = 0.6, .offsetY = 88}},
    {2, {.scaleX = 1, .scaleY = 1, .offsetY = 0}},
    {3, {.scaleX = 0.8, .scaleY = 0.6, .offsetY = -88}},
    {4, {.scaleX = 0.75, .scaleY = 0.4, .offsetY = -294}},
    {5, {.scaleX = 0.7, .scaleY = 0, .offsetY = -610}},
    {6, {.scaleX = 0, .scaleY = 0}},
};

constexpr double kFrameScale = 0.868;
constexpr double kBeamsScale = 5.41;
constexpr double kBeamsAlpha = 0.8;

constexpr double kTooltipScale = 2;
/// The cloud is drawn for wider texts than the prize's two short lines.
constexpr double kTooltipWidthScale = 1.4;
constexpr Rect kDrawnBox{-220, -90, 440, 70};
constexpr Rect kTitleBox{-220, -10, 440, 90};

constexpr double kBlurBehind = 10;
constexpr double kBlurScale = 0.9;
constexpr double kSpinningAlpha = 0.4;
constexpr double kFlickDegrees = 18;
constexpr double kRestDegrees = 10;
constexpr double kQuiverSeconds = 0.02;
constexpr double kBlurDegrees = 3;
constexpr double kBlurWideDegrees = 6;
constexpr double kBackSeconds = 0.2;

} // namespace

void Spinner::constructed() {
    GUIScrollView::constructed();
    initialize({0, PITCH}, VISIBLE_POSITIONS);
    for (const auto& [position, params] : kRows)
        setPositionParams(position, params);
}

void Spinner::moveBy(double delta) {
    setContainerY(containerY() + delta);
}

double Spinner::containerY() const {
    // A jump to an item or an emptied reel moves the node by itself, and then its place holds.
    return _container->y() == toInt32(_exactY) ? _exactY : _container->y();
}

// Changes the exact value and the node together. Ten steps of 0.4 thus move the reel by 4, where
// adding to the node's whole number would leave it standing still.
void Spinner::setContainerY(double y) {
    _exactY = y;
    _container->setY(y);
    update();
}

void SlotMachinePrizeView::show() {
    add(gui::asset("slots_main_container"));
    _beams = add(make<GUIContainer>());
    add(gui::asset("window_quests_container_big"), {}, kFrameScale);
    if (_item)
        add(gui::icon(_item->getIcon(), true), {}, kFrameScale);
    if (_highlighted)
        _beams->add(UIAnimations::getSpinningBeamsAnimation(kBeamsAlpha), {}, kBeamsScale);
}

// animateDrawn() takes a non-null _beams to mean that the prize is shown, so it must go with the
// pictures.
void SlotMachinePrizeView::hide() {
    removeAllChildren(true);
    _beams = nullptr;
}

// The place must be read under the old offset. At place 844, a change from 0 to 294 moves the node
// to 1138; with the offset set first, y() would give 550 and the node would stay at 844.
void SlotMachinePrizeView::setOffsetY(double offset) {
    const double place = y();
    _offsetY = offset;
    setY(place);
}

// A hidden prize only takes the flag, and show() adds the beams later.
void SlotMachinePrizeView::animateDrawn() {
    _highlighted = true;
    if (_beams)
        _beams->add(UIAnimations::getSpinningBeamsAnimation(kBeamsAlpha), {}, kBeamsScale);
}

void DrawnItemTooltip::constructed() {
    GUIContainer::constructed();
    setMouseEnabled(false);
    const Ref<gui::GUIImage> border = add(gui::asset("tutorial_border_c"), {}, kTooltipScale);
    border->setScaleX(-kTooltipWidthScale);
    add(gui::label(TextIds::YOU_WON, "extinction_meter_60", kDrawnBox.size()), kDrawnBox.topLeft());
    add(gui::label(G::cnt->getLockit(_item ? _item->getTitleTextId() : 0), "extinction_meter_60", kTitleBox.size()),
        kTitleBox.topLeft());
}

void SlotMachineArrow::constructed() {
    GUIContainer::constructed();
    setMouseEnabled(false);
    // The blur has to be the first child: reset() inserts the arrow at index 1, above the blur
    // and, once it is there, below the axle.
    _blur = add(make<GUIContainer>(), {}, kBlurScale);
    for (int each = 0; each < 2; ++each) {
        const Ref<gui::GUIImage> image = _blur->add(gui::asset("slots_arrow_blur"), {-_direction * kBlurBehind, 0});
        image->setScaleX(_direction);
        _blurImages.push_back(image);
    }
    _blur->setVisible(false);
    reset();
    add(gui::asset("axle"));
}

void SlotMachineArrow::stopSequences() {
    platform::cancel(_sequence);
    platform::cancel(_blurSequence);
}

// Puts a new picture in place of the old arrow. The sequences go first, because their tweens turn
// the picture that is disposed here.
void SlotMachineArrow::reset() {
    stopSequences();
    if (const Ref<gui::GUIImage> old = std::exchange(_arrow, nullptr)) {
        removeChild(*old);
        old->dispose();
    }
    _arrow = gui::asset(_direction == DIRECTION_LEFT ? "slots_arrow_left" : "slots_arrow_right", gui::kWithAlpha);
    addChildAt(*_arrow, 1);
    _arrow->setRotation(0);
    _arrow->setAlpha(1);
    for (const Ref<gui::GUIImage>& image : _blurImages)
        image->setRotation(0);
    _blur->setVisible(false);
}

void SlotMachineArrow::animateSpinner() {
    reset();
    _blur->setVisible(true);
    _arrow->setAlpha(kSpinningAlpha);
    loopSpinner();
}

// Builds one pass of 0.02 + 0.02 seconds and runs again when the arrow's part completes, so the
// quiver lasts until stopSequences() cancels it.
void SlotMachineArrow::loopSpinner() {
    const Ref<platform::Timeline> arrow = platform::timeline(*this);
    arrow->appendSequence(
        {platform::tween(*_arrow, kQuiverSeconds).rotation(_direction * kFlickDegrees).ease(platform::Ease::cubicOut()),
         platform::tween(*_arrow, kQuiverSeconds)
             .rotation(_direction * kRestDegrees)
             .ease(platform::Ease::cubicOut())});
    arrow->completed.add(this, &SlotMachineArrow::loopSpinner);
    _sequence = arrow;
    const Ref<platform::Timeline> blur = platform::timeline(*this);
    for (const double degrees : {kBlurDegrees, kBlurWideDegrees}) {
        std::vector<Ref<platform::Animation>> together;
        together.reserve(_blurImages.size());
        for (const Ref<gui::GUIImage>& image : _blurImages)
            together.push_back(platform::tween(*image, kQuiverSeconds).rotation(degrees));
        blur->appendTogether(together);
    }
    // The arrow's completion starts the next pass, and the last blur need not have ended by then.
    platform::cancel(_blurSequence);
    _blurSequence = blur;
}

// The way out takes the given time, the way back 0.2 seconds. A flick that comes before the arrow
// is back cancels this one and goes on from the angle reached.
void SlotMachineArrow::animate(double seconds) {
    stopSequences();
    const Ref<platform::Timeline> flick = platform::timeline(*this);
    flick->appendSequence(
        {platform::tween(*_arrow, seconds).rotation(_direction * kFlickDegrees).ease(platform::Ease::cubicOut()),
         platform::tween(*_arrow, kBackSeconds).rotation(0).ease(platform::Ease::bounceOut())});
    _sequence = flick;
}

// Cancelled before the base class disposes, so that a finished pass cannot start another on a
// disposed arrow.
void SlotMachineArrow::dispose() {
    stopSequences();
    GUIContainer::dispose();
}

} // namespace zanderly::ui
