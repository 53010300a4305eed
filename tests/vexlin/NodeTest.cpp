/*
 * Exercises the scene tree without a device: positions, scales and alpha passed down to children,
 * child order, renderable slots and hit testing. Tests write to nodes, call updateTransformation
 * on the root and then read the derived values, which stay as they were until that call. Several
 * tests pin down when an update skips a node, since the skipping saves work but must not lose a
 * change.
 */
#include "vexlin/scene/Node.h"

#include "vexlin/materials/Materials.h"
#include "vexlin/scene/Image.h"

namespace zanderly::vexlin {
namespace {

using testing::ElementsAre;

// The caller's reference keeps the node alive after it leaves its parent, which the detaching
// tests need.
Ref<Node> addNode(Node& parent, double x = 0, double y = 0) {
    auto node = make<Node>();
    node->setPosition(x, y);
    parent.addChild(*node);
    return node;
}

Ref<Image> square(double size = 10) {
    auto image = make<Image>(*make<MaterialBasic>());
    image->setShapeRect(0, 0, size, size);
    return image;
}

std::vector<Ref<Node>> childrenOf(const Node& node) {
    return {node.children().begin(), node.children().end()};
}

struct NodeTest : testing::Test {
    Ref<Node> root = make<Node>();
};

TEST_F(NodeTest, DerivesWholePixelsThroughScaleAndTransposition) {
    const auto parent = addNode(*root, 100.9, -10.9);
    parent->setScaleX(2);
    parent->setScaleY(3);
    parent->setAlpha(0.5);
    parent->setTransposition(true);
    const auto child = addNode(*parent, 10, 20);
    child->setScaleX(0.35);
    child->setAlpha(0.5);
    child->setTransposition(true);
    const auto grandchild = addNode(*child, 21, 1);
    // Before the first update the derived scale is NaN, so an early read cannot pass for a real
    // value.
    EXPECT_TRUE(std::isnan(child->derivedScaleX()));

    root->updateTransformation();
    // The parent's position is cut towards zero to (100, -10). Its transposition then swaps the
    // child's axes: x = 100 + 20 * 3 = 160 and y = -10 + 10 * 2 = 10.
    EXPECT_EQ(child->derivedPosition(), (Point{160, 10}));
    EXPECT_EQ(child->derivedScaleY(), 3);
    // Two transpositions cancel out, so the axes are straight again: x = 160 + 21 * 0.7 = 174.7,
    // cut to 174, and y = 10 + 1 * 3 = 13.
    EXPECT_EQ(grandchild->derivedPosition(), (Point{174, 13}));
    EXPECT_EQ(grandchild->derivedAlpha(), 0.25);
}

TEST_F(NodeTest, AnOnlyChildKeepsItsDerivedValuesUntilSomethingIsWritten) {
    const auto left = addNode(*root, 10, 0);
    const auto right = addNode(*root, 500, 0);
    const auto child = addNode(*left, 1, 0);
    root->updateTransformation();

    EXPECT_THROW(right->addChild(*child), std::logic_error);
    child->detachFromParent();
    right->addChild(*child);
    root->updateTransformation();
    // Moving the child writes none of its values, so as an only child it keeps 11 from its old
    // parent. A sibling then makes the update derive it afresh, 500 + 1.
    EXPECT_EQ(child->derivedX(), 11);

    addNode(*right);
    root->updateTransformation();
    EXPECT_EQ(child->derivedX(), 501);
}

// An update passes over what reported no change, so every way a change can come must reach it.
TEST_F(NodeTest, EveryChangeBelowAnUnchangedParentIsDerived) {
    const auto layer = addNode(*root, 100, 0);
    const auto object = addNode(*layer, 10, 0), other = addNode(*layer, 20, 0);
    const auto part = addNode(*object, 1, 0);
    root->updateTransformation();

    part->setX(2);
    root->updateTransformation();
    EXPECT_EQ(part->derivedX(), 112);

    // The change is made under one parent and derived under another: 100 + 20 + 3 = 123.
    part->setX(3);
    part->detachFromParent();
    other->addChild(*part);
    root->updateTransformation();
    EXPECT_EQ(part->derivedX(), 123);

    // Its parent goes while it waits in the parent's list; taken up elsewhere, it is still reached.
    auto holder = make<Node>();
    part->detachFromParent();
    holder->addChild(*part);
    part->setX(4);
    holder = nullptr;
    // Releasing the reference is not enough, as released objects are freed in this call. The old
    // parent has to be really gone before the node is attached again.
    Object::drainReleased();
    object->addChild(*part);
    root->updateTransformation();
    EXPECT_EQ(part->derivedX(), 114);

    // One that leaves a parent after changing, and is freed, is not reached through the parent's list.
    const auto leaving = addNode(*other, 5, 0);
    root->updateTransformation();
    leaving->setX(6);
    other->removeChildren();
    root->updateTransformation();
    // The value is still 100 + 20 + 5 from the update before, so the 6 written later was not
    // derived.
    EXPECT_EQ(leaving->derivedX(), 125);
}

TEST_F(NodeTest, AddingAChildAgainMovesItOnlyWhenAnIndexIsGiven) {
    const auto a = addNode(*root), b = addNode(*root), c = addNode(*root);
    root->addChild(*a);
    EXPECT_THAT(childrenOf(*root), ElementsAre(a, b, c));
    root->addChildAt(*a, 1);
    // The index counts without the moved child: taking out a leaves b, c, and a goes in at 1.
    EXPECT_THAT(childrenOf(*root), ElementsAre(b, a, c));
    root->addChildAt(*c, -4);
    root->addChildAt(*b, 99);
    // An index outside the list is clamped, -4 to the front and 99 to the end.
    EXPECT_THAT(childrenOf(*root), ElementsAre(c, a, b));
}

TEST_F(NodeTest, SortsByRowThenColumnOnceAChildHasChanged) {
    const auto low = addNode(*root, 0, 2), middle = addNode(*root, 500, 1), twin = addNode(*root, 500, 1),
               high = addNode(*root, 900, 0);
    root->updateTransformation();
    root->setSortingEnabled(true);
    root->updateTransformation();
    // Turning sorting on does not reorder children by itself.
    EXPECT_THAT(childrenOf(*root), ElementsAre(low, middle, twin, high));

    // Writing the value it already has still counts as a change, and that sets off the sort. The
    // twins share row and column, so they keep their order.
    low->setX(0);
    root->updateTransformation();
    EXPECT_THAT(childrenOf(*root), ElementsAre(high, middle, twin, low));
}

TEST_F(NodeTest, SortsAFreshlyFilledLayerStably) {
    root->setSortingEnabled(true);
    // Rows repeat every 37 children, which gives many ties, and a sort that is not stable would be
    // caught by the comparison.
    for (int i = 0; i < 500; ++i)
        addNode(*root, 0, (500 - i) % 37);
    auto expected = childrenOf(*root);
    std::ranges::stable_sort(expected, {}, [](const Ref<Node>& node) { return node->y(); });

    root->updateTransformation();
    EXPECT_EQ(childrenOf(*root), expected);
}

TEST_F(NodeTest, RenderableSlotsAreSetAndNotShifted) {
    const auto first = square(), second = square();
    root->addRenderableAt(*first, 3);
    // Placing at slot 3 makes the list four long and leaves slots 0 to 2 empty.
    EXPECT_EQ(root->numRenderables(), 4);
    EXPECT_FALSE(root->getRenderable(0));
    EXPECT_THROW(make<Node>()->addRenderable(*first), std::logic_error);

    root->addRenderableAt(*second, 3);
    // The slot's former renderable loses its node and is not pushed to slot 4.
    EXPECT_FALSE(first->node());
    root->removeRenderables();
    EXPECT_FALSE(second->node());
}

TEST_F(NodeTest, HitsTheTopmostTouchableNodeWhetherVisibleOrNot) {
    // Slot 0 stays empty, so hit testing also has to pass over a missing renderable.
    root->addRenderableAt(*square(100), 1);
    const auto below = addNode(*root, 20, 20), group = addNode(*root, 20, 20), above = addNode(*group);
    below->addRenderable(*square());
    above->addRenderable(*square());
    above->setScale(2);
    above->setVisible(false);
    root->updateTransformation();

    EXPECT_EQ(root->getHitNode(25, 25), above);
    EXPECT_EQ(root->getHitNode(39, 39), above);
    // Scaled by 2, the square covers 20 up to but not including 40, so x = 40 falls through to the
    // root's own square.
    EXPECT_EQ(root->getHitNode(40, 39), root);
    EXPECT_FALSE(root->getHitNode(100, 5));
    group->setTouchEnabled(false);
    // Disabling touch on the group also takes out the node beneath it.
    EXPECT_EQ(root->getHitNode(25, 25), below);
}

} // namespace
} // namespace zanderly::vexlin
