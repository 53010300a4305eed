/*
 * Joins rasters to Cairo: a canvas either draws straight into a raster's pixels or records without
 * bounds until `developed` makes a raster of it. Both work in the coordinates of the raster's
 * grid, in which `left` and `top` place the first pixel.
 */
#include "sandbox/pack/paint/Canvas.h"

#include "base/Numbers.h"

#include <cmath>

namespace zanderly::pack {

namespace {

constexpr double kLongestSide = 8192;

} // namespace

Canvas::Surface Canvas::surfaceOf(const Raster& raster) {
    // Cairo has no read-only surfaces; it writes only to the one that it draws into.
    auto* const pixels = reinterpret_cast<unsigned char*>(const_cast<std::uint32_t*>(raster.pixels.data()));
    const int stride = raster.width * static_cast<int>(sizeof(std::uint32_t));
    Surface surface(
        cairo_image_surface_create_for_data(pixels, CAIRO_FORMAT_ARGB32, raster.width, raster.height, stride));
    // With `left` at -10, a point at x = -10 falls on the first pixel of a row.
    cairo_surface_set_device_offset(surface.get(), -raster.left, -raster.top);
    return surface;
}

Matrix Canvas::matrix() const {
    cairo_matrix_t matrix;
    cairo_get_matrix(*this, &matrix);
    return {matrix.xx, matrix.yx, matrix.xy, matrix.yy, matrix.x0, matrix.y0};
}

void Canvas::setMatrix(const Matrix& matrix) const {
    const cairo_matrix_t converted{matrix.a, matrix.b, matrix.c, matrix.d, matrix.tx, matrix.ty};
    cairo_set_matrix(*this, &converted);
}

void Canvas::paint(const Raster& raster, double alpha) const {
    if (raster.pixels.empty())
        return;
    const Surface source = surfaceOf(raster);
    // The next call states the place itself; together with the offset from `surfaceOf` it would
    // count twice.
    cairo_surface_set_device_offset(source.get(), 0, 0);
    cairo_set_source_surface(*this, source.get(), raster.left, raster.top);
    cairo_paint_with_alpha(*this, alpha);
    // An endless canvas takes its own copy of the pixels now, while they still exist.
    cairo_surface_finish(source.get());
    // Otherwise the context would keep the finished surface as its source. Callers have to set
    // their own colour again after this.
    setColor({});
}

Raster Canvas::developed() const {
    cairo_surface_t* const recording = cairo_get_target(*this);
    Rect ink;
    cairo_recording_surface_ink_extents(recording, &ink.x, &ink.y, &ink.width, &ink.height);
    if (ink.isEmpty())
        return {};
    if (ink.width > kLongestSide || ink.height > kLongestSide)
        throw std::length_error("the drawing is too large");

    // The margin makes up for the rounding: ink from 2.5 to 6.7 gives left 1 and width 4 + 3 = 7,
    // so the raster spans 1 to 8.
    Raster raster = Raster::blank(toInt32(std::floor(ink.x)) - 1, toInt32(std::floor(ink.y)) - 1,
                                  toInt32(ink.width) + 3, toInt32(ink.height) + 3);
    const Canvas target(raster);
    cairo_set_source_surface(target, recording, 0, 0);
    cairo_paint(target);
    return raster;
}

} // namespace zanderly::pack
