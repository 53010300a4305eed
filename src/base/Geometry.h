#pragma once

#include <iosfwd>

namespace zanderly {

/// A position or an offset; y grows downwards.
struct Point {
    double x = 0;
    double y = 0;

    double length() const;
    /// The same direction with the given length; the zero offset stays zero.
    Point withLength(double wanted) const;

    constexpr Point operator+(Point other) const { return {x + other.x, y + other.y}; }
    constexpr Point operator-(Point other) const { return {x - other.x, y - other.y}; }
    constexpr Point operator-() const { return {-x, -y}; }
    constexpr Point operator*(double factor) const { return {x * factor, y * factor}; }
    constexpr Point operator/(double divisor) const { return {x / divisor, y / divisor}; }
    constexpr Point& operator+=(Point other) { return *this = *this + other; }
    constexpr Point& operator-=(Point other) { return *this = *this - other; }
    bool operator==(const Point&) const = default;
};

double distance(Point a, Point b);

/// `from` at 0, `to` at 1.
constexpr Point interpolate(Point from, Point to, double share) {
    return from + (to - from) * share;
}

/// A width and a height.
struct Size {
    double width = 0;
    double height = 0;

    bool operator==(const Size&) const = default;
};

/// An upright rectangle. Its left and top edges belong to it, the right and bottom ones do not.
struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    static constexpr Rect fromEdges(double left, double top, double right, double bottom) {
        return {left, top, right - left, bottom - top};
    }

    constexpr double left() const { return x; }
    constexpr double top() const { return y; }
    constexpr double right() const { return x + width; }
    constexpr double bottom() const { return y + height; }
    constexpr Point topLeft() const { return {x, y}; }
    constexpr Point bottomRight() const { return {right(), bottom()}; }
    constexpr Point center() const { return {x + width / 2, y + height / 2}; }
    constexpr Size size() const { return {width, height}; }
    constexpr bool isEmpty() const { return !(width > 0 && height > 0); }

    constexpr bool contains(Point p) const { return p.x >= x && p.x < right() && p.y >= y && p.y < bottom(); }
    bool contains(const Rect& other) const;
    bool intersects(const Rect& other) const { return !intersection(other).isEmpty(); }

    /// All zero where the two do not overlap.
    Rect intersection(const Rect& other) const;
    /// The smallest rectangle around both; an empty one adds nothing.
    Rect united(const Rect& other) const;
    constexpr Rect translated(Point by) const { return {x + by.x, y + by.y, width, height}; }
    constexpr Rect inflated(double dx, double dy) const { return {x - dx, y - dy, width + 2 * dx, height + 2 * dy}; }

    bool operator==(const Rect&) const = default;
};

/// An affine transformation: x' = a·x + c·y + tx, y' = b·x + d·y + ty. Each operation is applied after those before.
struct Matrix {
    double a = 1;
    double b = 0;
    double c = 0;
    double d = 1;
    double tx = 0;
    double ty = 0;

    Matrix& translate(double dx, double dy);
    Matrix& scale(double sx, double sy);
    Matrix& rotate(double radians);
    Matrix& concat(const Matrix& next) { return *this = then(next); }

    /// This transformation followed by `next`.
    constexpr Matrix then(const Matrix& next) const {
        return {a * next.a + b * next.c,
                a * next.b + b * next.d,
                c * next.a + d * next.c,
                c * next.b + d * next.d,
                tx * next.a + ty * next.c + next.tx,
                tx * next.b + ty * next.d + next.ty};
    }

    constexpr double determinant() const { return a * d - b * c; }
    /// A matrix that flattens the plane has no inverse, and gives the identity.
    Matrix inverted() const;

    constexpr Point transformPoint(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    /// Without the translation.
    constexpr Point transformOffset(Point p) const { return {a * p.x + c * p.y, b * p.x + d * p.y}; }
    /// The upright rectangle around the transformed one.
    Rect transformBounds(const Rect& rect) const;

    bool operator==(const Matrix&) const = default;
};

std::ostream& operator<<(std::ostream& out, Point point);
std::ostream& operator<<(std::ostream& out, const Rect& rect);

} // namespace zanderly
