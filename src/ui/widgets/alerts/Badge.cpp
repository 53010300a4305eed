/*
 * Draws a round badge with an optional animal on it, and makes it pulse under a marker while an
 * alert stands at its path. The setters only store values; create and later calls of update bring
 * the look to the screen. Alerts arrive through notify and clearNotify, which run the marker and
 * the pulse, while touches pause the pulse and are passed on as signals.
 */
#include "ui/widgets/alerts/Badge.h"

#include "gui/Elements.h"
#include "link/Content.h"
#include "platform/tween/Tweens.h"
#include "shell/G.h"
#include "shell/T.h"

namespace zanderly::ui {
namespace {

constexpr double kAnimalScale = 0.556;
constexpr double kPulseSeconds = 1;
constexpr double kPulseLow = 0.7;
constexpr double kPulseHigh = 1.1;

} // namespace

Badge::Badge() : _background(make<gui::GUIImage>()), _animal(make<gui::GUIImage>()) {}

Badge& Badge::setId(std::string_view id) {
    _id = id;
    return *this;
}

Badge& Badge::setAnimalId(std::string_view animalId) {
    _animalId = animalId;
    return *this;
}

Badge& Badge::setData(Value tier) {
    _data = std::move(tier);
    return *this;
}

Badge& Badge::setStyle(std::string_view style, double scaleX, double scaleY) {
    _style = style;
    _styleScale = {scaleX, scaleY};
    return *this;
}

Badge& Badge::setLock(bool locked) {
    _locked = locked;
    return *this;
}

// Used at the next notify. Since setUri may notify at once, set these before it.
Badge& Badge::setMarkerProperties(Point at, double scaleX, double scaleY) {
    _markerAt = at;
    _markerScale = {scaleX, scaleY};
    return *this;
}

Badge& Badge::allowAlpha() {
    _allowAlpha = true;
    return *this;
}

Badge& Badge::create() {
    // Below a marker that an earlier `setUri` has put up.
    addChildAt(*_background, 0);
    addChildAt(*_animal, 1);
    // The animal lies over the background, which is the part meant to take the touches.
    _animal->setMouseEnabled(false);
    update();
    addListeners();
    return *this;
}

// Repeats every step of the look, so it can be called again after any setter. The lock comes last,
// over the pictures just loaded.
void Badge::update() {
    gui::GUIAssets::loadAssetToRenderer(*_background, _style, {.allowAlpha = _allowAlpha});
    _background->setScaleX(_styleScale.x);
    _background->setScaleY(_styleScale.y);
    // A badge that no longer names an animal shows none, and not the last one.
    _animal->setVisible(!_animalId.empty());
    if (!_animalId.empty()) {
        const std::string picture = G::cnt->getData(T::ANIMAL_DETAILS, _animalId)["round_img"].textOr();
        gui::GUIAssets::drawImage(*_animal, picture, {.center = true, .allowAlpha = _allowAlpha});
        _animal->setScale(kAnimalScale);
    }
    applyLock(*_background);
    applyLock(*_animal);
}

void Badge::applyLock(gui::GUIImage& picture) {
    if (_locked)
        picture.grayOut(1, 0);
    else
        picture.clearGrayOut();
}

// A tier that was handed over wins. Otherwise the first tier whose id matches is taken, compared
// loosely because the badge keeps its id as text; without a match the result is null.
Value Badge::getData() const {
    if (_data.truthy())
        return _data;
    for (Value tier : G::cnt->getParameter("badges_tiers").items()) {
        if (looseEquals(tier["id"], _id))
            return tier;
    }
    return nullptr;
}

// Only the background counts for touches, so a marker that sticks out does not widen the badge.
std::vector<Ref<vexlin::Node>> Badge::touchNodes() const {
    return {_background->node()};
}

void Badge::addListeners() {
    AlertInteractiveReceiver::addListeners();
    onTap(this, &Badge::onTouchTap);
}

void Badge::removeListeners() {
    AlertInteractiveReceiver::removeListeners();
    removeListener(vexlin::events::kTouchTap, this, &Badge::onTouchTap);
}

void Badge::onTouchBegin(const platform::TouchEvent& touch) {
    // The base class handles the touch first, so listeners find its state up to date.
    AlertInteractiveReceiver::onTouchBegin(touch);
    onTouchBeginSignal.dispatch(*this);
}

void Badge::onTouchEnd(const platform::TouchEvent& touch) {
    AlertInteractiveReceiver::onTouchEnd(touch);
    onTouchEndSignal.dispatch(*this);
}

// Runs again with every addition while the alert stands. The marker replaces the one before and
// the pulse starts over, so neither piles up.
void Badge::notify() {
    AlertInteractiveReceiver::notify();
    setMarker(_markerAt, _markerScale.x, _markerScale.y);
    startPulse();
}

void Badge::clearNotify() {
    stopPulse();
    // With alerts further down counted too, a removal below may leave others standing, so the
    // marker goes only when the path has no node left.
    if (_notifyVirtual && !hasNode())
        removeMarker();
    AlertInteractiveReceiver::clearNotify();
}

// The pulse gives way before the base class animates the press, and comes back after the release
// only if the badge is still notified.
void Badge::animateButton() {
    if (isPressed())
        stopPulse();
    AlertInteractiveReceiver::animateButton();
    if (!isPressed() && isReady())
        startPulse();
}

void Badge::startPulse() {
    using namespace platform;
    // Ends a running pulse first, so that two never drive the scale together and the new one
    // starts from 1.
    stopPulse();
    _pulse = timeline(*this);
    // One round takes two seconds: down to 0.7 in the first, then up to 1.1 with a bounce in the
    // second.
    _pulse->append(tween(*this, kPulseSeconds).scale(kPulseLow));
    _pulse->append(tween(*this, kPulseSeconds).scale(kPulseHigh).ease(Ease::bounceOut()));
    _pulse->setRepeat(Animation::kForever);
}

// A badge that was not pulsing keeps the scale that its owner gave it.
void Badge::stopPulse() {
    if (!_pulse)
        return;
    platform::cancel(_pulse);
    setScale(1);
}

void Badge::dispose() {
    for (Signal<Badge&>* signal : {&onTouchBeginSignal, &onTouchEndSignal, &onTouchTapSignal})
        signal->removeAll();
    // Cancelled before the base class is disposed, so the endless timeline does not go on scaling
    // a disposed badge.
    platform::cancel(_pulse);
    AlertInteractiveReceiver::dispose();
}

} // namespace zanderly::ui
