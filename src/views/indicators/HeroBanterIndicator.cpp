/*
 * Shows a hero's banter in two forms within one container: a small bubble with a sign, and a
 * balloon with the text. setup() builds both and plays the bubble in, while extend() and hide()
 * work on the balloon. All three go through animate(), which makes one form visible, hides the
 * other, and keeps its tween in _animation so that there is one at a time.
 */
#include "views/indicators/HeroBanterIndicator.h"

#include "gui/Elements.h"
#include "link/Content.h"
#include "platform/tween/Tweens.h"
#include "shell/Enums.h"
#include "shell/G.h"
#include "shell/T.h"

namespace zanderly::views {
namespace {

using gui::GUIContainer;
using platform::Ease;

constexpr Point kBubbleAt{-33, -58};
constexpr Point kSignAt{-33, -50};
// Its corner is an offset from kSignAt: (-33, -50) + (-33, -60) = (-66, -110). Being 66 wide, the
// box has its middle at x -33, in line with the bubble.
constexpr Rect kAlarmBox{-33, -60, 66, 100};
constexpr Point kCoinAt{-33, -65};
constexpr double kCoinScale = 0.7;
constexpr Point kBalloonAt{-205, -146};
// One quarter picture, mirrored about the same point, makes up all four corners of the balloon.
constexpr Point kQuarterScales[] = {{1, -1}, {-1, -1}, {1, 1}, {-1, 1}};
constexpr Point kArrowAt{-27, -39};
constexpr double kArrowDegrees = -3;
// The middle is (-420 + 430 / 2, -246 + 200 / 2) = (-205, -146), which is kBalloonAt. Change them
// together, or the text leaves the centre of the balloon.
constexpr Rect kTextBox{-420, -246, 430, 200};
constexpr double kBalloonStartScale = 0.3;
constexpr double kSeconds = 0.6;

} // namespace

vexlin::Node& HeroBanterIndicator::setup() {
    _container = make<GUIContainer>();
    _normalContainer = _container->add(make<GUIContainer>());
    _normalContainer->add(gui::asset("hero_talks_speech_bubble"), kBubbleAt);
    addSign();
    buildBalloon();
    // Has to follow buildBalloon(), because animate() sets the visibility of both containers.
    animate(*_normalContainer, 0, 1, Ease::elasticOut());
    return _container->node();
}

// Requests show the picture of gold, negative banters a red exclamation mark, and every other type
// an ellipsis.
void HeroBanterIndicator::addSign() {
    Ref<GUIContainer> sign;
    if (_type == shell::BANTER_TYPE_REQUEST)
        sign = _normalContainer->add(gui::icon(G::cnt->getData(T::PROPERTIES, "gold")["img"].textOr()), kCoinAt,
                                     kCoinScale);
    else if (_type == shell::BANTER_TYPE_NEGATIVE)
        sign = _normalContainer->add(gui::label("!", "tooltip_text_80_red", kAlarmBox.size()),
                                     kSignAt + kAlarmBox.topLeft());
    else
        sign = _normalContainer->add(gui::asset("icon_ellipsis"), kSignAt);
    sign->setMouseEnabled(false);
}

void HeroBanterIndicator::buildBalloon() {
    _extendedContainer = _container->add(make<GUIContainer>());
    for (const Point scale : kQuarterScales) {
        const auto quarter = _extendedContainer->add(gui::asset("gui_txt_baloon_small_qtr"), kBalloonAt);
        quarter->setScaleX(scale.x);
        quarter->setScaleY(scale.y);
    }
    const auto arrow = _extendedContainer->add(gui::asset("gui_txt_baloon_arrow"), kArrowAt);
    arrow->setRotation(kArrowDegrees);
    arrow->setMouseEnabled(false);
    const auto line =
        _extendedContainer->add(gui::label(_text, "describe_black_40", kTextBox.size()), kTextBox.topLeft());
    line->setHAlign(gui::HAlign::Center);
    line->setVAlign(gui::VAlign::Middle);
    line->setMouseEnabled(false);
}

void HeroBanterIndicator::destroy() {
    // The listeners go first, so that nothing in the teardown can reach them.
    onAnimComplete.removeAll();
    platform::cancel(_animation);
    if (const auto container = std::exchange(_container, nullptr))
        container->dispose();
    _normalContainer = _extendedContainer = nullptr;
}

Ref<vexlin::Node> HeroBanterIndicator::tapArea() const {
    return _container ? Ref<vexlin::Node>(_container->node()) : nullptr;
}

// For a request, or without content, no animation starts and so onAnimComplete is not sent.
void HeroBanterIndicator::extend() {
    if (_container && _type != shell::BANTER_TYPE_REQUEST)
        animate(*_extendedContainer, kBalloonStartScale, 1, Ease::elasticOut());
}

// Without content there is nothing to shrink, yet the signal is still sent, so that a caller
// waiting for the end can go on.
void HeroBanterIndicator::hide() {
    if (_container)
        animate(*_extendedContainer, 1, 0, Ease::elasticIn());
    else
        onAnimComplete.dispatch();
}

void HeroBanterIndicator::animate(GUIContainer& shown, double fromScale, double toScale, Ease ease) {
    platform::cancel(_animation);
    _normalContainer->setVisible(_normalContainer == &shown);
    _extendedContainer->setVisible(_extendedContainer == &shown);
    shown.setScale(fromScale);
    _animation = platform::tween(shown, kSeconds).scale(toScale).ease(ease).onComplete(this, [this] {
        // Cleared before the signal is sent: a listener may call extend() or hide(), and clearing
        // afterwards would drop the new animation it had just started.
        _animation = nullptr;
        onAnimComplete.dispatch();
    });
}

} // namespace zanderly::views
