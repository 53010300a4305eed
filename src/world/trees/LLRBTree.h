/*
 * Stores values by integer key in nodes that own their children, and restores balance by rotating
 * and recolouring on the way back up from a change. Insertion and removal recurse through
 * references to the owning links, so a rotation swaps a subtree's top in place, and the public
 * methods blacken the root at the end. Filters and unions build new trees by visiting a source
 * from its root, so the shape of the sources shapes the result.
 */
#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace zanderly::world {

/// An ordered map from whole numbers to values, kept as a left-leaning red-black tree. It is not a `std::map` because
/// its height decides the order of a union, and with that which object a script or hint picks. Copying keeps the shape.
template <class T>
class LLRBTree {
public:
    LLRBTree() = default;
    LLRBTree(const LLRBTree& other) : _root(copyOf(other._root)) {}
    LLRBTree(LLRBTree&&) noexcept = default;
    // Taking the argument by value serves copies and moves alike, and a copy is complete before
    // the old nodes go.
    LLRBTree& operator=(LLRBTree other) noexcept {
        _root = std::move(other._root);
        return *this;
    }

    bool empty() const { return !_root; }
    std::uint32_t getHeight() const { return heightOf(_root); }

    /// The key's value, or null. It stays valid until a key is removed.
    const T* find(std::int32_t key) const {
        const Node* node = _root.get();
        while (node && node->key != key)
            node = (key < node->key ? node->left : node->right).get();
        return node ? &node->value : nullptr;
    }
    // Casting away const is sound here because this overload runs only on a tree that is itself
    // not const.
    T* find(std::int32_t key) { return const_cast<T*>(std::as_const(*this).find(key)); }

    /// The value under the key, made if it is new.
    T& obtain(std::int32_t key) {
        // Rotations relink nodes without moving their contents, so the reference still points at
        // the right value after rebalancing.
        T& value = insert(_root, key);
        _root->red = false;
        return value;
    }
    void put(std::int32_t key, T value) { obtain(key) = std::move(value); }

    /// An absent key changes nothing.
    void remove(std::int32_t key) {
        // `removeBelow` follows links without checking for a missing key, so the key must be known
        // to exist first.
        if (find(key))
            removeBelow(_root, key);
        blackenRoot();
    }
    void deleteMinimum() {
        if (_root)
            takeMinimum(_root);
        blackenRoot();
    }
    void deleteMaximum() {
        if (_root)
            removeMaximum(_root);
        blackenRoot();
    }

    // Both are 0 for an empty tree.
    std::int32_t getMinimum() const { return outermostKey(&Node::left); }
    std::int32_t getMaximum() const { return outermostKey(&Node::right); }

    /// The key of a value that passes the test. A right hint leads straight to it; any other still finds it.
    template <class Test>
    std::optional<std::int32_t> findKey(Test test, std::int32_t hint = 0) const {
        return searchKey(_root, test, hint);
    }
    std::optional<std::int32_t> getKey(const T& value, std::int32_t hint = 0) const {
        return findKey([&value](const T& held) { return held == value; }, hint);
    }

    /// Calls `visit(key, value)` in ascending order of keys.
    template <class Visit>
    void forEach(Visit visit) const {
        walk(_root, visit, false);
    }
    /// Calls `visit(key, value)` for each node before its subtrees: the order in which derived trees are filled.
    template <class Visit>
    void forEachFromRoot(Visit visit) const {
        walk(_root, visit, true);
    }

    std::vector<std::int32_t> getKeys() const {
        std::vector<std::int32_t> keys;
        forEach([&keys](std::int32_t key, const T&) { keys.push_back(key); });
        return keys;
    }
    std::vector<T> getValues() const {
        std::vector<T> values;
        forEach([&values](std::int32_t, const T& value) { values.push_back(value); });
        return values;
    }

    template <class Test>
    LLRBTree filter(Test accepts) const {
        LLRBTree result;
        forEachFromRoot([&](std::int32_t key, const T& value) {
            if (accepts(key, value))
                result.put(key, value);
        });
        return result;
    }

    /// The keys of both trees, with this tree's values.
    LLRBTree intersection(const LLRBTree& other) const {
        return filter([&other](std::int32_t key, const T&) { return other.find(key) != nullptr; });
    }

