#pragma once

#include "base/Geometry.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <span>

struct _cairo;

namespace zanderly::platform {

class Bitmap;
struct Glow;

/// How a shape is filled. Colours are 0xRRGGBB.
struct Paint {
    std::uint32_t color = 0;
    double alpha = 1;
    /// The colour of a line one unit wide around it.
    std::optional<std::uint32_t> outline;
};

/// Draws into a bitmap, which must outlive it.
class Canvas {
public:
    using Drawing = std::function<void(Canvas&)>;

    explicit Canvas(Bitmap& target);
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;
    ~Canvas();

    /// Draws through a further transformation, which ends with the drawing, as does any clipping that it asks for.
    void transformed(const Matrix& matrix, const Drawing& drawing);
    /// Fades the drawing as a whole.
    void faded(double alpha, const Drawing& drawing);
    /// Puts the glow behind a drawing that lies within the bounds.
    void glowing(const Glow& glow, const Rect& bounds, const Drawing& drawing);
    void clipTo(const Rect& rect);

    void fillRect(const Rect& rect, const Paint& paint, double cornerRadius = 0);
    void strokePath(std::span<const Point> points, const Paint& paint);
    void drawBitmap(const Bitmap& bitmap, Point at = {});

    /// For the text engine.
    _cairo* context() const { return _context; }

private:
    void setColor(std::uint32_t color, double alpha);

    _cairo* _context;
    Rect _extent;
};

/// The smallest rectangle of whole pixels around a rectangle.
Rect wholePixelsAround(const Rect& rect);

} // namespace zanderly::platform
