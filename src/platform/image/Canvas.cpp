/*
 * Draws shapes, lines and bitmaps through a Cairo context that writes straight into the target's
 * pixels. The methods that take a drawing run it at once, between saving and restoring the
 * context's state, so they can be nested and leave the matrix and clip as they found them. The
 * current path is shared by all calls, and each shape therefore has to leave it empty for the
 * next. A glow is the exception to drawing directly: it renders into a separate layer first.
 */
#include "platform/image/Canvas.h"

#include "base/Numbers.h"
#include "platform/image/Bitmap.h"
#include "platform/image/Glow.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace zanderly::platform {
namespace {

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;

/// Shares the bitmap's pixels, whose format is Cairo's own.
Surface surfaceOver(const Bitmap& bitmap) {
    // Cairo takes only a mutable pointer, even for a surface that serves merely as a source.
    auto* pixels = reinterpret_cast<unsigned char*>(const_cast<std::uint32_t*>(bitmap.pixels().data()));
    const int stride = bitmap.width() * static_cast<int>(sizeof(std::uint32_t));
    return {cairo_image_surface_create_for_data(pixels, CAIRO_FORMAT_ARGB32, bitmap.width(), bitmap.height(), stride),
            cairo_surface_destroy};
}

Matrix matrixOf(cairo_t* context) {
    cairo_matrix_t matrix;
    cairo_get_matrix(context, &matrix);
    return {matrix.xx, matrix.yx, matrix.xy, matrix.yy, matrix.x0, matrix.y0};
}

// The arcs run from the bottom right corner round to the top right, and Cairo joins them with the
// straight edges. The new sub-path keeps a line from being drawn from an earlier point to the
// first arc.
void addRoundedRect(cairo_t* context, const Rect& rect, double radius) {
    const Rect centres = rect.inflated(-radius, -radius);
    cairo_new_sub_path(context);
    cairo_arc(context, centres.right(), centres.bottom(), radius, 0, kPi / 2);
    cairo_arc(context, centres.left(), centres.bottom(), radius, kPi / 2, kPi);
    cairo_arc(context, centres.left(), centres.top(), radius, kPi, kPi * 3 / 2);
    cairo_arc(context, centres.right(), centres.top(), radius, kPi * 3 / 2, kPi * 2);
    cairo_close_path(context);
}

} // namespace

// The context holds its own reference to the surface, so the temporary handle may go at once.
Canvas::Canvas(Bitmap& target)
    : _context(cairo_create(surfaceOver(target).get())),
      _extent{0, 0, static_cast<double>(target.width()), static_cast<double>(target.height())} {
    // The width is in the units of the matrix in force when a line is stroked, so lines thicken
    // with a scaled drawing.
    cairo_set_line_width(_context, 1);
}

Canvas::~Canvas() {
    cairo_destroy(_context);
}

void Canvas::transformed(const Matrix& matrix, const Drawing& drawing) {
    // A matrix without an inverse leaves nothing to see, and would put Cairo out of action for all that follows.
    if (!std::isnormal(matrix.then(matrixOf(_context)).determinant()) || !std::isfinite(matrix.tx + matrix.ty))
        return;
    const cairo_matrix_t step{matrix.a, matrix.b, matrix.c, matrix.d, matrix.tx, matrix.ty};
    cairo_save(_context);
    cairo_transform(_context, &step);
    drawing(*this);
    cairo_restore(_context);
}

// The drawing is composed in a group and faded once. Two overlapping opaque shapes at 0.5 thus
// stay at 0.5 where they overlap, whereas fading each alone would give 0.75 there.
void Canvas::faded(double alpha, const Drawing& drawing) {
    if (alpha >= 1)
        return drawing(*this);
    cairo_push_group(_context);
    drawing(*this);
    cairo_pop_group_to_source(_context);
    cairo_paint_with_alpha(_context, alpha);
}

