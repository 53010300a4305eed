/*
 * Keeps a forest of trees in which no child has a smaller value than its parent; the roots form
 * one ring, and so do the children of each parent. Inserting or cutting puts an item beside the
 * least root, and the tidying waits for popMin, which joins roots of equal depth. Items index the
 * nodes directly, so an item must be below the capacity and must not be inserted again while it is
 * queued.
 */
#include "world/paths/FibonacciHeap.h"

#include <algorithm>
#include <utility>

namespace zanderly::world {

void FibonacciHeap::insert(Item item, double value) {
    _nodes[item] = {.value = value};
    moveToRoot(item, true);
}

std::optional<FibonacciHeap::Item> FibonacciHeap::popMin() {
    const Item least = _min;
    if (least == kNone)
        return std::nullopt;
    // Each child goes directly to the right of the least root, so children C1, C2, C3 end up as
    // C3, C2, C1. No values are compared, because _min must stay on the least item until that is
    // unlinked.
    for (Item child; (child = _nodes[least].head) != kNone;) {
        removeChild(least, child);
        moveToRoot(child, false);
    }
    unlink(least);
    // The right neighbour is only a provisional minimum until consolidate has compared all roots.
    _min = --_numOfRoots > 0 ? _nodes[least].right : kNone;
    if (_min != kNone)
        consolidate();
    return least;
}

void FibonacciHeap::decreaseValue(Item item, double value) {
    _nodes[item].value = value;
    if (const Item parent = _nodes[item].heapParent; parent != kNone && getValue(parent) > value) {
        // A parent losing its first child is marked and stays; one already marked is cut as well,
        // and the climb goes on.
        for (Item cut = item, above; (above = _nodes[cut].heapParent) != kNone; cut = above) {
            removeChild(above, cut);
            moveToRoot(cut, true);
            _nodes[cut].marked = false;
            updateDepth(above, _nodes[cut].depth);
            if (!std::exchange(_nodes[above].marked, true))
                break;
        }
    }
    if (_nodes[item].heapParent == kNone && value < getValue(_min))
        _min = item;
}

void FibonacciHeap::clean() {
    // The nodes keep their old contents; insert overwrites a node whole before linking it.
    _min = kNone;
    _numOfRoots = 0;
}

/// With no neighbour the item makes a ring of its own.
void FibonacciHeap::linkRightOf(Item neighbour, Item item) {
    FibonacciHeapNode& node = _nodes[item];
    node.left = neighbour == kNone ? item : neighbour;
    node.right = neighbour == kNone ? item : _nodes[neighbour].right;
    _nodes[node.right].left = item;
    _nodes[node.left].right = item;
}

/// The item's own links still lead into the ring afterwards.
void FibonacciHeap::unlink(Item item) {
    const FibonacciHeapNode& node = _nodes[item];
    _nodes[node.left].right = node.right;
    _nodes[node.right].left = node.left;
}

void FibonacciHeap::moveToRoot(Item item, bool checkValue) {
    linkRightOf(_min, item);
    if (_min == kNone || (checkValue && getValue(item) < getValue(_min)))
        _min = item;
    ++_numOfRoots;
}

void FibonacciHeap::consolidate() {
    Item cursor = _nodes[_min].right;
    for (std::size_t count = _numOfRoots; count > 0; --count) {
        // The cursor moves on before join takes a child out of the ring. Only visited roots are
        // joined, so the next one is still a root.
        Item root = std::exchange(cursor, _nodes[cursor].right);
        if (getValue(root) < getValue(_min))
            _min = root;
        // Works like carrying in addition. Of four roots of depth 0, the second joins the first to
        // give depth 1, and the fourth joins the third, then that pair, to give depth 2.
        while (_nodes[root].depth < _depths.size() && _depths[_nodes[root].depth] != kNone)
            root = join(root, std::exchange(_depths[_nodes[root].depth], kNone));
        if (_nodes[root].depth >= _depths.size())
            _depths.resize(_nodes[root].depth + 1, kNone);
        _depths[_nodes[root].depth] = root;
    }
    _depths.clear();
}

/// Hangs one of two roots under the other and answers the parent. On a tie the minimum stays a root.
FibonacciHeap::Item FibonacciHeap::join(Item visited, Item earlier) {
    const bool earlierWins =
        getValue(earlier) < getValue(visited) || (earlier == _min && getValue(earlier) == getValue(visited));
    const Item parent = earlierWins ? earlier : visited;
    const Item child = earlierWins ? visited : earlier;
    unlink(child);
    addChild(parent, child);
    --_numOfRoots;
    return parent;
}

void FibonacciHeap::addChild(Item parent, Item child) {
    FibonacciHeapNode& node = _nodes[parent];
    linkRightOf(node.head, child);
    if (node.head == kNone)
        node.head = child;
    _nodes[child].heapParent = parent;
    // Joined trees are equally deep, so the new child alone settles the height: two of depth 2
    // give 3.
    node.depth = _nodes[child].depth + 1;
}

void FibonacciHeap::removeChild(Item parent, Item child) {
    unlink(child);
    _nodes[child].heapParent = kNone;
    if (_nodes[parent].head == child)
        _nodes[parent].head = _nodes[child].right == child ? kNone : _nodes[child].right;
}

void FibonacciHeap::updateDepth(Item item, std::size_t lostDepth) {
    FibonacciHeapNode& node = _nodes[item];
    // Only the loss of a deepest child can lower the height. A node of depth 3 that loses a child
    // of depth 1 stays at 3.
    if (lostDepth + 1 != node.depth)
        return;
    const std::size_t former = std::exchange(node.depth, 0);
    if (Item child = node.head; child != kNone) {
        do
            node.depth = std::max(node.depth, _nodes[child].depth + 1);
        while ((child = _nodes[child].right) != node.head);
    }
    if (node.heapParent != kNone)
        updateDepth(node.heapParent, former);
}

} // namespace zanderly::world
