/*
 * Keeps the corners of a textured quadrilateral in drawing order, ready for the renderer to copy.
 * The shape setters, plain or rotating, all end in setShapeVertices, which cuts positions to whole
 * pixels and derives the bounds and the hit mask from the result, so the three stay in step.
 * Texture coordinates and alpha are written separately and survive a change of shape.
 */
#include "vexlin/scene/Image.h"

#include "base/Numbers.h"
#include "vexlin/materials/Material.h"

#include <algorithm>

namespace zanderly::vexlin {
namespace {

// Must match the order of inDrawingOrder, as both index the same corners.
enum CornerIndex { kTopLeft, kBottomLeft, kTopRight, kBottomRight };

std::array<Point, 4> inDrawingOrder(const Quad& quad) {
    return {quad.topLeft, quad.bottomLeft, quad.topRight, quad.bottomRight};
}

Quad mapped(const Quad& quad, auto map) {
    return {map(quad.topLeft), map(quad.topRight), map(quad.bottomLeft), map(quad.bottomRight)};
}

Point positionOf(const Image::Corner& corner) {
    return {static_cast<double>(corner.x), static_cast<double>(corner.y)};
}

} // namespace

Image::Image(Material& material) : Renderable(RenderableType::Image), _material(material) {
    _hitmask.makeQuad();
    setUVRect(0, 0, 1, 1);
}

void Image::setMaterial(Material& material) {
    _material = material;
}

void Image::setUVData(const Quad& uv) {
    const auto points = inDrawingOrder(uv);
    for (std::size_t i = 0; i < points.size(); ++i) {
        _corners[i].u = static_cast<float>(points[i].x);
        _corners[i].v = static_cast<float>(points[i].y);
    }
}

void Image::setShapeRect(double x, double y, double width, double height) {
    const Rect rect{x, y, width, height};
    setShapeVertices(Quad::of(rect));
    // Comes after setShapeVertices, which sets bounds from the truncated corners: a width of 10.5
    // from x 0 puts the right corners at 10 but leaves the bounds 10.5 wide.
    _bounds = rect;
}

void Image::setShapeVertices(const Quad& shape) {
    const auto points = inDrawingOrder(shape);
    for (std::size_t i = 0; i < points.size(); ++i) {
        _corners[i].x = toInt32(points[i].x);
        _corners[i].y = toInt32(points[i].y);
    }
    const auto [left, right] = std::ranges::minmax(_corners, {}, &Corner::x);
    const auto [top, bottom] = std::ranges::minmax(_corners, {}, &Corner::y);
    _bounds = Rect::fromEdges(left.x, top.y, right.x, bottom.y);
    // The mask needs the corners in order round the outline; drawing order would make its edges
    // cross.
    _hitmask.setPath(std::array{positionOf(_corners[kTopLeft]), positionOf(_corners[kBottomLeft]),
                                positionOf(_corners[kBottomRight]), positionOf(_corners[kTopRight])});
}

void Image::setShapeRotatedRect(const Rect& rect, double rotation, Point origin) {
    const Matrix turn = Matrix().rotate(rotation);
    // The point at the negated origin stays put: an origin of (-5, -5) turns a 10 by 10 rectangle
    // at zero about its centre.
    setShapeVertices(mapped(Quad::of(rect), [&](Point p) { return turn.transformOffset(p + origin) - origin; }));
}

void Image::setShapeRotatedVertices(const Quad& shape, double rotation, Point origin) {
    const Matrix turn = Matrix().rotate(rotation);
    // Rounding keeps a turned 9.9999 at 10, where truncation alone would give 9.
    setShapeVertices(mapped(shape, [&](Point p) {
        const Point turned = turn.transformOffset(p + origin);
        return Point{roundHalfUp(turned.x), roundHalfUp(turned.y)} - origin;
    }));
}

void Image::setVerticesAlpha(double topLeft, double bottomLeft, double bottomRight, double topRight) {
    _corners[kTopLeft].alpha = static_cast<float>(topLeft);
    _corners[kBottomLeft].alpha = static_cast<float>(bottomLeft);
    _corners[kBottomRight].alpha = static_cast<float>(bottomRight);
    _corners[kTopRight].alpha = static_cast<float>(topRight);
}

} // namespace zanderly::vexlin
