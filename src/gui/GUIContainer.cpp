/*
 * Pairs each interface element with a scene node and keeps its own ordered child list in step with
 * the node's children. Adding and removing go through both sides, so drawing follows the nodes
 * while disposal and bounds walk the child list. Position, scale and alpha live in the node;
 * visibility and mouse state are kept here and combined into the node's touch flag.
 */
#include "gui/GUIContainer.h"

#include "gui/GUIUtil.h"
#include "platform/Stage.h"
#include "platform/tween/Tweens.h"

#include <algorithm>
#include <cmath>

namespace zanderly::gui {
namespace {

// The link back from node to element is weak because the element already holds its node strongly;
// two strong links would keep both alive for good.
struct ElementNode final : vexlin::Node {
    Weak<GUIContainer> element;
};

} // namespace

GUIContainer::GUIContainer() : _node(make<ElementNode>()) {}

void GUIContainer::constructed() {
    Object::constructed();
    static_cast<ElementNode&>(*_node).element = this;
}

// Empty for a node of another kind, and also once the element behind the node has gone.
Ref<GUIContainer> GUIContainer::of(const vexlin::Node& node) {
    const auto* own = dynamic_cast<const ElementNode*>(&node);
    return own ? own->element.lock() : nullptr;
}

void GUIContainer::place(GUIContainer& child, Point at, double scale) {
    GUIUtil::addTo(*this, child, at.x, at.y, scale, scale);
}

void GUIContainer::addChild(GUIContainer& child) {
    // Adding a child that is already here changes nothing, not even its place in the drawing
    // order.
    if (child.node().isChildOf(*_node))
        return;
    _node->addChild(child.node());
    _children.emplace_back(child);
}

void GUIContainer::addChildAt(GUIContainer& child, int index) {
    _node->addChildAt(child.node(), index);
    // The old entry goes first, so the clamp counts the list without the child: moving one of
    // three children to index 9 puts it at 2, the end.
    std::erase(_children, &child);
    _children.emplace(_children.begin() + std::clamp(index, 0, numChildren()), child);
}

void GUIContainer::removeChild(GUIContainer& child) {
    if (std::erase(_children, &child) > 0)
        _node->removeChild(child.node());
}

void GUIContainer::removeAllChildren(bool destroy) {
    if (destroy) {
        // A child may remove itself or a sibling as it goes.
        for (const Ref<GUIContainer>& child : std::vector(_children))
            child->dispose();
    }
    _children.clear();
    _node->removeChildren();
}

void GUIContainer::dispose() {
    _disposed = true;
    endSubscriptions();
    platform::tweens().killAllOf(*this);
    removeAllChildren(true);
}

void GUIContainer::setPosition(Point position) {
    setX(position.x);
    setY(position.y);
}

void GUIContainer::setScale(double scale) {
    setScaleX(scale);
    setScaleY(scale);
}

void GUIContainer::setAlpha(double alpha) {
    _node->setAlpha(GUIUtil::clamp(alpha, 0, 1));
}

void GUIContainer::setVisible(bool visible) {
    _visible = visible;
    _node->setVisible(visible);
    // Both flags count, so showing an element again does not make it touchable while its mouse
    // input is off.
    _node->setTouchEnabled(_visible && _mouseEnabled);
}

void GUIContainer::setMouseEnabled(bool enabled) {
    _mouseEnabled = enabled;
    _node->setTouchEnabled(_visible && _mouseEnabled);
}

std::optional<Rect> GUIContainer::getBounds() const {
    // Starting from the origin, a childless element gets an empty rectangle there; with its origin
    // at x 10 and a child spanning 30 to 50, the width is 40.
    Point least = _node->derivedPosition();
    Point most = least;
    for (const Ref<GUIContainer>& child : _children) {
        if (const std::optional<Rect> bounds = child->getBounds()) {
            least = {std::min(least.x, bounds->left()), std::min(least.y, bounds->top())};
            most = {std::max(most.x, bounds->right()), std::max(most.y, bounds->bottom())};
        }
    }
    return Rect::fromEdges(least.x, least.y, most.x, most.y);
}

double GUIContainer::width() const {
    return getBounds().value_or(Rect{}).width;
}

double GUIContainer::height() const {
    return getBounds().value_or(Rect{}).height;
}

Point GUIContainer::getLocalTouchPoint() const {
    const Point pointer = platform::stage().pointer();
    // Before the first drawn frame there is no scale to divide by, so the stage point is returned
    // unconverted.
    if (std::isnan(derivedScaleX()))
        return pointer;
    // With the pointer at 300, the element at 100 and a scale of 0.5, the local x is 400.
    return {(pointer.x - derivedX()) / derivedScaleX(), (pointer.y - derivedY()) / derivedScaleY()};
}

void GUIContainer::removeListenersOf(const Object* owner) {
    for (const Ref<vexlin::Node>& area : touchNodes())
        area->removeListeners(owner);
}

} // namespace zanderly::gui
