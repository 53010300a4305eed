/*
 * Opens the balloon, keeps it in place and closes it again. The setters only store values; every
 * way of showing goes through open, which makes the style and the children from them once, so the
 * look must be set before. From then on touch events move or dispose the tooltip, and a resize of
 * the screen scales it anew. All ways of closing end in dispose, which also clears the shared
 * reference to the one on show.
 */
#include "ui/widgets/tooltip/Tooltip.h"

#include "base/Numbers.h"
#include "gui/Elements.h"
#include "gui/MobileUIScale.h"
#include "link/session/ClientToServer.h"
#include "shell/G.h"
#include "shell/StageUtil.h"
#include "shell/input/UserInputManager.h"
#include "ui/widgets/tooltip/ITooltipContent.h"
#include "ui/widgets/tooltip/TooltipStyles.h"
#include "views/Layers.h"

#include <algorithm>
#include <cmath>

namespace zanderly::ui {
namespace {

using namespace shell::StageUtil;

/// The density at which a unit is one pixel.
constexpr double kReferenceDpi = 264;
/// The type circle reaches that far beyond the size.
constexpr double kOverhang = 50;
// In GUI units; followFinger turns it into stage units with the UI scale.
constexpr double kAboveFinger = 50;
constexpr Size kTypeTextBox{78, 40};
constexpr Point kTypeTextOffset{-40, -20};

// Weak, so this reference does not itself keep a tooltip alive.
Weak<Tooltip> shown;

// A style type that is neither of the two named here gets the standard style.
Ref<ITooltipStyle> makeStyle(int styleType, int orientation, int size) {
    if (styleType == Tooltip::TOOLTIP_NO_ICON_STYLE)
        return make<NoIconTooltipStyle>(orientation, size);
    if (styleType == Tooltip::TOOLTIP_SMALL_STYLE)
        return make<SmallTooltipStyle>(orientation, size);
    return make<StandardTooltipStyle>(orientation, size);
}

/// The whole move that brings a span back between 0 and the limit. Its start comes first.
double moveInside(double start, double end, double limit) {
    // A span from -30 moves by 30; one that ends at 1050 with a limit of 1000 moves by -50; one
    // that fits does not move.
    return std::trunc(start < 0 ? -start : std::min(0.0, limit - end));
}

} // namespace

Ref<Tooltip> Tooltip::current() {
    return shown.lock();
}

void Tooltip::removeCurrent() {
    // The local reference holds the tooltip while dispose detaches it and runs its callback.
    if (const Ref<Tooltip> tooltip = current())
        tooltip->dispose();
}

Tooltip& Tooltip::setContent(ITooltipContent& content) {
    _content = content;
    _container = content.getContainer();
    _styleType = content.getStyleType();
    _typeIcon = content.getTypeIcon();
    _typeText = content.getTypeText();
    return setDimensions(content.getSize(), content.getOrientation());
}

Tooltip& Tooltip::setContainer(gui::GUIContainer& container) {
    _container = container;
    return *this;
}

Tooltip& Tooltip::setStyleType(int styleType) {
    _styleType = styleType;
    return *this;
}

Tooltip& Tooltip::setTypeIcon(std::string_view assetName) {
    _typeIcon = assetName;
    return *this;
}

Tooltip& Tooltip::setTypeText(std::string_view text) {
    _typeText = text;
    return *this;
}

Tooltip& Tooltip::setDimensions(int size, int orientation) {
    _size = size;
    _orientation = orientation;
    return *this;
}

Tooltip& Tooltip::setCloseCallback(std::function<void()> callback) {
    _closeCallback = std::move(callback);
    return *this;
}

Tooltip& Tooltip::setTouchable(bool touchable) {
    _touchable = touchable;
    return *this;
}

// Opening comes first because keepClear measures the footprint, which needs the style and the
// scale that open sets.
void Tooltip::show(Point anchor) {
    open();
    setPosition(anchor);
    keepClear();
}

void Tooltip::showAbove(const gui::GUIContainer& element, double gap) {
    // The gap is scaled, the element's position is not: at a UI scale of 0.5 a gap of 60 puts the
    // anchor 30 above the element on the stage.
    show({element.derivedX(), element.derivedY() - gap * G::uiScale->scale()});
}

void Tooltip::showFollowing(std::optional<Rect> followRect) {
    _follows = true;
    _followRect = followRect;
    open();
    followFinger();
}

void Tooltip::open() {
    _style = makeStyle(_styleType, _orientation, _size);
    // A close callback may show yet another.
    while (shown)
        removeCurrent();
    shown = this;
    G::c2s->gameWillReload.addStrong(this, &Tooltip::dispose);

    build();
    G::inputMgr->everyTouch.addEventListener(platform::TouchEvent::kBegin, this, &Tooltip::onPress);
    G::inputMgr->everyTouch.addEventListener(platform::TouchEvent::kMove, this, &Tooltip::onMove);
    G::inputMgr->everyTouch.addEventListener(platform::TouchEvent::kEnd, this, &Tooltip::onRelease);
    screenResized().add(this, &Tooltip::updateScale);
    // The signal reports later changes only, so the first scale is set by hand.
    updateScale();
    G::layers->tooltipLayer->addChild(node());
}

void Tooltip::build() {
    add(_style->getBackground());
    if (!_typeIcon.empty())
        add(gui::asset(_typeIcon), _style->getTypeChildPosition());
    if (!_typeText.empty())
        add(gui::label(_typeText, "buttons_30", kTypeTextBox), _style->getTypeChildPosition(kTypeTextOffset))
            ->setVAlign(gui::VAlign::Middle);
    if (_container)
        addChild(*_container);
}

// It keeps one physical size, for as long as that fits.
void Tooltip::updateScale() {
    const bool upright = _orientation == VERTICAL_TOOLTIP_TOP || _orientation == VERTICAL_TOOLTIP_BOTTOM;
    const double extent = upright ? stageHeight() : stageWidth();
    // With a size of 400 at the reference density, the scale is 1 as long as the stage offers 450
    // in the balloon's direction. A stage of 360 lowers it to 360 / 450 = 0.8.
    setScale(std::min(platform::stage().dpi() / kReferenceDpi, extent / (_size + kOverhang)));
}

// The balloon is centred on its anchor across its direction and reaches away from it along that.
// With a size of 400 and a scale of 0.5 the length is 225, so one that points up from y = 500
// starts at 275.
Rect Tooltip::footprint() const {
    const double breadth = std::trunc(_style->getGraphicWidth() * scaleX());
    const double length = std::trunc((_size + kOverhang) * scaleX());
    switch (_orientation) {
    case VERTICAL_TOOLTIP_BOTTOM: return {x() - breadth / 2, y(), breadth, length};
    case HORIZONTAL_TOOLTIP_LEFT: return {x() - length, y() - breadth / 2, length, breadth};
    case HORIZONTAL_TOOLTIP_RIGHT: return {x(), y() - breadth / 2, length, breadth};
    default: return {x() - breadth / 2, y() - length, breadth, length};
    }
}

void Tooltip::followFinger() {
    setPosition(platform::stage().pointer() - Point{0, kAboveFinger * G::uiScale->scale()});
}

void Tooltip::keepClear() {
    Rect area = footprint();
    setX(x() + moveInside(area.left(), area.right(), stageWidth()));
    setY(y() + moveInside(area.top(), area.bottom(), stageHeight()));

    // Measured again, since the moves above have changed the position.
    area = footprint();
    const Point pointer = platform::stage().pointer();
    // At least 1, so that the finger's area is never empty.
    const double reach = std::max(1, G::inputMgr->getTouchPointSize());
    const Rect finger = Rect{pointer.x, pointer.y}.inflated(reach, reach);
    if (!area.intersects(finger))
        return;
    // The dodge is sideways, to the left if there is room. A balloon from 250 to 450 and a finger
    // from 300 to 340 leave 300 - 200 = 100, so it moves by -150 and ends where the finger begins.
    const bool fitsOnTheLeft = finger.left() - area.width > 0;
    setX(x() + (fitsOnTheLeft ? std::floor(finger.left() - area.right()) : std::ceil(finger.right() - area.left())));
}

// A press on any of its own nodes leaves the tooltip open, and one that follows the finger waits
// for the release instead.
void Tooltip::onPress() {
    const Point pointer = platform::stage().pointer();
    if (!_follows && !node().getHitNode(pointer.x, pointer.y))
        dispose();
}

void Tooltip::onMove() {
    if (_follows) {
        followFinger();
        // Returns at once, because a disposed tooltip must not be placed again.
        if (_followRect && !_followRect->contains(platform::stage().pointer()))
            return dispose();
    }
    if (_follows || !_touchable)
        keepClear();
}

void Tooltip::onRelease() {
    if (_follows)
        dispose();
}

void Tooltip::dispose() {
    node().detachFromParent();
    // The callback is taken out before it runs. If it shows another tooltip, open disposes this
    // one a second time, and that inner call must find no callback to repeat.
    if (const auto callback = std::exchange(_closeCallback, {}))
        callback();
    G::c2s->gameWillReload.remove(this, &Tooltip::dispose);
    GUIContainer::dispose();
    _content.reset();
    _container.reset();
    // By now the callback may have put another tooltip on show, whose reference must stay.
    if (shown == this)
        shown.reset();
}

} // namespace zanderly::ui
