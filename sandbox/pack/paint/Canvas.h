#pragma once

#include "base/Geometry.h"
#include "sandbox/pack/paint/Palette.h"
#include "sandbox/pack/paint/Raster.h"

#include <cairo.h>

#include <memory>

namespace zanderly::pack {

/// Owns something that a C library releases with the given function.
template <class T, auto release>
using Owned = std::unique_ptr<T, std::integral_constant<decltype(release), release>>;

/// A Cairo context with its surface.
class Canvas {
public:
    /// Draws into a raster, which must outlive the canvas, in the coordinates of the raster's grid.
    explicit Canvas(Raster& raster) : Canvas(surfaceOf(raster)) {}
    /// An endless canvas that remembers what is drawn.
    Canvas() : Canvas(Surface(cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, nullptr))) {}

    operator cairo_t*() const { return _context.get(); }

    Matrix matrix() const;
    void setMatrix(const Matrix& matrix) const;
    void setColor(Color color) const { cairo_set_source_rgba(*this, color.red, color.green, color.blue, color.alpha); }
    /// Paints a raster at its place, through the current matrix.
    void paint(const Raster& raster, double alpha = 1) const;
    /// The pixels of all that an endless canvas holds. Throws `std::length_error` if they are too many.
    Raster developed() const;

private:
    using Surface = Owned<cairo_surface_t, cairo_surface_destroy>;

    explicit Canvas(const Surface& surface) : _context(cairo_create(surface.get())) {}
    static Surface surfaceOf(const Raster& raster);

    Owned<cairo_t, cairo_destroy> _context;
};

} // namespace zanderly::pack