void Canvas::glowing(const Glow& glow, const Rect& bounds, const Drawing& drawing) {
    const double reach = glow.reach();
    Matrix toLayer = matrixOf(_context);
    // The margin leaves room for the blur and offset. The target's extent grows by the same reach,
    // because something just outside it can still cast a glow inside, and it also limits the
    // layer's size: with a reach of 5, a target 100 wide needs at most 110.
    const Rect area = wholePixelsAround(
        toLayer.transformBounds(bounds).inflated(reach, reach).intersection(_extent.inflated(reach, reach)));
    if (area.isEmpty())
        return;

    Bitmap layer(toInt32(area.width), toInt32(area.height));
    // The shift puts the area's corner at the layer's first pixel. The temporary canvas is gone
    // before the layer is read.
    Canvas(layer).transformed(toLayer.translate(-area.x, -area.y), drawing);

    cairo_save(_context);
    // The layer is already in target pixels, so the current matrix must not apply a second time.
    // The clip still holds.
    cairo_identity_matrix(_context);
    drawBitmap(glow.castBy(layer), area.topLeft() + glow.offset);
    drawBitmap(layer, area.topLeft());
    cairo_restore(_context);
}

// A clip can only narrow the one in force; it widens again when the enclosing transformed or faded
// drawing ends.
void Canvas::clipTo(const Rect& rect) {
    cairo_rectangle(_context, rect.x, rect.y, rect.width, rect.height);
    cairo_clip(_context);
}

void Canvas::fillRect(const Rect& rect, const Paint& paint, double cornerRadius) {
    if (rect.isEmpty())
        return;
    // A radius beyond half the shorter side would make the corner centres cross: 30 on a 100 by 20
    // rectangle becomes 10.
    if (cornerRadius > 0)
        addRoundedRect(_context, rect, std::min({cornerRadius, rect.width / 2, rect.height / 2}));
    else
        cairo_rectangle(_context, rect.x, rect.y, rect.width, rect.height);

    setColor(paint.color, paint.alpha);
    cairo_fill_preserve(_context);
    if (paint.outline) {
        setColor(*paint.outline, 1);
        cairo_stroke(_context);
    }
    // Filling preserved the path for the outline; without an outline it would otherwise join the
    // next shape.
    cairo_new_path(_context);
}

// With no current point, the first line only moves there, so fewer than two points draw nothing.
// The paint's outline is not used.
void Canvas::strokePath(std::span<const Point> points, const Paint& paint) {
    cairo_new_path(_context);
    for (const Point point : points)
        cairo_line_to(_context, point.x, point.y);
    setColor(paint.color, paint.alpha);
    cairo_stroke(_context);
}

void Canvas::drawBitmap(const Bitmap& bitmap, Point at) {
    if (bitmap.empty())
        return;
    // Restoring drops the source again, so the context keeps no pointer to the bitmap's pixels
    // after the call.
    cairo_save(_context);
    cairo_set_source_surface(_context, surfaceOver(bitmap).get(), at.x, at.y);
    // Padding keeps the edges of a scaled picture from fading out.
    cairo_pattern_set_extend(cairo_get_source(_context), CAIRO_EXTEND_PAD);
    cairo_pattern_set_filter(cairo_get_source(_context), CAIRO_FILTER_BILINEAR);
    // The padded source has no end, so this rectangle is what confines it to the picture's area.
    cairo_rectangle(_context, at.x, at.y, bitmap.width(), bitmap.height());
    cairo_fill(_context);
    cairo_restore(_context);
}

void Canvas::setColor(std::uint32_t color, double alpha) {
    const auto channel = [color](int shift) { return (color >> shift & 0xFF) / 255.0; };
    cairo_set_source_rgba(_context, channel(16), channel(8), channel(0), alpha);
}

Rect wholePixelsAround(const Rect& rect) {
    return Rect::fromEdges(std::floor(rect.left()), std::floor(rect.top()), std::ceil(rect.right()),
                           std::ceil(rect.bottom()));
}

} // namespace zanderly::platform
