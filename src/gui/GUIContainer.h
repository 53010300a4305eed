#pragma once

#include "vexlin/scene/Node.h"

#include <optional>

namespace zanderly::gui {

/// Sent by an element's node when it is placed with `add`, `GUIUtil::addTo` or `GUIUtil::addToAt`.
inline constexpr std::string_view kAdded = "added";

/// The base of every element of the interface: one node of the scene graph, and the elements that are drawn over it.
/// Positions are whole units; a fraction is cut off.
class GUIContainer : public virtual Object {
public:
    /// How tutorial steps and hints find a control. The values are a contract with the content.
    std::string containerId;

    GUIContainer();

    vexlin::Node& node() const { return *_node; }
    /// The element whose node that is, if any.
    static Ref<GUIContainer> of(const vexlin::Node& node);

    /// Places and appends a child, and hands it back: `_icon = add(asset("gui_icon_star"), kIconAt, 0.8)`. A scale of
    /// 1 leaves the child the scale it has.
    template <class Element>
    Ref<Element> add(Ref<Element> child, Point at = {}, double scale = 1) {
        place(*child, at, scale);
        return child;
    }

    /// The same for the result of a chain of builder calls.
    template <std::derived_from<GUIContainer> Element>
    Ref<Element> add(Element& child, Point at = {}, double scale = 1) {
        return add(Ref<Element>(child), at, scale);
    }

    /// Removes and disposes the child, if there is one, and empties the reference.
    template <class Element>
    void discard(Ref<Element>& child) {
        if (const Ref<Element> leaving = std::exchange(child, nullptr)) {
            removeChild(*leaving);
            leaving->dispose();
        }
    }

    // A child must have left its old parent.
    virtual void addChild(GUIContainer& child);
    virtual void addChildAt(GUIContainer& child, int index);
    /// Does not dispose the child.
    virtual void removeChild(GUIContainer& child);
    /// With `destroy` they are disposed first.
    virtual void removeAllChildren(bool destroy = false);

    /// In drawing order.
    const std::vector<Ref<GUIContainer>>& children() const { return _children; }
    int numChildren() const { return static_cast<int>(_children.size()); }
    Ref<GUIContainer> getChildAt(int index) const { return _children.at(index); }

    /// Disposes the whole subtree, and ends this element's subscriptions, timers and tweens. Taking it out of its
    /// parent is left to the owner.
    virtual void dispose();
    bool disposed() const { return _disposed; }

    virtual double x() const { return _node->x(); }
    virtual double y() const { return _node->y(); }
    virtual void setX(double x) { _node->setX(x); }
    virtual void setY(double y) { _node->setY(y); }
    Point position() const { return {x(), y()}; }
    void setPosition(Point position);

    virtual double scaleX() const { return _node->scaleX(); }
    virtual double scaleY() const { return _node->scaleY(); }
    virtual void setScaleX(double scale) { _node->setScaleX(scale); }
    virtual void setScaleY(double scale) { _node->setScaleY(scale); }
    void setScale(double scale);

    virtual double alpha() const { return _node->alpha(); }
    /// Clamped to 0 to 1. Only images that allow alpha fade.
    virtual void setAlpha(double alpha);

    // An element that is invisible or not mouse-enabled takes no touches, nor does anything in it.
    bool visible() const { return _visible; }
    virtual void setVisible(bool visible);
    bool mouseEnabled() const { return _mouseEnabled; }
    virtual void setMouseEnabled(bool enabled);

    // On the stage, as of the last frame drawn; before that the scales are NaN.
    double derivedX() const { return _node->derivedX(); }
    double derivedY() const { return _node->derivedY(); }
    double derivedScaleX() const { return _node->derivedScaleX(); }
    double derivedScaleY() const { return _node->derivedScaleY(); }

    /// In stage pixels, around the children that have bounds and this element's own origin.
    virtual std::optional<Rect> getBounds() const;
    virtual double width() const;
    virtual double height() const;

    /// The pointer in this element's own units.
    Point getLocalTouchPoint() const;

    /// Listens to an event of `vexlin::events` on the element's touch area, as `vexlin::Notifier::addListener` does.
    template <class Owner, class Callback>
    void addListener(std::string_view type, Owner* owner, Callback callback) {
        for (const Ref<vexlin::Node>& area : touchNodes())
            area->addListener(type, owner, callback);
    }

    void removeListener(std::string_view type, const Object* owner, Method auto method) {
        for (const Ref<vexlin::Node>& area : touchNodes())
            area->removeListener(type, owner, method);
    }

    /// Removes all of one owner's listeners, closures included.
    void removeListenersOf(const Object* owner);

    template <class Owner, class Callback>
    void onTap(Owner* owner, Callback callback) {
        addListener(vexlin::events::kTouchTap, owner, std::move(callback));
    }

protected:
    void constructed() override;

    /// Where `addListener` listens: the element's own node, unless only some of its pieces are to react.
    virtual std::vector<Ref<vexlin::Node>> touchNodes() const { return {_node}; }

private:
    void place(GUIContainer& child, Point at, double scale);

    const Ref<vexlin::Node> _node;
    std::vector<Ref<GUIContainer>> _children;
    bool _visible = true;
    bool _mouseEnabled = true;
    bool _disposed = false;
};

} // namespace zanderly::gui
