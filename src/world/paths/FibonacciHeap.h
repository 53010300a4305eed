#pragma once

#include <cstddef>
#include <optional>
#include <vector>

namespace zanderly::world {

/// A priority queue over the items 0 to n − 1, with room for all of them made once. How it breaks ties decides which
/// of several equal paths a hero takes, so the order in which it links its rings is part of its contract.
class FibonacciHeap {
public:
    using Item = std::size_t;

    explicit FibonacciHeap(std::size_t capacity) : _nodes(capacity) {}

    void insert(Item item, double value);
    /// Removes and answers the item of least value.
    std::optional<Item> popMin();
    /// The new value must not be greater than the present one.
    void decreaseValue(Item item, double value);
    void clean();

    double getValue(Item item) const { return _nodes[item].value; }

private:
    static constexpr Item kNone = ~Item{0};

    struct FibonacciHeapNode {
        double value = 0;
        Item heapParent = kNone;
        /// One child: the way into the ring of children.
        Item head = kNone;
        Item left = kNone;
        Item right = kNone;
        /// The height of the subtree.
        std::size_t depth = 0;
        /// It has lost a child since it last became one.
        bool marked = false;
    };

    void linkRightOf(Item neighbour, Item item);
    void unlink(Item item);
    void moveToRoot(Item item, bool checkValue);
    void consolidate();
    Item join(Item visited, Item earlier);
    void addChild(Item parent, Item child);
    void removeChild(Item parent, Item child);
    void updateDepth(Item item, std::size_t lostDepth);

    std::vector<FibonacciHeapNode> _nodes;
    /// The root of each depth, while consolidating.
    std::vector<Item> _depths;
    Item _min = kNone;
    std::size_t _numOfRoots = 0;
};

} // namespace zanderly::world
