/*
 * Builds a tree of nodes from content data, prunes it on request and walks it with random numbers.
 * The chances are resolved in the constructor, so later changes to the stack do not reach the
 * tree. A draw descends through test, which picks one of two ways to choose among the children,
 * and both call test again on the children they try.
 */
#include "economy/draws/RandomDraw.h"

#include "script/language/Stack.h"
#include "shell/ConcurrentRandom.h"

namespace zanderly::economy {

namespace {

double nextNumber() {
    return shell::ConcurrentRandom::nextFloat();
}

double chanceOf(const Value& written, const script::Stack& stack) {
    const Value chance = written.isText() ? stack.peek(written) : written;
    return chance.isNumber() ? chance.toNumber() : 0;
}

} // namespace

RandomDraw::RandomDraw(const Value& root, const script::Stack& stack) : _root(Node(root, stack)) {}

RandomDraw& RandomDraw::filter() {
    if (_root && !_root->filter())
        _root.reset();
    return *this;
}

Ref<RandomDrawItem> RandomDraw::draw() const {
    return _root ? _root->test(nextNumber(), _root->chance) : nullptr;
}

Value RandomDraw::getItems() const {
    Value weights = Value::record();
    if (_root)
        _root->addWeights(weights, 1);
    return weights;
}

RandomDraw::Node::Node(const Value& data, const script::Stack& stack)
    : chance(chanceOf(data["chance"], stack)), item(RandomDrawItem::getInstance(data["item"])),
      normalized(data["normalized_children"].truthy()) {
    for (const Value child : data["children"].items())
        children.emplace_back(child, stack);
}

bool RandomDraw::Node::filter() {
    if (item && !item->isUnlocked())
        item.reset();
    // Siblings keep their chances when one is dropped, so a normalized node then shares the whole
    // range among those that are left.
    for (Node& child : std::exchange(children, {})) {
        if (child.filter())
            children.push_back(std::move(child));
    }
    return item || !children.empty();
}

Ref<RandomDrawItem> RandomDraw::Node::test(double number, double threshold) const {
    // A NaN threshold fails here too, which is what drawNormalized computes when its children's
    // chances are all 0.
    if (!(number < threshold))
        return nullptr;
    if (children.empty())
        return item;
    const Ref<RandomDrawItem> fromChildren = normalized ? drawNormalized() : drawIndependent();
    return fromChildren ? fromChildren : item;
}

// Takes a new number for each child it tries and stops at the first that yields an item, so the
// order of the children matters.
Ref<RandomDrawItem> RandomDraw::Node::drawIndependent() const {
    for (const Node& child : children) {
        if (auto drawn = child.test(nextNumber(), child.chance))
            return drawn;
    }
    return nullptr;
}

Ref<RandomDrawItem> RandomDraw::Node::drawNormalized() const {
    double total = 0;
    for (const Node& child : children)
        total += child.chance;
    // One number serves all the children: chances of 1 and 3 give thresholds of 0.25 and 1, so 0.4
    // misses the first and takes the second. If a child passes but yields nothing, the next is
    // tried with the same number.
    const double number = nextNumber();
    double threshold = 0;
    for (const Node& child : children) {
        threshold += child.chance / total;
        if (auto drawn = child.test(number, threshold))
            return drawn;
    }
    return nullptr;
}

void RandomDraw::Node::addWeights(const Value& weights, double parentChance) const {
    // Chances multiply on the way down: 0.2 under a parent weight of 0.5 gives 0.1. An id found at
    // several nodes gets the sum.
    const double weight = parentChance * chance;
    if (item)
        weights.set(item->getId(), weights[item->getId()].orElse(0).toNumber() + weight);
    for (const Node& child : children)
        child.addWeights(weights, weight);
}

} // namespace zanderly::economy
