#pragma once

#include "economy/draws/RandomDrawItem.h"

#include <optional>

namespace zanderly::economy {

/// Draws one item from a tree of {chance, item, children, normalized_children}. The server repeats the draw from the
/// same seed, so the number and order of the random numbers taken must not change.
class RandomDraw final : public virtual Object {
public:
    /// A chance that is a text names a value on the stack.
    RandomDraw(const Value& root, const script::Stack& stack);

    /// Removes the locked items, and the branches that leaves empty.
    RandomDraw& filter();
    /// The deepest item on the path that succeeded, or none.
    Ref<RandomDrawItem> draw() const;
    /// A record of each item's id and its weight.
    Value getItems() const;

private:
    struct Node {
        Node(const Value& data, const script::Stack& stack);

        /// Answers whether anything is left.
        bool filter();
        Ref<RandomDrawItem> test(double number, double threshold) const;
        Ref<RandomDrawItem> drawIndependent() const;
        Ref<RandomDrawItem> drawNormalized() const;
        void addWeights(const Value& weights, double parentChance) const;

        double chance;
        Ref<RandomDrawItem> item;
        bool normalized;
        std::vector<Node> children;
    };

    std::optional<Node> _root;
};

} // namespace zanderly::economy
