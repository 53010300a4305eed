#pragma once

#include "base/Geometry.h"
#include "base/Numbers.h"
#include "vexlin/Notifier.h"

#include <span>

namespace zanderly::vexlin {

class Renderable;

/// A place in the scene graph: a small transformation, the renderables drawn there, and the children drawn over them.
/// Positions are whole pixels. The derived (absolute) values change only in the render pass.
class Node : public Notifier {
public:
    // Every write marks the node changed, also one of the value it already has.
    int x() const { return _x; }
    int y() const { return _y; }
    Point position() const { return {static_cast<double>(_x), static_cast<double>(_y)}; }
    void setX(double x) { write(_x, toInt32(x)); }
    void setY(double y) { write(_y, toInt32(y)); }
    void setPosition(double x, double y) {
        _x = toInt32(x);
        setY(y);
    }
    void setPosition(Point position) { setPosition(position.x, position.y); }

    double scaleX() const { return _scaleX; }
    double scaleY() const { return _scaleY; }
    void setScaleX(double scale) { write(_scaleX, scale); }
    void setScaleY(double scale) { write(_scaleY, scale); }
    void setScale(double scale) {
        _scaleX = scale;
        setScaleY(scale);
    }

    double alpha() const { return _alpha; }
    void setAlpha(double alpha) { write(_alpha, alpha); }

    /// Whether the children are placed with x and y exchanged.
    bool transposition() const { return _transposition; }
    void setTransposition(bool transposed) { write(_transposition, transposed); }

    /// An invisible node is not drawn, nor is anything below it; it can still be hit.
    bool isVisible() const { return _isVisible; }
    void setVisible(bool visible) {
        if (visible != _isVisible)
            drawingChanged();
        write(_isVisible, visible);
    }

    /// Whether the children are kept in order of their y, then their x.
    bool isSortingEnabled() const { return _isSortingEnabled; }
    void setSortingEnabled(bool enabled);

    bool touchEnabled() const { return _touchEnabled; }
    void setTouchEnabled(bool enabled) { _touchEnabled = enabled; }

    /// Takes over position, scale and transposition without marking the node changed.
    void copyTransformationFrom(const Node& other);
    void transformationChanged() {
        _hasTransformationChanged = true;
        if (!_isListedAsChanged)
            reportChange();
        dispatch(events::kTransformationChanged);
    }

    // The derived scales and alpha are NaN until a render pass has reached the node.
    int derivedX() const { return _derivedX; }
    int derivedY() const { return _derivedY; }
    Point derivedPosition() const { return {static_cast<double>(_derivedX), static_cast<double>(_derivedY)}; }
    double derivedScaleX() const { return _derivedScaleX; }
    double derivedScaleY() const { return _derivedScaleY; }
    double derivedAlpha() const { return _derivedAlpha; }
    bool derivedTransposition() const { return _derivedTransposition; }

    Ref<Node> parent() const { return _parent.lock(); }
    bool isChildOf(const Node& node) const { return _parent == &node; }

    /// Throws if the child has another parent; does nothing if it is here already.
    void addChild(Node& child);
    /// As `addChild`, but a child that is here already moves. The index is clamped.
    void addChildAt(Node& child, int index);
    void removeChild(Node& child);
    void removeChildren();
    void detachFromParent();
    int numChildren() const { return static_cast<int>(_children.size()); }
    Ref<Node> getChild(int index) const;
    /// In drawing order; valid until the children change.
    std::span<const Ref<Node>> children() const { return _children; }
    /// Changes whenever a child or a renderable comes or goes, so that a walk over a copy of either can tell that
    /// none has left without asking each of them.
    std::uint32_t membersVersion() const { return _membersVersion; }
    /// Changes whenever anything that decides what a render pass meets, and in what order, changes in any node: a
    /// child or a renderable that comes or goes, children that a sort puts in another order, a node shown or hidden.
    /// While it stays, a walk recorded earlier meets the same things again.
    static std::uint64_t drawingVersion() { return s_drawingVersion; }

    /// Throws if the renderable is attached to a node.
    void addRenderable(Renderable& renderable) { addRenderableAt(renderable, numRenderables()); }
    /// Sets a slot without shifting the others; slots before it may stay empty.
    void addRenderableAt(Renderable& renderable, int index);
    void removeRenderable(Renderable& renderable);
    void removeRenderables();
    /// The number of slots, empty ones included.
    int numRenderables() const { return static_cast<int>(_renderables.size()); }
    Ref<Renderable> getRenderable(int index) const;
    /// The slots in drawing order; valid until they change.
    std::span<const Ref<Renderable>> renderables() const { return _renderables; }

    /// The topmost node at a stage position, this one or one below it, by the derived values of the last render pass.
    Ref<Node> getHitNode(double stageX, double stageY);

    /// Asks the processor to fetch what a walk over the scene reads first of this node, so that a walk over many
    /// siblings, which lie apart in memory, need not wait for each in turn.
    void prefetch() const {
        __builtin_prefetch(&_hasTransformationChanged);
        __builtin_prefetch(&_children);
    }

    /// The same for what drawing reads of it.
    void prefetchDerived() const { __builtin_prefetch(&_derivedX); }

    /// Brings the derived values of this node and all below it up to date. The render pass calls it on the root.
    void updateTransformation() { update(_parent.get(), false); }

private:
    template <class T>
    void write(T& field, T value) {
        field = value;
        transformationChanged();
    }

    void membersChanged() {
        ++_membersVersion;
        drawingChanged();
    }
    static void drawingChanged() { ++s_drawingVersion; }

    void reportChange();
    void unlist(Node& child);
    void update(const Node* parent, bool parentChanged);
    void updateChild(Node& child, bool parentChanged, bool& someChildChanged);
    void deriveFrom(const Node& parent);
    void deriveAsRoot();
    void sortChildren();
    bool sortFewChildren();
    Node* findHit(double stageX, double stageY);

    std::int32_t _x = 0;
    std::int32_t _y = 0;
    double _scaleX = 1;
    double _scaleY = 1;
    double _alpha = 1;

    std::int32_t _derivedX = 0;
    std::int32_t _derivedY = 0;
    double _derivedScaleX = kNaN;
    double _derivedScaleY = kNaN;
    double _derivedAlpha = kNaN;

    bool _transposition = false;
    bool _derivedTransposition = false;
    bool _hasTransformationChanged = true;
    bool _isVisible = true;
    bool _touchEnabled = true;
    bool _isSortingEnabled = false;
    /// Whether it is in its parent's `_changedChildren`.
    bool _isListedAsChanged = false;

    /// The place among its siblings before a sort, which breaks ties.
    std::uint32_t _sortingRank = 0;
    std::uint32_t _membersVersion = 0;
    std::int64_t _sortingWeight = 0;

    Weak<Node> _parent;
    // One for all scenes: a change in one that is not drawn costs the render pass one more recording.
    inline static std::uint64_t s_drawingVersion = 0;
    std::vector<Ref<Renderable>> _renderables;
    std::vector<Ref<Node>> _children;
    /// The children that changed, or have a change below them, since the last update: all that an update of a node
    /// that did not change itself need reach. They are children, since one that leaves is taken out.
    std::vector<Node*> _changedChildren;
};

} // namespace zanderly::vexlin
