#pragma once

#include "base/Geometry.h"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

/// Plane geometry of segments and polygons.
namespace zanderly::vexlin::Geom {

constexpr double cross(Point a, Point b) {
    return a.x * b.y - a.y * b.x;
}

constexpr double dot(Point a, Point b) {
    return a.x * b.x + a.y * b.y;
}

/// Zero counts as negative.
constexpr int sgn(double x) {
    return x > 0 ? 1 : -1;
}

/// Where the segments from a to b and from c to d meet. Their differences are truncated to whole numbers first.
std::optional<Point> intersection(Point a, Point b, Point c, Point d);

/// Positive for points that run clockwise on the screen.
double polygonArea(std::span<const Point> path);

/// For a triangle of positive area. A point on an edge is inside.
bool insideTriangle(Point a, Point b, Point c, Point p);

/// Fills `out` with three point numbers a triangle, by clipping ears. Answers false, and leaves the triangles found so
/// far, if the path is not a simple polygon.
bool triangulate(std::vector<std::uint32_t>& out, std::span<const Point> path);

} // namespace zanderly::vexlin::Geom
