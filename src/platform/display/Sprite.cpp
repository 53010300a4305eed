/*
 * Keeps an ordered list of children over the sprite's own drawing. Measuring, painting and hit
 * testing recurse through that list, and the child's link to its parent changes together with it.
 * News of reaching the stage travels down from the sprite to its descendants.
 */
#include "platform/display/Sprite.h"

#include <algorithm>
#include <stdexcept>

namespace zanderly::platform {

void Sprite::addChildAt(DisplayObject& child, std::size_t index) {
    if (const auto* container = dynamic_cast<const Sprite*>(&child); container && container->contains(*this))
        throw std::logic_error("A sprite cannot contain itself");

    // Asked before the child leaves its old parent; a move within the stage is thus not announced
    // again.
    const bool wasOnStage = child.isOnStage();
    child.removeFromParent();
    // Removal may have shortened the list: re-adding one of three children passes index 3, which
    // is cut to 2.
    _children.emplace(_children.begin() + static_cast<std::ptrdiff_t>(std::min(index, _children.size())), child);
    child._parent = this;
    invalidate();
    if (!wasOnStage && isOnStage())
        child.announceAdded();
}

void Sprite::removeChild(DisplayObject& child) {
    if (child._parent != this)
        return;
    child._parent.reset();
    std::erase(_children, &child);
    invalidate();
}

void Sprite::removeChildren() {
    while (!_children.empty())
        removeChild(*_children.back());
}

bool Sprite::contains(const DisplayObject& object) const {
    return &object == this || (object._parent && contains(*object._parent));
}

Rect Sprite::contentBounds() const {
    Rect bounds = _graphics.bounds();
    // Hidden children count here, whereas the painted area leaves them out.
    for (const Ref<DisplayObject>& child : _children)
        bounds = bounds.united(child->matrix().transformBounds(child->bounds()));
    return bounds;
}

Rect Sprite::paintedContent(const Matrix& toStage) const {
    Rect area = toStage.transformBounds(_graphics.bounds());
    for (const Ref<DisplayObject>& child : _children)
        area = area.united(child->paintedArea(toStage));
    return area;
}

void Sprite::drawContent(Canvas& canvas) const {
    _graphics.draw(canvas);
    for (const Ref<DisplayObject>& child : _children)
        child->draw(canvas);
}

Ref<DisplayObject> Sprite::hitContent(Point local) {
    // Walks against the drawing order, so the topmost child answers first and the sprite's own
    // shapes last.
    for (auto child = _children.rbegin(); child != _children.rend(); ++child) {
        if (Ref<DisplayObject> hit = (*child)->hitTest(local))
            return hit;
    }
    return _graphics.covers(local) ? this : nullptr;
}

void Sprite::announceAdded() {
    // Children that a listener adds are announced as they are added.
    const std::vector<Ref<DisplayObject>> present = _children;
    DisplayObject::announceAdded();
    for (const Ref<DisplayObject>& child : present) {
        // A listener may have taken the child away since the list was copied.
        if (child->isOnStage())
            child->announceAdded();
    }
}

} // namespace zanderly::platform
