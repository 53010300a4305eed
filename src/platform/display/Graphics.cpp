/*
 * Records shapes as bounds paired with a drawing function, and replays them in order. Each
 * addition widens the total bounds and, like clearing, ends by calling the owner's change
 * callback.
 */
#include "platform/display/Graphics.h"

#include <algorithm>

namespace zanderly::platform {
namespace {

constexpr double kHalfLine = 0.5;

} // namespace

void Graphics::drawRect(const Rect& rect, const Paint& paint, double cornerRadius) {
    // An outline straddles the edge, so a rectangle from 0 to 10 covers -0.5 to 10.5.
    add({paint.outline ? rect.inflated(kHalfLine, kHalfLine) : rect,
         [=](Canvas& canvas) { canvas.fillRect(rect, paint, cornerRadius); }});
}

void Graphics::drawCircle(Point centre, double radius, const Paint& paint) {
    // A square whose corner radius is half its side is a circle: centre 50 and radius 10 span 40
    // to 60.
    drawRect(Rect{centre.x, centre.y}.inflated(radius, radius), paint, radius);
}

void Graphics::drawLines(std::vector<Point> points, const Paint& paint) {
    Rect bounds;
    for (const Point point : points)
        bounds = bounds.united(Rect{point.x, point.y}.inflated(kHalfLine, kHalfLine));
    add({bounds, [points = std::move(points), paint](Canvas& canvas) { canvas.strokePath(points, paint); }});
}

void Graphics::add(Shape shape) {
    _bounds = _bounds.united(shape.bounds);
    _shapes.push_back(std::move(shape));
    _changed();
}

void Graphics::clear() {
    _shapes.clear();
    _bounds = {};
    _changed();
}

bool Graphics::covers(Point point) const {
    return std::ranges::any_of(_shapes, [point](const Shape& shape) { return shape.bounds.contains(point); });
}

void Graphics::draw(Canvas& canvas) const {
    for (const Shape& shape : _shapes)
        shape.draw(canvas);
}

} // namespace zanderly::platform