    /// A copy of the taller tree (the other one on a tie), with `merge(held, value)` called for each entry of the rest.
    template <class Merge>
    LLRBTree unionWith(const LLRBTree& other, Merge merge) const {
        // Heights 3 and 2 copy this tree; 3 and 3 copy the other and merge this one into it.
        const bool taller = getHeight() > other.getHeight();
        LLRBTree result = taller ? *this : other;
        (taller ? other : *this).forEachFromRoot([&](std::int32_t key, const T& value) {
            // A key new to the copy starts with a default value, so `merge` must cope with one.
            merge(result.obtain(key), value);
        });
        return result;
    }
    LLRBTree unionWith(const LLRBTree& other) const {
        // Merged entries overwrite, so under a shared key the shorter tree's value wins, or this
        // tree's on a tie.
        return unionWith(other, [](T& held, const T& value) { held = value; });
    }

private:
    struct Node;
    using Link = std::unique_ptr<Node>;

    // The colour belongs to the link from the parent. No red node may have a red child, reds lean
    // left, and each path down passes equally many black nodes; only a change in progress bends
    // these rules. The height counts red and black nodes alike, 1 for a leaf.
    struct Node {
        std::int32_t key;
        T value{};
        // A new node is red because that leaves the number of black nodes on its path unchanged.
        bool red = true;
        std::uint32_t height = 1;
        Link left{};
        Link right{};
    };

    static bool isRed(const Link& node) { return node && node->red; }
    // Tells a black node with no red left child. Removal must not step down into one, since taking
    // a black node away would shorten its path; the callers lend it a red first. A null link is
    // not thin.
    static bool isThin(const Link& node) { return node && !node->red && !isRed(node->left); }
    static std::uint32_t heightOf(const Link& node) { return node ? node->height : 0; }
    static void recompute(Node& node) { node.height = 1 + std::max(heightOf(node.left), heightOf(node.right)); }

    static Link copyOf(const Link& node) {
        if (!node)
            return nullptr;
        return std::make_unique<Node>(
            Node{node->key, node->value, node->red, node->height, copyOf(node->left), copyOf(node->right)});
    }

    /// The child on the `rising` side takes the node's place.
    static void rotate(Link& node, Link Node::*rising, Link Node::*sinking) {
        // The rising child must exist. Its inner subtree changes hands, which keeps the keys in
        // order.
        Link child = std::move(*node.*rising);
        *node.*rising = std::move(*child.*sinking);
        // The sunken node ends up below the child, so its height has to be settled before the
        // child's.
        recompute(*node);
        // The child inherits the node's colour and the node turns red, so the black count stays
        // the same on both sides.
        child->red = std::exchange(node->red, true);
        *child.*sinking = std::move(node);
        recompute(*child);
        node = std::move(child);
    }
    static void rotateLeft(Link& node) { rotate(node, &Node::right, &Node::left); }
    static void rotateRight(Link& node) { rotate(node, &Node::left, &Node::right); }

    // Moves red between a node and its children: up after an insertion has made both children red,
    // down when a removal needs to lend it.
    static void flipColors(Node& node) {
        for (Node* each : {&node, node.left.get(), node.right.get()})
            if (each)
                each->red = !each->red;
    }

    // Restores the rules at one node once its subtrees are in order. Adding 1, 2 and 3 brings a
    // red 3 to the right of 2: the left rotation lifts 3, the right rotation lifts 2 again, and
    // the flip leaves 1 and 3 black under a red 2, which the root step then blackens.
    static void fixUp(Link& node) {
        if (isRed(node->right))
            rotateLeft(node);
        // Must follow the left rotation, which can itself create two reds in a row.
        if (isRed(node->left) && isRed(node->left->left)) {
            rotateRight(node);
            flipColors(*node);
        }
        // Needed even without a rotation, because a subtree's height may have changed below.
        recompute(*node);
    }

    // Lends red to a thin left child before the descent. If the right sibling has a red to spare,
    // one key moves across: with 2 above 1 and 4, and a red 3 under 4, 3 comes to the top and 1
    // ends up red beneath 2.
    static void moveRedLeft(Link& node) {
        flipColors(*node);
        if (node->right && isRed(node->right->left)) {
            rotateRight(node->right);
            rotateLeft(node);
            flipColors(*node);
        }
    }

