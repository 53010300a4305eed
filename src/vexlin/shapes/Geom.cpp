/*
 * Intersects segments, measures polygons and cuts them into triangles. The sign of `cross` carries
 * the orientation throughout: `triangulate` first brings the walk into positive order, on which
 * `isEar` and `insideTriangle` rely.
 */
#include "vexlin/shapes/Geom.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace zanderly::vexlin::Geom {
namespace {

/// A corner that is flatter than this is no ear.
constexpr double kMinEarTurn = 0.00001;

Point truncated(Point p) {
    return {std::trunc(p.x), std::trunc(p.y)};
}

bool isEar(std::span<const Point> path, std::span<const std::uint32_t> walk, std::uint32_t a, std::uint32_t b,
           std::uint32_t c) {
    // The cross product is twice the corner's signed area, so reflex corners fail here too. The
    // negated comparison also turns away NaN.
    if (!(cross(path[b] - path[a], path[c] - path[a]) >= kMinEarTurn))
        return false;
    // Another point on an edge of the triangle blocks the ear as well, since `insideTriangle`
    // counts edges as inside.
    return std::ranges::none_of(walk, [&](std::uint32_t p) {
        return p != a && p != b && p != c && insideTriangle(path[a], path[b], path[c], path[p]);
    });
}

} // namespace

std::optional<Point> intersection(Point a, Point b, Point c, Point d) {
    const Point first = truncated(b - a);
    const Point second = truncated(d - c);
    const Point between = truncated(c - a);
    const double denominator = cross(first, second);
    // Parallel segments have no answer even if they overlap, nor has one that is shorter than 1 on
    // both axes and so truncates to zero.
    if (denominator == 0)
        return std::nullopt;
    const double alongFirst = cross(between, second) / denominator;
    const double alongSecond = cross(between, first) / denominator;
    if (alongFirst < 0 || alongFirst > 1 || alongSecond < 0 || alongSecond > 1)
        return std::nullopt;
    // For (0,0) to (4,4) and (0,4) to (4,0) the denominator is -32 and both fractions are 0.5,
    // which gives (2,2).
    return a + first * alongFirst;
}

double polygonArea(std::span<const Point> path) {
    double sum = 0;
    for (std::size_t i = 0; i < path.size(); ++i)
        sum += cross(i == 0 ? path.back() : path[i - 1], path[i]);
    return sum / 2;
}

bool insideTriangle(Point a, Point b, Point c, Point p) {
    return cross(p - a, a - b) >= 0 && cross(p - b, b - c) >= 0 && cross(p - c, c - a) >= 0;
}

bool triangulate(std::vector<std::uint32_t>& out, std::span<const Point> path) {
    out.clear();
    if (path.size() < 3)
        return false;
    // Holds the numbers of the points not yet clipped, so reversing it leaves the numbers in `out`
    // valid for `path`.
    std::vector<std::uint32_t> walk(path.size());
    std::iota(walk.begin(), walk.end(), 0u);
    if (!(polygonArea(path) > 0))
        std::ranges::reverse(walk);

    const auto wrapped = [&walk](std::size_t place) { return place < walk.size() ? place : 0; };
    // Two rounds without an ear end the search; each ear found renews the count for the shorter
    // walk.
    std::size_t triesLeft = 2 * walk.size();
    std::size_t tip = walk.size() - 1;
    while (walk.size() > 2) {
        if (triesLeft-- == 0)
            return false;
        // For a clockwise square the first try has tip 0 between 3 and 1 and clips (3,0,1). The
        // walk is then 1, 2, 3, whose tip 2 gives (1,2,3).
        const std::size_t before = wrapped(tip);
        tip = wrapped(before + 1);
        const std::size_t after = wrapped(tip + 1);
        if (isEar(path, walk, walk[before], walk[tip], walk[after])) {
            out.insert(out.end(), {walk[before], walk[tip], walk[after]});
            walk.erase(walk.begin() + static_cast<std::ptrdiff_t>(tip));
            triesLeft = 2 * walk.size();
        }
    }
    return true;
}

} // namespace zanderly::vexlin::Geom
