#pragma once

#include "base/Signal.h"
#include "platform/image/Glow.h"

#include <optional>

namespace zanderly::platform {

class Canvas;
struct PointerEvent;
class Sprite;

/// Something on the display list, which lies over the GPU's scene. Changes show when the frame ends.
class DisplayObject : public virtual Object {
public:
    /// When it, or an ancestor, is put on the stage.
    Signal<> addedToStage;
    /// Each touch or mouse event on it or a descendant, before the stage's listeners hear it.
    Signal<const PointerEvent&> touched;

    double x() const { return _position.x; }
    double y() const { return _position.y; }
    Point position() const { return _position; }
    void setX(double x) { change(_position.x, x); }
    void setY(double y) { change(_position.y, y); }
    void setPosition(Point position) { change(_position, position); }

    double scaleX() const { return _scaleX; }
    double scaleY() const { return _scaleY; }
    void setScaleX(double scale) { change(_scaleX, scale); }
    void setScaleY(double scale) { change(_scaleY, scale); }
    void setScale(double scale);

    /// Degrees, clockwise.
    double rotation() const { return _rotation; }
    void setRotation(double degrees) { change(_rotation, degrees); }
    double alpha() const { return _alpha; }
    void setAlpha(double alpha) { change(_alpha, alpha); }
    bool isVisible() const { return _isVisible; }
    void setVisible(bool visible) { change(_isVisible, visible); }

    const std::optional<Glow>& glow() const { return _glow; }
    void setGlow(const std::optional<Glow>& glow) { change(_glow, glow); }
    /// Shows only this window of the content, with its corner at the object's position.
    const std::optional<Rect>& scrollRect() const { return _scrollRect; }
    void setScrollRect(const std::optional<Rect>& window) { change(_scrollRect, window); }

    /// Off, the pointer passes through it and its descendants.
    void setPointerEnabled(bool enabled) { _isPointerEnabled = enabled; }

    /// What it covers in its own space.
    Rect bounds() const { return _scrollRect ? *_scrollRect : contentBounds(); }
    // In its parent's space.
    double width() const { return matrix().transformBounds(bounds()).width; }
    double height() const { return matrix().transformBounds(bounds()).height; }
    /// Scales it to that width.
    void setWidth(double width);

    /// From its own space to its parent's.
    Matrix matrix() const;
    Point stageToLocal(Point onStage) const;

    Ref<Sprite> parent() const { return _parent.lock(); }
    void removeFromParent();
    virtual bool isOnStage() const;

    /// The topmost object that takes the pointer at a point of the parent's space: this one, a descendant or none.
    Ref<DisplayObject> hitTest(Point inParent);
    /// Draws it in its own space, glow included, through the transformation.
    void drawInto(Bitmap& target, const Matrix& transformation = {}) const;

protected:
    virtual Rect contentBounds() const = 0;
    virtual void drawContent(Canvas& canvas) const = 0;
    virtual Ref<DisplayObject> hitContent(Point local);
    /// The pixels that the content may touch, given its way to the stage.
    virtual Rect paintedContent(const Matrix& toStage) const { return toStage.transformBounds(contentBounds()); }
    virtual void announceAdded() { addedToStage.dispatch(); }

    /// Has the display list drawn anew, if this is on it.
    virtual void invalidate();

    template <class T>
    void change(T& field, const T& value) {
        if (std::exchange(field, value) != value)
            invalidate();
    }

private:
    friend class Sprite;

    bool isShown() const { return _isVisible && _alpha > 0; }
    Rect paintedArea(const Matrix& parentToStage) const;
    void draw(Canvas& canvas) const;
    void drawWithEffects(Canvas& canvas) const;

    Weak<Sprite> _parent;
    Point _position;
    double _scaleX = 1;
    double _scaleY = 1;
    double _rotation = 0;
    double _alpha = 1;
    std::optional<Glow> _glow;
    std::optional<Rect> _scrollRect;
    bool _isVisible = true;
    bool _isPointerEnabled = true;
};

} // namespace zanderly::platform
