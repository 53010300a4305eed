/*
 * Maintains a tree of nodes in which a write only marks the node and lists it with its ancestors,
 * leaving the absolute values stale. An update from the root then follows the listed branches,
 * derives each changed node from its parent, goes through everything below a changed node, and
 * sorts children where that is enabled. Hit tests read the derived values and so see the scene as
 * last updated. Members that come or go and sorts that move children raise the version counters by
 * which a recorded walk is known to be outdated.
 */
#include "vexlin/scene/Node.h"

#include "vexlin/scene/Hitmask.h"
#include "vexlin/scene/Renderable.h"

#include <algorithm>
#include <stdexcept>
#include <tuple>

namespace zanderly::vexlin {
namespace {

constexpr std::int64_t kWeightOfRow = 10000;
/// How many places the average child may move before an insertion sort stops being the quicker one.
constexpr std::size_t kMovesPerChild = 8;
/// How far ahead of the sibling being brought up to date the next is fetched; each takes only a few steps.
constexpr std::size_t kPrefetchedSiblings = 4;

} // namespace

void Node::setSortingEnabled(bool enabled) {
    if (enabled != _isSortingEnabled)
        write(_isSortingEnabled, enabled);
}

void Node::copyTransformationFrom(const Node& other) {
    _x = other._x;
    _y = other._y;
    _scaleX = other._scaleX;
    _scaleY = other._scaleY;
    _transposition = other._transposition;
}

void Node::addChild(Node& child) {
    if (!child.isChildOf(*this))
        addChildAt(child, numChildren());
}

void Node::addChildAt(Node& child, int index) {
    // Taking the child out first means the index counts only the others: moving the first of three
    // children to index 2 makes it the last.
    removeChild(child);
    if (child._parent)
        throw std::logic_error("Node is already has a parent.");
    _children.emplace(_children.begin() + std::clamp(index, 0, numChildren()), child);
    child._parent = this;
    // A parent that went without taking it out of its list leaves the mark behind.
    child._isListedAsChanged = false;
    // A change made while the child had no parent could not be listed anywhere, so it is listed
    // now; otherwise the next update might pass the child by.
    if (child._hasTransformationChanged || !child._changedChildren.empty())
        child.reportChange();
    membersChanged();
    if (_children.size() > 1)
        transformationChanged();
}

void Node::removeChild(Node& child) {
    if (!child.isChildOf(*this))
        return;
    child._parent.reset();
    // Both steps come before the erase, as the list may hold the last reference to the child, and
    // a pointer left in the changed list would dangle.
    unlist(child);
    _children.erase(std::ranges::find(_children, &child, &Ref<Node>::get));
    membersChanged();
}

void Node::removeChildren() {
    for (const Ref<Node>& child : _children) {
        child->_parent.reset();
        // Clearing the marks here and the whole list below spares a search for each child.
        child->_isListedAsChanged = false;
    }
    _children.clear();
    _changedChildren.clear();
    membersChanged();
}

void Node::detachFromParent() {
    if (_parent)
        _parent->removeChild(*this);
}

Ref<Node> Node::getChild(int index) const {
    return index >= 0 && index < numChildren() ? _children[index] : nullptr;
}

void Node::addRenderableAt(Renderable& renderable, int index) {
    if (renderable._node)
        throw std::logic_error("Renderable already attached to node.");
    // Index 3 on a node without renderables makes four slots, the first three empty. A negative
    // index skips this and makes `at` throw, before anything has changed.
    if (index >= numRenderables())
        _renderables.resize(index + 1);
    Ref<Renderable>& slot = _renderables.at(index);
    if (slot)
        slot->_node.reset();
    slot = renderable;
    renderable._node = this;
    membersChanged();
}

void Node::removeRenderable(Renderable& renderable) {
    const auto slot = std::ranges::find(_renderables, &renderable, &Ref<Renderable>::get);
    if (slot == _renderables.end())
        return;
    renderable._node.reset();
    // Later renderables move down one slot, so indices kept from before no longer fit.
    _renderables.erase(slot);
    membersChanged();
}

void Node::removeRenderables() {
    for (const Ref<Renderable>& renderable : _renderables) {
        if (renderable)
            renderable->_node.reset();
    }
    _renderables.clear();
    membersChanged();
}

Ref<Renderable> Node::getRenderable(int index) const {
    return index >= 0 && index < numRenderables() ? _renderables[index] : nullptr;
}

Ref<Node> Node::getHitNode(double stageX, double stageY) {
    return findHit(stageX, stageY);
}

// Goes through the children from last to first and only then looks at the node's own renderables,
// the reverse of the drawing order, so that the topmost hit wins. A node with touch disabled shuts
// out everything below it as well.
Node* Node::findHit(double stageX, double stageY) {
    if (!_touchEnabled)
        return nullptr;
    for (auto child = _children.rbegin(); child != _children.rend(); ++child) {
        if (Node* hit = (*child)->findHit(stageX, stageY))
            return hit;
    }
    const bool isHit = std::ranges::any_of(_renderables, [&](const Ref<Renderable>& renderable) {
        const Hitmask* mask = renderable ? renderable->getHitmask() : nullptr;
        return mask && mask->hitTest(stageX, stageY, _derivedX, _derivedY, _derivedScaleX, _derivedScaleY);
    });
    return isHit ? this : nullptr;
}

// Lists the node with its parent, and so on up to the first that is listed already, which its own are.
void Node::reportChange() {
    for (Node* node = this; !node->_isListedAsChanged;) {
        Node* parent = node->_parent.get();
        if (!parent)
            return;
        node->_isListedAsChanged = true;
        parent->_changedChildren.push_back(node);
        node = parent;
    }
}

void Node::unlist(Node& child) {
    // The mark tells whether the list has to be searched at all.
    if (std::exchange(child._isListedAsChanged, false))
        std::erase(_changedChildren, &child);
}

// A node that is not listed has changed neither itself nor anything below it, so that only the listed ones are
// reached unless the node itself changed.
void Node::update(const Node* parent, bool parentChanged) {
    const bool isDirty = std::exchange(_hasTransformationChanged, false) || parentChanged;
    if (isDirty && parent)
        deriveFrom(*parent);
    else if (isDirty)
        deriveAsRoot();

    bool someChildChanged = false;
    if (isDirty) {
        // Every child is visited in this branch, listed or not, so the marks are dropped in one
        // go; one left standing would keep a later change from being reported.
        for (Node* listed : _changedChildren)
            listed->_isListedAsChanged = false;
        for (std::size_t i = 0; i < _children.size(); ++i) {
            if (i + kPrefetchedSiblings < _children.size())
                _children[i + kPrefetchedSiblings]->prefetch();
            updateChild(*_children[i], true, someChildChanged);
        }
    } else {
        for (std::size_t i = 0; i < _changedChildren.size(); ++i) {
            if (i + kPrefetchedSiblings < _changedChildren.size())
                _changedChildren[i + kPrefetchedSiblings]->prefetch();
            Node& listed = *_changedChildren[i];
            listed._isListedAsChanged = false;
            updateChild(listed, false, someChildChanged);
        }
    }
    _changedChildren.clear();
    // Has to follow the updates of the children, which work out the weights that the sort
    // compares.
    if (_isSortingEnabled && someChildChanged)
        sortChildren();
}

void Node::updateChild(Node& child, bool parentChanged, bool& someChildChanged) {
    // Read before the update, which clears the flag.
    someChildChanged |= child._hasTransformationChanged;
    child.update(this, parentChanged);
}

void Node::deriveFrom(const Node& parent) {
    // Each coordinate is scaled on its own axis before a transposed parent exchanges them. With
    // the parent at (100, 50), scaled by 2 and 3 and transposed, a child at (10, 4) gives 20 and
    // 12 and lands at (112, 70).
    const double alongX = _x * parent._derivedScaleX;
    const double alongY = _y * parent._derivedScaleY;
    _derivedX = toInt32(parent._derivedX + (parent._derivedTransposition ? alongY : alongX));
    _derivedY = toInt32(parent._derivedY + (parent._derivedTransposition ? alongX : alongY));
    _derivedScaleX = parent._derivedScaleX * _scaleX;
    _derivedScaleY = parent._derivedScaleY * _scaleY;
    _derivedAlpha = parent._derivedAlpha * _alpha;
    // Two transpositions cancel out.
    _derivedTransposition = parent._derivedTransposition != _transposition;
    // Orders by row first as long as the x of siblings differ by less than 10000: (9999, 1) weighs
    // 19999 and comes before (3, 2) with 20003.
    _sortingWeight = _y * kWeightOfRow + _x;
}

void Node::deriveAsRoot() {
    _derivedX = _x;
    _derivedY = _y;
    _derivedScaleX = _scaleX;
    _derivedScaleY = _scaleY;
    _derivedAlpha = _alpha;
    _derivedTransposition = _transposition;
}

// Stable, and without the buffer that std::stable_sort would allocate.
void Node::sortChildren() {
    if (sortFewChildren())
        return;
    drawingChanged();
    // Ranks are taken from the order that the abandoned insertion sort left. That is sound for
    // ties, since it never moves a child past one of equal weight.
    std::uint32_t rank = 0;
    for (const Ref<Node>& child : _children)
        child->_sortingRank = rank++;
    std::ranges::sort(_children, [](const Ref<Node>& a, const Ref<Node>& b) {
        return std::tie(a->_sortingWeight, a->_sortingRank) < std::tie(b->_sortingWeight, b->_sortingRank);
    });
}

// The usual case of a few walkers among standing things. Gives up, answering false, when too much is out of place.
bool Node::sortFewChildren() {
    // The allowance is shared by the whole list: 100 children may make 800 moves between them,
    // however unevenly.
    std::size_t movesLeft = kMovesPerChild * _children.size();
    for (std::size_t next = 1; next < _children.size(); ++next) {
        const std::int64_t weight = _children[next]->_sortingWeight;
        for (std::size_t place = next; place > 0 && _children[place - 1]->_sortingWeight > weight; --place) {
            if (movesLeft-- == 0)
                return false;
            std::swap(_children[place - 1], _children[place]);
            // Raised only when something moves, so that children already in order leave recorded
            // walks valid.
            drawingChanged();
        }
    }
    return true;
}

} // namespace zanderly::vexlin
