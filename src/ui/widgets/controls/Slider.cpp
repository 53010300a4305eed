/*
 * Maps a number in a range to a knob's place on a track, and back again while a finger drags. Step
 * buttons and drags both go through changeTo, which clamps, updates the text and fires onChanged
 * only on a real change, while setup stores its numbers unclamped and fires regardless. The knob
 * is placed apart from the value, because in a drag it follows the finger smoothly while the value
 * moves in steps.
 */
#include "ui/widgets/controls/Slider.h"

#include "base/Numbers.h"
#include "gui/Elements.h"
#include "gui/GUIUtil.h"
#include "gui/MobileUIScale.h"
#include "platform/Stage.h"
#include "shell/G.h"
#include "shell/input/UserInputManager.h"

namespace zanderly::ui {
namespace {

using gui::GUIUtil::clamp;

constexpr double kLessX = -639;
constexpr double kMoreX = 636;
constexpr Size kValueBox{120, 52};
constexpr Point kValueAt{-60, -112};
constexpr double kDraggedScale = 1.2;
constexpr double kDisabledAlpha = 0.4;

} // namespace

void Slider::constructed() {
    GUIContainer::constructed();
    for (Ref<gui::GUIImage>& half : _track)
        half = add(gui::asset("gui_slider_white", gui::kWithAlpha));
    // The second half is the same picture mirrored, so one picture's width is the track's length
    // to each side.
    _track[1]->setScaleX(-1);
    _halfLength = _track[0]->originalImageWidth;

    if (_buttonsVisible) {
        addStepButton("_less", kLessX + _buttonsOffset, -1);
        addStepButton("_more", kMoreX + _buttonsOffset, 1);
    }
    _knob = add(make<gui::GUIContainer>(), {-_halfLength, 0});
    _knob->add(gui::asset("trigger_slider"));
    _valueText = _knob->add(gui::label("", "buttons_40", kValueBox), kValueAt);
    _knob->addListener(vexlin::events::kTouchBegin, this, &Slider::onDragStart);
}

void Slider::addStepButton(std::string_view suffix, double x, double direction) {
    const auto button = make<gui::GUITrigger>();
    add(button->setStyle(std::string(_buttonStyle).append(suffix)).allowAlpha().create(), {x, 0});
    button->tapped.add(this, [this, direction] { stepBy(direction); });
    _buttons.push_back(button);
}

void Slider::setup(double value, double minimum, double maximum, double step) {
    _value = value;
    _minimum = minimum;
    _maximum = maximum;
    _step = step;
    placeKnob();
    updateText();
    onChanged.dispatch(_value);
}

void Slider::setEnabled(bool enabled) {
    _knob->setVisible(enabled);
    for (const Ref<gui::GUIImage>& half : _track) {
        half->setAlpha(enabled ? 1 : kDisabledAlpha);
        enabled ? half->clearGrayOut() : half->grayOut();
    }
    for (const Ref<gui::GUITrigger>& button : _buttons) {
        button->setAlpha(enabled ? 1 : kDisabledAlpha);
        enabled ? button->enable() : button->disable();
    }
}

void Slider::stepBy(double direction) {
    changeTo(_value + direction * _step);
    placeKnob();
}

void Slider::changeTo(double value) {
    const double limited = clamp(value, _minimum, _maximum);
    // A drag with a step of 0 divides by zero and can end in NaN, which must not become the value.
    if (limited == _value || std::isnan(limited))
        return;
    _value = limited;
    updateText();
    onChanged.dispatch(_value);
}

void Slider::placeKnob() {
    // An empty range puts the knob at the left end instead of dividing by zero. From 0.5 to 1.5, a
    // value of 0.75 has a share of 0.25, halfway between the left end and the middle.
    const double share = _minimum == _maximum ? 0 : (_value - _minimum) / (_maximum - _minimum);
    _knob->setX(-_halfLength + 2 * _halfLength * share);
}

void Slider::updateText() {
    if (_showValue)
        _valueText->setText("x" + toText(_value));
}

// In the slider's own units, which its knob moves in: a slider may be drawn smaller than the screen around it.
double Slider::fingerX() const {
    const double scale = derivedScaleX();
    // A derived scale of zero or less cannot serve as the divisor, so the general UI scale takes
    // its place.
    return platform::stage().pointer().x / (scale > 0 ? scale : G::uiScale->scale());
}

void Slider::onDragStart() {
    _lastTouchX = fingerX();
    _dragOffset = _knob->x();
    _knob->setScale(kDraggedScale);
    // Heard from the input manager and not from the knob, so the drag goes on when the finger
    // leaves the knob.
    G::inputMgr->everyTouch.addEventListener(platform::TouchEvent::kMove, this, &Slider::onDrag);
    G::inputMgr->everyTouch.addEventListener(platform::TouchEvent::kEnd, this, &Slider::onDragEnd);
}

void Slider::onDrag() {
    // Kept unclamped: a finger that has run past the end must come back as far before the knob
    // moves again.
    _dragOffset += fingerX() - _lastTouchX;
    _lastTouchX = fingerX();
    // The reverse of placeKnob. For a range of 0 to 2 in steps of 0.1, an offset of 0.13 half
    // lengths gives 1.13, which is 11.3 steps and so becomes 1.1.
    const double aboveMinimum = (_dragOffset + _halfLength) * (_maximum - _minimum) / (2 * _halfLength);
    changeTo(_minimum + roundHalfUp(aboveMinimum / _step) * _step);
    _knob->setX(clamp(_dragOffset, -_halfLength, _halfLength));
}

void Slider::onDragEnd() {
    G::inputMgr->everyTouch.removeEventListeners(this);
    _knob->setScale(1);
    // Snaps the knob from where the finger left it to the place of the stepped value.
    placeKnob();
}

} // namespace zanderly::ui
