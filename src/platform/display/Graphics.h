#pragma once

#include "platform/image/Canvas.h"

#include <vector>

namespace zanderly::platform {

/// The vector drawing of a sprite: shapes, each over those before it.
class Graphics {
public:
    explicit Graphics(std::function<void()> changed) : _changed(std::move(changed)) {}

    void drawRect(const Rect& rect, const Paint& paint, double cornerRadius = 0);
    void drawCircle(Point centre, double radius, const Paint& paint);
    /// A line one unit wide through the points.
    void drawLines(std::vector<Point> points, const Paint& paint = {});
    void clear();

    const Rect& bounds() const { return _bounds; }
    /// Whether the point lies within the bounds of any shape.
    bool covers(Point point) const;
    void draw(Canvas& canvas) const;

private:
    struct Shape {
        Rect bounds;
        Canvas::Drawing draw;
    };

    void add(Shape shape);

    std::function<void()> _changed;
    std::vector<Shape> _shapes;
    Rect _bounds;
};

} // namespace zanderly::platform
