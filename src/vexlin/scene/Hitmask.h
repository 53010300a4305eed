#pragma once

#include "base/Geometry.h"

#include <cstdint>
#include <span>
#include <vector>

namespace zanderly {
class Value;
}

namespace zanderly::vexlin {

/// The outline that a touch is tested against: a polygon under the even-odd rule, which can be grown outwards.
class Hitmask {
public:
    /// Takes the "path" and "indices" of a clip file's hit mask.
    void fromObject(const Value& object);
    /// Four points, all at the origin.
    void makeQuad();

    // Writing points leaves the record of the applied thickness alone, so an earlier widening is not made again.
    void setPath(std::span<const Point> path) { _path.assign(path.begin(), path.end()); }
    /// The corners from the top left on, down, right and up.
    void setRect(const Rect& rect);

    std::span<const Point> path() const { return _path; }
    /// A triangulation of the outline, for whoever draws it; the test does not read it.
    std::span<const std::uint32_t> indices() const { return _indices; }
    int numVertices() const { return static_cast<int>(_path.size()); }

    /// Whether the point lies inside the outline once that is scaled and then moved.
    bool hitTest(double x, double y, double translationX, double translationY, double scaleX, double scaleY) const;

    double thickness() const { return _thickness; }
    void setThickness(double thickness);
    /// Moves the points by what is still missing of the thickness, if that is more than one.
    void revalidate();

private:
    void changeThickness(double offset);

    std::vector<Point> _path;
    std::vector<std::uint32_t> _indices;
    double _thickness = 0;
    double _currentThickness = 0;
};

} // namespace zanderly::vexlin
