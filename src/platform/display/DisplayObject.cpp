/*
 * Places an object within its parent, then hits, measures and draws it there. One matrix, made of
 * scroll window, scale, rotation and position, serves both ways: forwards to draw and measure,
 * inverted for pointer and stage points. Drawing nests from the outside in: placement, fading,
 * clipping, glow, and last the content that the subclass supplies.
 */
#include "platform/display/DisplayObject.h"

#include "base/Numbers.h"
#include "platform/display/Sprite.h"

namespace zanderly::platform {

void DisplayObject::setScale(double scale) {
    setScaleX(scale);
    setScaleY(scale);
}

void DisplayObject::setWidth(double width) {
    // Bounds leave out the object's own scale, so repeated calls do not compound: content 50 wide
    // set to 100 gets scale 2 each time. Empty content keeps its scale.
    if (const double natural = bounds().width; natural > 0)
        setScaleX(width / natural);
}

Matrix DisplayObject::matrix() const {
    Matrix matrix;
    // The window's corner goes to the origin before scaling: with a window at x 10, scale 2 and
    // position 100, x 15 lands at 110.
    if (_scrollRect)
        matrix.translate(-_scrollRect->x, -_scrollRect->y);
    return matrix.scale(_scaleX, _scaleY).rotate(toRadians(_rotation)).translate(_position.x, _position.y);
}

Point DisplayObject::stageToLocal(Point onStage) const {
    return matrix().inverted().transformPoint(_parent ? _parent->stageToLocal(onStage) : onStage);
}

void DisplayObject::removeFromParent() {
    if (_parent)
        _parent->removeChild(*this);
}

bool DisplayObject::isOnStage() const {
    return _parent && _parent->isOnStage();
}

void DisplayObject::invalidate() {
    if (DisplayObject* parent = _parent.get())
        parent->invalidate();
}

Ref<DisplayObject> DisplayObject::hitTest(Point inParent) {
    const Matrix toParent = matrix();
    // A scale of 0 leaves no inverse to take, so this check comes before the inversion.
    if (!_isVisible || !_isPointerEnabled || toParent.determinant() == 0)
        return nullptr;
    const Point local = toParent.inverted().transformPoint(inParent);
    return !_scrollRect || _scrollRect->contains(local) ? hitContent(local) : nullptr;
}

Ref<DisplayObject> DisplayObject::hitContent(Point local) {
    return contentBounds().contains(local) ? this : nullptr;
}

Rect DisplayObject::paintedArea(const Matrix& parentToStage) const {
    if (!isShown())
        return {};
    const Matrix toStage = matrix().then(parentToStage);
    const Rect area = paintedContent(toStage);
    const double reach = _glow && !area.isEmpty() ? _glow->reach() : 0;
    return area.inflated(reach, reach);
}

void DisplayObject::drawInto(Bitmap& target, const Matrix& transformation) const {
    Canvas(target).transformed(transformation, [this](Canvas& canvas) { drawWithEffects(canvas); });
}

void DisplayObject::draw(Canvas& canvas) const {
    if (!isShown())
        return;
    canvas.transformed(
        matrix(), [this](Canvas& placed) { placed.faded(_alpha, [this](Canvas& faded) { drawWithEffects(faded); }); });
}

void DisplayObject::drawWithEffects(Canvas& canvas) const {
    if (_scrollRect)
        canvas.clipTo(*_scrollRect);
    if (_glow)
        canvas.glowing(*_glow, paintedContent({}), [this](Canvas& layer) { drawContent(layer); });
    else
        drawContent(canvas);
}

} // namespace zanderly::platform
