/*
 * Holds the vertices and triangle indices of a shape and derives bounds and hit outline from them
 * on demand. Position setters only raise `_hasBoundsChanged`; `updateBounds` does the work once,
 * when bounds, hit mask, triangulation or planar coordinates are next asked for.
 */
#include "vexlin/shapes/Shape.h"

#include "vexlin/materials/Material.h"
#include "vexlin/shapes/Geom.h"

#include <algorithm>

namespace zanderly::vexlin {
namespace {

Rect boundsOf(std::span<const Point> points) {
    // `minmax` must not be given an empty range.
    if (points.empty())
        return {};
    const auto [left, right] = std::ranges::minmax(points, {}, &Point::x);
    const auto [top, bottom] = std::ranges::minmax(points, {}, &Point::y);
    return Rect::fromEdges(left.x, top.y, right.x, bottom.y);
}

} // namespace

Shape::Shape(Material& material) : Renderable(RenderableType::Shape), _material(material) {}

void Shape::setMaterial(Material& material) {
    _material = material;
}

void Shape::setPos(std::size_t vertex, double x, double y) {
    // `at` throws on a vertex out of range, which lets the setters built on this one index
    // unchecked afterwards.
    _vertices.at(vertex).position = {x, y};
    _hasBoundsChanged = true;
}

void Shape::setPosUv(std::size_t vertex, double x, double y, double u, double v) {
    setPos(vertex, x, y);
    _vertices[vertex].uv = {u, v};
}

void Shape::setPosUvAlpha(std::size_t vertex, double x, double y, double u, double v, double alpha) {
    setPosUv(vertex, x, y, u, v);
    _vertices[vertex].alpha = alpha;
}

void Shape::setAlphaForAll(double alpha) {
    for (Corner& corner : _vertices)
        corner.alpha = alpha;
}

void Shape::setTriangle(std::size_t triangle, std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    _indices.at(triangle * 3) = a;
    _indices.at(triangle * 3 + 1) = b;
    _indices.at(triangle * 3 + 2) = c;
}

// The vertices must be in place and the flag raised before `triangulate`, which reads the outline
// through `updateBounds`. The new corners have zero alpha.
void Shape::setPath(std::span<const Point> path) {
    _vertices.clear();
    for (const Point point : path)
        _vertices.push_back({.position = point});
    _hasBoundsChanged = true;
    triangulate();
}

void Shape::setPath2(std::span<const double> coordinates) {
    std::vector<Point> path;
    // A last number without a partner is dropped: five numbers make two points.
    for (std::size_t i = 0; i + 1 < coordinates.size(); i += 2)
        path.push_back({coordinates[i], coordinates[i + 1]});
    setPath(path);
}

void Shape::triangulate() {
    // Needed first, because the path below is the hit mask's and not read from `_vertices`.
    updateBounds();
    Geom::triangulate(_indices, _hitmask.path());
}

void Shape::makePlanarUv(double offX, double offY, double scaleX, double scaleY) {
    updateBounds();
    for (Corner& corner : _vertices) {
        const Point inside = corner.position - _bounds.topLeft();
        // With bounds that start at 10 and are 40 wide, a corner at 30 lies at 0.5; scale 2 and
        // offset 0.25 make that 1.25.
        corner.uv = {inside.x / _bounds.width * scaleX + offX, inside.y / _bounds.height * scaleY + offY};
    }
}

void Shape::updateBounds() {
    // Lowers the flag as it reads it, so further calls return at once until a position changes.
    if (!std::exchange(_hasBoundsChanged, false))
        return;
    std::vector<Point> outline;
    outline.reserve(_vertices.size());
    for (const Corner& corner : _vertices)
        outline.push_back(corner.position);
    _bounds = boundsOf(outline);
    _hitmask.setPath(outline);
    _hitmask.revalidate();
}

Rect Shape::getBounds() {
    updateBounds();
    return _bounds;
}

Hitmask* Shape::getHitmask() {
    updateBounds();
    return &_hitmask;
}

} // namespace zanderly::vexlin
