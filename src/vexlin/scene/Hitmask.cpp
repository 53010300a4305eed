/*
 * Holds a polygon and answers whether a stage position lies in it, taking the position back into
 * the polygon's own coordinates rather than transforming the points. A thickness pushes the points
 * outwards, and the amount already applied is recorded so that only the difference is added.
 */
#include "vexlin/scene/Hitmask.h"

#include "base/Value.h"
#include "vexlin/shapes/Geom.h"

#include <cmath>

namespace zanderly::vexlin {

void Hitmask::fromObject(const Value& object) {
    const Value path = object["path"];
    _path.clear();
    for (std::size_t i = 0; i + 1 < path.size(); i += 2)
        _path.push_back({path[i].toNumber(), path[i + 1].toNumber()});
    _indices.clear();
    for (const Value index : object["indices"].items())
        _indices.push_back(index.toUint32());
}

void Hitmask::makeQuad() {
    _path.assign(4, {});
    _indices = {0, 1, 2, 2, 3, 0};
}

void Hitmask::setRect(const Rect& rect) {
    _path = {rect.topLeft(), {rect.left(), rect.bottom()}, rect.bottomRight(), {rect.right(), rect.top()}};
}

bool Hitmask::hitTest(double x, double y, double translationX, double translationY, double scaleX,
                      double scaleY) const {
    if (_path.empty() || scaleX == 0 || scaleY == 0)
        return false;
    const Point p{(x - translationX) / scaleX, (y - translationY) / scaleY};
    bool inside = false;
    Point a = _path.back();
    for (const Point b : _path) {
        // Each edge includes its upper end but not its lower one, so a ray through a shared corner
        // is not counted twice; level edges never count, which also keeps the division below from
        // being by zero.
        const bool spansHeight = (a.y <= p.y && p.y < b.y) || (b.y <= p.y && p.y < a.y);
        if (spansHeight && p.x < a.x + (b.x - a.x) * (p.y - a.y) / (b.y - a.y))
            inside = !inside;
        a = b;
    }
    return inside;
}

void Hitmask::setThickness(double thickness) {
    _thickness = thickness;
    revalidate();
}

void Hitmask::revalidate() {
    const double missing = _thickness - _currentThickness;
    if (std::abs(missing) > 1 && _path.size() >= 2)
        changeThickness(missing);
}

void Hitmask::changeThickness(double offset) {
    // Directions come from a copy, since a point already moved would bend those of its neighbours.
    const std::vector<Point> old = _path;
    const std::size_t count = old.size();
    const double outwards = Geom::polygonArea(old) < 0 ? 1 : -1;
    for (std::size_t i = 0; i < count; ++i) {
        const Point arriving = (old[i] - old[(i + count - 1) % count]).withLength(1);
        const Point leaving = (old[(i + 1) % count] - old[i]).withLength(1);
        // The step runs along the corner's bisector: with an offset of 10, a square's corner moves
        // about 7.07 on each axis.
        const Point along = (arriving + leaving).withLength(1) * offset;
        _path[i] += Point{-along.y, along.x} * outwards;
    }
    _currentThickness += offset;
}

} // namespace zanderly::vexlin
