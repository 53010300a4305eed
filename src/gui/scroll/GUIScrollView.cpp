/*
 * Scrolls by moving one container that holds the items an offset apart: 0 is the start, and
 * positions turn negative towards the end. Drags, glides and jumps set the container's position
 * and then run `update`, which works out each item's place, shows or hides it and sends the
 * signals. Adding and removing shift the later items to keep the spacing even. `initialize` must
 * come first, since placing an item adds the offset and working out its place divides by it.
 */
#include "gui/scroll/GUIScrollView.h"

#include "gui/GUIUtil.h"
#include "platform/tween/Tweens.h"

#include <algorithm>
#include <cmath>

namespace zanderly::gui {
namespace {

constexpr double OBJECTS_END_SPEED_REDUCTION = 0.1;
constexpr double MINIMUM_SPEED_FOR_INERTIA = 1;
constexpr double INERTIA_DISTANCE_MULTIPLIER = 0.25;
constexpr double INERTIA_TIME_MULTIPLIER = 33;
constexpr double INERTIA_SPEED_MULTIPLIER = 0.25;
constexpr double kSecondsPerItem = 0.5;

Point truncated(Point point) {
    return {std::trunc(point.x), std::trunc(point.y)};
}

/// How far a position lies past the item position on the side of the first items.
Point remainderOf(Point position, Point offset) {
    // `std::fmod` keeps the sign of the position, so -130 with an offset of 100 gives -30. An axis
    // without offset gives 0, where the division would give NaN.
    return {offset.x == 0 ? 0 : std::fmod(position.x, offset.x), offset.y == 0 ? 0 : std::fmod(position.y, offset.y)};
}

} // namespace

void GUIScrollView::constructed() {
    GUIContainer::constructed();
    addChild(*_container);
}

void GUIScrollView::initialize(Point offset, int visiblePositions) {
    _offset = offset;
    _visiblePositions = visiblePositions;
}

void GUIScrollView::addScrollableItem(IScrollableItem& item) {
    insert(item, _items.size());
    _itemAdded.dispatch();
}

void GUIScrollView::addScrollableItemAt(IScrollableItem& item, int index) {
    const auto place = static_cast<std::size_t>(std::clamp(index, 0, getChildrenAmount()));
    insert(item, place);
    shiftFrom(place + 1, _offset);
    update();
    _itemAdded.dispatch();
}

void GUIScrollView::addScrollableItemAtFront(IScrollableItem& item) {
    insert(item, 0);
    // Moving the container back by one offset cancels the shift that the older items get next.
    _container->setPosition(_container->position() - _offset);
    shiftFrom(1, _offset);
    update();
    _itemAdded.dispatch();
}

void GUIScrollView::insert(IScrollableItem& item, std::size_t index) {
    // Throws `std::bad_cast`, before the list changes, if the item is not also a `GUIContainer`.
    auto& element = dynamic_cast<GUIContainer&>(item);
    element.setPosition(index == 0 ? Point{} : _items[index - 1].element->position() + _offset);
    _tables.takeDefaultFrom(element, item);
    _container->addChild(element);
    _items.insert(_items.begin() + static_cast<std::ptrdiff_t>(index), {item, element});
    updateItem(index);
}

void GUIScrollView::shiftFrom(std::size_t index, Point by) {
    for (; index < _items.size(); ++index)
        _items[index].element->setPosition(_items[index].element->position() + by);
}

void GUIScrollView::removeScrollableItem(IScrollableItem& item) {
    const auto found = std::ranges::find_if(_items, [&](const Item& held) { return held.item == &item; });
    if (found == _items.end())
        return;
    const auto index = found - _items.begin();
    _container->removeChild(*found->element);
    _items.erase(found);

    // The later items are about to close the gap, and the container makes up for it: at -300 with
    // an offset of 100, removing item 1 moves it to -200, and item 3 stays first.
    if (index < getSelectedChildIndex())
        _container->setPosition(_container->position() + _offset);
    if (along(_container->position()) < along(endPosition()) && getChildrenAmount() >= _visiblePositions)
        _container->setPosition(endPosition());
    shiftFrom(static_cast<std::size_t>(index), -_offset);
    update();
    _itemRemoved.dispatch();
}

void GUIScrollView::removeAllChildren(bool destroy) {
    // A glide left running would move the container away from the start again.
    stop();
    _items.clear();
    _container->removeAllChildren(destroy);
    _container->setPosition({});
}

Ref<IScrollableItem> GUIScrollView::getScrollableItemAt(int index) const {
    // The empty case comes first, since `std::clamp` needs an upper bound that is not below the
    // lower one.
    return _items.empty() ? nullptr : _items[std::clamp(index, 0, getChildrenAmount() - 1)].item;
}

int GUIScrollView::getSelectedChildIndex() const {
    return toInt32(roundHalfUp(getScrollPosition()));
}

double GUIScrollView::getScrollPosition() const {
    return -along(_container->position()) / along(_offset);
}

double GUIScrollView::getPercentagePosition() const {
    const double end = along(endPosition());
    return end == 0 ? 0 : GUIUtil::clamp(along(_container->position()) / end, 0, 1);
}

Point GUIScrollView::endPosition() const {
    return -_offset * std::max(getChildrenAmount() - _visiblePositions, 0);
}

Point GUIScrollView::withinRange(Point position) const {
    const Point end = endPosition();
    return {GUIUtil::clamp(position.x, end.x, 0), GUIUtil::clamp(position.y, end.y, 0)};
}

void GUIScrollView::moveBy(double delta) {
    const Point step = _offset * (delta / _offset.length());
    const Point wanted = truncated(_container->position() + step);
    const bool isBeyond = withinRange(wanted) != wanted;
    // Beyond either end the container follows at a tenth of the drag: at the start, a pull of 30
    // moves it by 3.
    _container->setPosition(isBeyond ? _container->position() + step * OBJECTS_END_SPEED_REDUCTION : wanted);
    update();
}

void GUIScrollView::moveByWithInertia(double time, double moveOffset) {
    const Point position = _container->position();
    if (along(withinRange(position)) != along(position)) {
        alignToNearestPosition();
        return;
    }
    const double speed = time == 0 ? 0 : moveOffset / time * INERTIA_TIME_MULTIPLIER * INERTIA_SPEED_MULTIPLIER;
    if (std::abs(speed) > MINIMUM_SPEED_FOR_INERTIA) {
        // With offset 100, position -100 and a move of -80 in a time of 66, the speed is -10 and
        // the target -350. Snapping takes off the remainder of -50 and lands on -300, and the
        // glide lasts 200 / 10 / 33, about 0.6 seconds.
        Point target = truncated(withinRange(position + _offset * (speed * INERTIA_DISTANCE_MULTIPLIER)));
        if (_snapping)
            target -= remainderOf(target, _offset);
        glideTo(target, std::abs(distance(position, target) / speed) / INERTIA_TIME_MULTIPLIER);
    } else if (_snapping) {
        alignToNearestPosition();
    }
}

void GUIScrollView::alignToNearestPosition() {
    const Point position = _container->position();
    Point step = -remainderOf(position, _offset);
    // The step so far leads back towards the first items. With an offset of 100, -130 goes to
    // -100, but from -170 the step of 70 is over half, so it becomes -30 and leads to -200.
    // Outside the range this is skipped, so a list pulled just past its end returns to it.
    if (withinRange(position) == position && (step.x > _offset.x / 2 || step.y > _offset.y / 2))
        step -= _offset;
    glideTo(position + step, step.length() / _offset.length());
}

void GUIScrollView::moveByOneItem(double direction) {
    if (direction < 0)
        moveToItem(getSelectedChildIndex() + 1);
    else if (direction > 0)
        moveToItem(getSelectedChildIndex() - 1);
    else
        alignToNearestPosition();
}

void GUIScrollView::moveToItem(int index) {
    if (index < 0 || index > getChildrenAmount() - _visiblePositions) {
        alignToNearestPosition();
        return;
    }
    const Point target = truncated(-_offset * index);
    glideTo(target, distance(_container->position(), target) / _offset.length() * kSecondsPerItem);
}

void GUIScrollView::goToChildWithIndex(int index) {
    if (index < 0 || index >= getChildrenAmount())
        return;
    _container->setPosition(withinRange(-_offset * index));
    update();
}

void GUIScrollView::glideTo(Point target, double seconds) {
    stop();
    _glide = platform::tween(*_container, seconds)
                 .position(target)
                 .ease(platform::Ease::cubicOut())
                 .onUpdate(this, &GUIScrollView::update)
                 .onComplete(this, [this] { completeSignal.dispatch(); });
}

void GUIScrollView::stop() {
    platform::cancel(_glide);
}

bool GUIScrollView::isScrolling() const {
    return _glide && _glide->isActive();
}

void GUIScrollView::update() {
    for (std::size_t index = 0; index < _items.size(); ++index)
        updateItem(index);
    const int selected = getSelectedChildIndex();
    // Sent only when the rounded index changes, and after the items are updated, so listeners find
    // them in place.
    if (std::exchange(_lastSelectedChildIndex, selected) != selected)
        _positionUpdated.dispatch();
    _updated.dispatch();
}

void GUIScrollView::updateItem(std::size_t index) {
    // References of its own, since an item that is shown or hidden may change the list.
    IScrollableItem& item = *_items[index].item;
    GUIContainer& element = *_items[index].element;
    const double place = along(element.position() + _container->position()) / along(_offset);
    const double nearest = roundHalfUp(place);
    // One position more on each side counts as shown, so items are ready before they slide in.
    // With 4 visible positions that is -1 to 4, while the mouse reaches only places from 0 to 3.
    const bool inWindow = nearest >= -1 && nearest <= _visiblePositions;
    // The new state is stored before `show` or `hide` runs, so an update started from there does
    // not call it twice.
    const bool wasShown = std::exchange(_items[index].shown, inWindow);
    if (inWindow && !wasShown)
        item.show();
    else if (wasShown && !inWindow)
        item.hide();
    element.setMouseEnabled(place >= 0 && place <= _visiblePositions - 1);
    _tables.apply(element, item, place);
    hideIfFaded(_items[index]);
}

void GUIScrollView::hideIfFaded(Item& entry) {
    // A picture that allows no alpha ignores it, so an item that a table fades out (and often turns over, just
    // outside the window) would still be drawn over its neighbours.
    GUIContainer& element = *entry.element;
    // Only a visible element gets the mark, so one that its owner has hidden stays hidden when its
    // alpha rises again.
    if (element.alpha() <= 0 && element.visible()) {
        element.setVisible(false);
        entry.faded = true;
    } else if (element.alpha() > 0 && std::exchange(entry.faded, false)) {
        element.setVisible(true);
    }
}

void GUIScrollView::dispose() {
    GUIContainer::dispose();
    // The qualified call passes over this class's own version, which empties `_container` but
    // leaves it attached.
    GUIContainer::removeAllChildren(true);
    for (Signal<>* signal : {&completeSignal, &_itemAdded, &_itemRemoved, &_updated, &_positionUpdated})
        signal->removeAll();
}

} // namespace zanderly::gui
