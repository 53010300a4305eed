/*
 * Computes lengths, rectangle overlaps and unions, and affine transformations in double precision.
 * Rectangles are combined through their edges, and one whose width or height is not above zero
 * counts as empty. The in-place matrix operations return the matrix, so that calls chain.
 */
#include "base/Geometry.h"

#include <algorithm>
#include <cmath>
#include <ostream>

namespace zanderly {

double Point::length() const {
    return std::sqrt(x * x + y * y);
}

Point Point::withLength(double wanted) const {
    const double current = length();
    // The zero offset has no direction, and scaling it by wanted / 0 would give NaN. (3, 4) with
    // 10 wanted is doubled to (6, 8).
    return current > 0 ? *this * (wanted / current) : *this;
}

double distance(Point a, Point b) {
    return (b - a).length();
}

bool Rect::contains(const Rect& other) const {
    return other.x >= x && other.y >= y && other.right() <= right() && other.bottom() <= bottom();
}

Rect Rect::intersection(const Rect& other) const {
    // Rectangles that lie apart give crossed edges: spans 0 to 10 and 20 to 30 make a width of 10
    // - 20 = -10, which counts as empty.
    const Rect overlap = fromEdges(std::max(x, other.x), std::max(y, other.y), std::min(right(), other.right()),
                                   std::min(bottom(), other.bottom()));
    return overlap.isEmpty() ? Rect{} : overlap;
}

Rect Rect::united(const Rect& other) const {
    if (isEmpty())
        return other;
    if (other.isEmpty())
        return *this;
    return fromEdges(std::min(x, other.x), std::min(y, other.y), std::max(right(), other.right()),
                     std::max(bottom(), other.bottom()));
}

Matrix& Matrix::translate(double dx, double dy) {
    tx += dx;
    ty += dy;
    return *this;
}

Matrix& Matrix::scale(double sx, double sy) {
    // The earlier translation is scaled too: tx 10 scaled by 2 becomes 20.
    return *this = {a * sx, b * sy, c * sx, d * sy, tx * sx, ty * sy};
}

Matrix& Matrix::rotate(double radians) {
    const double cosine = std::cos(radians);
    const double sine = std::sin(radians);
    return concat({cosine, sine, -sine, cosine, 0, 0});
}

Matrix Matrix::inverted() const {
    const double det = determinant();
    if (det == 0)
        return {};
    Matrix inverse{d / det, -b / det, -c / det, a / det, 0, 0};
    // The translation has to be undone before the linear part, so it goes through the inverse and
    // is negated: scale 2 with tx 10 gives scale 0.5 with tx -5.
    const Point shift = inverse.transformOffset({tx, ty});
    return inverse.translate(-shift.x, -shift.y);
}

Rect Matrix::transformBounds(const Rect& rect) const {
    const Point p = transformPoint(rect.topLeft());
    const Point q = transformPoint({rect.right(), rect.top()});
    const Point r = transformPoint(rect.bottomRight());
    const Point s = transformPoint({rect.left(), rect.bottom()});
    // Rotation can make any corner the outermost, so all four are compared.
    const auto [left, right] = std::minmax({p.x, q.x, r.x, s.x});
    const auto [top, bottom] = std::minmax({p.y, q.y, r.y, s.y});
    return Rect::fromEdges(left, top, right, bottom);
}

std::ostream& operator<<(std::ostream& out, Point point) {
    return out << '(' << point.x << ", " << point.y << ')';
}

std::ostream& operator<<(std::ostream& out, const Rect& rect) {
    return out << rect.width << " x " << rect.height << " at " << rect.topLeft();
}

} // namespace zanderly
