/*
 * Scrolls by moving one inner layer, whose resting range runs from -max to max on each axis with 0
 * as the middle. Drags set its position at once, while jumps to a place, flicks and the return
 * from beyond an edge hand it to a single tween. The limits are worked out afresh from the
 * content's size at each call, so initialize has to come first.
 */
#include "ui/popups/map/ContentScrollView.h"

#include "platform/tween/Tweens.h"

#include <cmath>

namespace zanderly::ui {

using platform::Ease;

void ContentScrollView::constructed() {
    GUIContainer::constructed();
    add(_container);
}

void ContentScrollView::initialize(gui::GUIContainer& content, Value places, Point offset) {
    _content = content;
    _contentData = std::move(places);
    _offset = offset;
    _container->removeAllChildren();
    _container->add(_content);
}

// Half of what sticks out of the window: content 2000 long in a window of 1000 may stand up to 500
// either way.
double ContentScrollView::getMaxContainerPosition(bool alongX) const {
    const double window = alongX ? _offset.x : _offset.y;
    if (window == 0 || !_content)
        return 0;
    const double measure = alongX ? _content->width() : _content->height();
    // Content that fits the window stays in its middle.
    return std::max(0.0, measure / 2 - window / 2);
}

// Truncation goes towards zero, so the whole number it gives is still within the limit. The limit
// is at least 0, as std::clamp needs.
Point ContentScrollView::snapToMaxPosition(Point position) const {
    const auto snap = [](double value, double max) { return std::trunc(std::clamp(value, -max, max)); };
    return {snap(position.x, getMaxContainerPosition(true)), snap(position.y, getMaxContainerPosition(false))};
}

void ContentScrollView::glideTo(Point target, double seconds) {
    // Two tweens on one layer would pull it to different targets, so the old one ends first.
    platform::cancel(_glide);
    _glide = platform::tween(*_container, seconds).x(target.x).y(target.y).ease(Ease::cubicOut());
}

// The layer moves against the place: a point at y 300 comes to the middle with the layer at -300.
// The glide covers half a window a second, so 750 units in a window of 1000 take 1.5 seconds. An
// unknown id changes nothing.
void ContentScrollView::moveTo(std::string_view id) {
    const Value place = _contentData[id];
    if (place.isNullish())
        return;
    const Point snapped = snapToMaxPosition({place["x"].toNumber(), place["y"].toNumber()});
    const Point target{_offset.x != 0 ? -snapped.x : 0, _offset.y != 0 ? -snapped.y : 0};
    const Point position = scrollPosition();
    const double distance = std::hypot(target.x - position.x, target.y - position.y);
    glideTo(target, distance / (length() / 2));
}

bool ContentScrollView::fits() const {
    return maxPosition() == Point{};
}

void ContentScrollView::moveBy(double delta) {
    if (length() == 0 || fits())
        return;
    const double share = delta / length();
    const Point position = scrollPosition();
    const Point proposed{std::trunc(position.x + _offset.x * share), std::trunc(position.y + _offset.y * share)};
    const Point max = maxPosition();
    if (std::abs(proposed.x) > max.x || std::abs(proposed.y) > max.y) {
        _container->setPosition({std::trunc(position.x + _offset.x * share * OBJECTS_END_SPEED_REDUCTION),
                                 std::trunc(position.y + _offset.y * share * OBJECTS_END_SPEED_REDUCTION)});
        return;
    }
    _container->setPosition(proposed);
}

void ContentScrollView::moveByWithInertia(double time, double moveOffset) {
    if (length() == 0 || fits())
        return;
    const Point position = scrollPosition();
    const bool alongX = _offset.x > _offset.y;
    const double along = alongX ? position.x : position.y;
    const double max = getMaxContainerPosition(alongX);
    if (along > max || along < -max) {
        const Point snapped = snapToMaxPosition(position);
        const Point target{_offset.x != 0 ? snapped.x : 0, _offset.y != 0 ? snapped.y : 0};
        glideTo(target, std::hypot(target.x - position.x, target.y - position.y) / (length() / 2));
        return;
    }
    if (std::isnan(moveOffset) || time == 0)
        return;
    // 40 units in 16 milliseconds give 2.5 * 33 * 0.25 = 20.625. In a window of 1000 that carries
    // the layer 500 * 2.0625, about 1031 units, in 1031 / 20.625 / 33, about 1.5 seconds; a target
    // cut short by an edge takes less.
    const double speed = moveOffset / time * INERTIA_TIME_MULTIPLIER * INERTIA_SPEED_MULTIPLIER;
    if (std::abs(speed) <= MINIMUM_SPEED_FOR_INERTIA)
        return;
    const double reach = speed * INERTIA_DISTANCE_MULTIPLIER;
    const Point target = snapToMaxPosition({position.x + _offset.x / 2 * reach, position.y + _offset.y / 2 * reach});
    const double distance = std::hypot(target.x - position.x, target.y - position.y);
    glideTo(target, std::abs(distance / speed) / INERTIA_TIME_MULTIPLIER);
}

void ContentScrollView::stop() {
    platform::cancel(_glide);
}

void ContentScrollView::dispose() {
    stop();
    GUIContainer::dispose();
}

} // namespace zanderly::ui