    // The mirror case takes a single rotation, since a spare red on the left already leans
    // outward.
    static void moveRedRight(Link& node) {
        flipColors(*node);
        if (node->left && isRed(node->left->left)) {
            rotateRight(node);
            flipColors(*node);
        }
    }

    static T& insert(Link& node, std::int32_t key) {
        if (!node) {
            node = std::make_unique<Node>(Node{key});
            return node->value;
        }
        // The reference is taken before `fixUp`, which may put a different node into this link.
        T& value = key == node->key ? node->value : insert(key < node->key ? node->left : node->right, key);
        fixUp(node);
        return value;
    }

    // Unhooks the leftmost node and hands its ownership to the caller, rebalancing on the way up.
    // The link must not be null.
    static Link takeMinimum(Link& node) {
        if (!node->left) {
            Link minimum = std::move(node);
            node = std::move(minimum->right);
            return minimum;
        }
        if (isThin(node->left))
            moveRedLeft(node);
        Link minimum = takeMinimum(node->left);
        fixUp(node);
        return minimum;
    }

    static void removeMaximum(Link& node) {
        if (!node->right) {
            // The maximum may still have a red left child. It steps up and turns black, so its
            // path loses no black node.
            node = std::move(node->left);
            if (node)
                node->red = false;
            return;
        }
        if (isRed(node->left))
            rotateRight(node);
        if (isThin(node->right))
            moveRedRight(node);
        removeMaximum(node->right);
        fixUp(node);
    }

    static void removeBelow(Link& node, std::int32_t key) {
        if (key < node->key) {
            if (isThin(node->left))
                moveRedLeft(node);
            // Whichever node the step above put on top, the key is still to its left.
            removeBelow(node->left, key);
            return fixUp(node);
        }
        // Turns a left red to the right, so that the descent on that side has a red to work with.
        if (isRed(node->left))
            rotateRight(node);
        if (key == node->key && !node->right) {
            node = std::move(node->left);
            return;
        }
        if (isThin(node->right))
            moveRedRight(node);
        // Compares again because the rotations may have put another node on top.
        if (key == node->key) {
            // The node stays and takes over its successor's entry, so pointers to values do not
            // outlast a removal. Removing 2 from 1, 2 and 3 leaves 3 at the root with a red 1 on
            // its left.
            const Link successor = takeMinimum(node->right);
            node->key = successor->key;
            node->value = std::move(successor->value);
        } else {
            removeBelow(node->right, key);
        }
        fixUp(node);
    }

    template <class Test>
    static std::optional<std::int32_t> searchKey(const Link& node, Test& test, std::int32_t hint) {
        if (!node)
            return std::nullopt;
        if (test(node->value))
            return node->key;
        // The hint only orders the search: hint 5 at key 8 tries the left side first, and the
        // other side follows if that fails. If several values pass, it can decide which key is
        // returned.
        const bool leftFirst = hint < node->key;
        const auto found = searchKey(leftFirst ? node->left : node->right, test, hint);
        return found ? found : searchKey(leftFirst ? node->right : node->left, test, hint);
    }

    template <class Visit>
    static void walk(const Link& node, Visit& visit, bool nodeFirst) {
        if (!node)
            return;
        // With 2 above 1 and 3, node first gives 2, 1, 3; otherwise the order is 1, 2, 3.
        if (nodeFirst)
            visit(node->key, std::as_const(node->value));
        walk(node->left, visit, nodeFirst);
        if (!nodeFirst)
            visit(node->key, std::as_const(node->value));
        walk(node->right, visit, nodeFirst);
    }

    std::int32_t outermostKey(Link Node::*side) const {
        // An empty tree also answers 0, so only `empty()` tells it from a tree whose outermost key
        // is 0.
        std::int32_t key = 0;
        for (const Node* node = _root.get(); node; node = (node->*side).get())
            key = node->key;
        return key;
    }

    // Rebalancing can leave the root red. Blackening it adds one to every path alike, so the
    // balance holds.
    void blackenRoot() {
        if (_root)
            _root->red = false;
    }

    Link _root;
};

} // namespace zanderly::world
