/*
 * Draws the shape fields of one layer with cairo, around the middle of the layer's box. A table
 * links each field's name to a method; most of them trace a path and hand it to a common last step
 * that fills it, strokes it and clears it for the next shape. Text is traced twice, first to
 * measure it and then to fit it, while emoji and SVG are rendered to rasters and painted. The
 * canvas's path and matrix are shared state, so each method leaves the path empty and the matrix
 * as it found it.
 */
#include "sandbox/pack/paint/Shapes.h"

#include "base/Numbers.h"
#include "base/Text.h"
#include "sandbox/pack/paint/Lettering.h"

#include <librsvg/rsvg.h>

#include <algorithm>
#include <cmath>
#include <sstream>

namespace zanderly::pack {

namespace {

/// A text is traced at this size and then scaled to its box.
constexpr double kTracedSize = 100;

/// Draws one layer's shape.
class Shape {
public:
    Shape(const Canvas& canvas, const Node& layer, const Formula& formula, const Palette& palette, Point anchor)
        : _canvas(canvas), _layer(layer), _formula(formula), _palette(palette), _anchor(anchor),
          _half{formula.box().width / 2, formula.box().height / 2} {}

    // The table's order decides, not the recipe's: a layer with both `text` and `rect` gets its
    // text on top of the rectangle.
    void draw() const {
        using Drawer = void (Shape::*)(const Node&) const;
        static constexpr std::pair<std::string_view, Drawer> kDrawers[] = {
            {"rect", &Shape::rect},   {"oval", &Shape::oval}, {"ring", &Shape::ring}, {"polygon", &Shape::polygon},
            {"star", &Shape::star},   {"poly", &Shape::poly}, {"path", &Shape::path}, {"text", &Shape::lettering},
            {"emoji", &Shape::emoji}, {"svg", &Shape::svg},
        };
        for (const auto& [name, drawer] : kDrawers) {
            if (const Node* field = _layer.find(name))
                (this->*drawer)(*field);
        }
    }

private:
    void rect(const Node& fill) const {
        const Point inner = innerHalf();
        // The radius is meant for the stroke's outer edge, while the path runs along the stroke's
        // middle. A radius of 10 with a stroke of 4 is therefore traced as 8. It is held between 0
        // and half the shorter side.
        const double wanted = _formula.number(_layer, "radius", 0) - strokeWidth() / 2;
        const double radius = std::max(0.0, std::min({wanted, inner.x, inner.y}));
        double angle = 0;
        // Starts at the bottom right, as y points down and angle 0 to the right. Cairo joins each
        // arc to the one before with a straight line, which makes the sides.
        for (const Point corner : {Point{1, 1}, Point{-1, 1}, Point{-1, -1}, Point{1, -1}}) {
            cairo_arc(_canvas, corner.x * (inner.x - radius), corner.y * (inner.y - radius), radius, angle,
                      angle + kPi / 2);
            angle += kPi / 2;
        }
        cairo_close_path(_canvas);
        finish(&fill);
    }

    void oval(const Node& fill) const {
        traceArc(innerHalf(), 0, 360);
        cairo_close_path(_canvas);
        finish(&fill);
    }

    void ring(const Node& fill) const {
        // Without a thickness, an eighth of the box's height: 12.5 for a height of 100.
        const double thickness = _formula.number(_layer, "thickness", _half.y / 4);
        const Node* arc = _layer.find("arc");
        const Point degrees = arc ? _formula.pair(*arc) : Point{0, 360};
        // The path runs half a thickness inside, so that the ring's outer edge touches the box.
        traceArc(_half - Point{thickness, thickness} / 2, degrees.x, degrees.y);
        setSource(fill);
        stroke(thickness);
    }

    void polygon(const Node& fill) const {
        traceRounded(cornersAround(toInt32(_formula.number(_layer, "points", 6)), 1));
        finish(&fill);
    }

    void star(const Node& fill) const {
        const int points = toInt32(_formula.number(_layer, "points", 5));
        // Tips and notches alternate, so five points need ten corners, with every second one at
        // 0.52 of the way out unless `depth` says otherwise.
        traceRounded(cornersAround(2 * points, _formula.number(_layer, "depth", 0.52)));
        finish(&fill);
    }

    void poly(const Node& list) const {
        std::vector<Point> corners;
        for (const Node& corner : list.expect(Node::Kind::List).children)
            corners.push_back(_formula.point(corner));
        traceRounded(corners);
        finish(_layer.find("fill"));
    }

    void path(const Node& data) const {
        std::istringstream words(data.scalar.toText());
        // Coordinates are single words, each of which may be a formula as long as it contains no
        // blank.
        const auto nextPoint = [&] {
            std::string x, y;
            words >> x >> y;
            return _formula.pair(data.derive(Value::list({x, y})));
        };
        for (std::string command; words >> command;) {
            if (command == "Z") {
                cairo_close_path(_canvas);
            } else if (command == "M" || command == "L") {
                const Point to = nextPoint();
                (command == "M" ? cairo_move_to : cairo_line_to)(_canvas, to.x, to.y);
            } else if (command == "Q") {
                // Read in a statement of its own, because the control point comes before the end
                // point in the data.
                const Point control = nextPoint();
                bendTo(control, nextPoint());
            } else if (command == "C") {
                // A braced list is evaluated from left to right, which the arguments of a call are
                // not bound to be.
                const Point points[] = {nextPoint(), nextPoint(), nextPoint()};
                curveTo(points[0], points[1], points[2]);
            } else {
                data.refuse(text::format("'{}' is not M, L, Q, C or Z", command));
            }
        }
        finish(_layer.find("fill"));
    }

    void lettering(const Node& words) const {
        const Node* font = _layer.find("font");
        const Lettering line{words.scalar.toText(), std::string(font ? font->scalar.text() : kUsualFont), kTracedSize};
        const Matrix before = _canvas.matrix();
        line.trace(_canvas);
        // Measures the visible outlines rather than the font's line height, so the ink itself
        // fills the box. Blank text has no ink and is refused before it could lead to a division
        // by zero.
        const Rect ink = pathExtents();
        if (ink.isEmpty())
            words.refuse("there is nothing to write");
        // Discards the measured path; otherwise the text would be drawn a second time at its
        // traced size.
        cairo_new_path(_canvas);
        fit(ink, innerHalf());
        line.trace(_canvas);
        // Restored before painting so that the stroke's width counts in the layer's units and is
        // not scaled with the letters. The path already traced does not move.
        _canvas.setMatrix(before);
        finish(_layer.find("fill"));
    }

    void emoji(const Node& glyph) const {
        const Raster raster = drawEmoji(glyph.scalar.toText());
        if (raster.pixels.empty())
            glyph.refuse(text::format("'{}' is not one emoji of the font", glyph.scalar));
        const Matrix before = _canvas.matrix();
        // Fitted to the full box, since no stroke is drawn around an emoji.
        fit({1.0 * raster.left, 1.0 * raster.top, 1.0 * raster.width, 1.0 * raster.height}, _half);
        _canvas.paint(raster);
        _canvas.setMatrix(before);
    }

    void svg(const Node& markup) const {
        const std::string written = markup.scalar.toText();
        // A fragment without its own svg element is wrapped in one of 100 by 100 units.
        const std::string document =
            written.starts_with("<svg")
                ? written
                : text::format(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 100 100">{}</svg>)", written);
        const Owned<RsvgHandle, g_object_unref> handle(
            rsvg_handle_new_from_data(asBytes(document).data(), document.size(), nullptr));
        const RsvgRectangle viewport{-_half.x, -_half.y, 2 * _half.x, 2 * _half.y};
        const Rect area = _canvas.matrix().transformBounds({viewport.x, viewport.y, viewport.width, viewport.height});
        // The box's bounds in pixels. One extra pixel before and two after make up for the
        // fractions lost in turning them into whole numbers.
        Raster raster =
            Raster::blank(toInt32(area.x) - 1, toInt32(area.y) - 1, toInt32(area.width) + 3, toInt32(area.height) + 3);
        // The library sizes its own layers from the target's corner, so that corner must be the origin.
        Raster local = Raster::blank(0, 0, raster.width, raster.height);
        const Canvas target(local);
        const Matrix before = _canvas.matrix();
        // The same matrix, shifted so that the raster's corner on the grid falls on the target's
        // origin.
        target.setMatrix(Matrix(before).translate(-raster.left, -raster.top));
        if (!handle || !rsvg_handle_render_document(handle.get(), target, &viewport, nullptr))
            markup.refuse("the SVG is malformed");
        // The pixels go back into the raster that knows its place on the grid, and it is painted
        // without a matrix because they are already in final size.
        raster.pixels = local.pixels;
        _canvas.setMatrix({});
        _canvas.paint(raster);
        _canvas.setMatrix(before);
    }

    /// Changes the matrix so that the rectangle is as large as fits.
    void fit(const Rect& ink, Point half) const {
        // One scale for both axes keeps the proportions: ink of 50 by 10 in a box of 100 by 100 is
        // doubled, not stretched tenfold in height.
        const double scale = std::min(2 * half.x / ink.width, 2 * half.y / ink.height);
        // Cairo applies the last call first: the ink's anchor point goes to the origin, is scaled
        // there and then moves to the same point of the box. "bottom-left" thus joins the two
        // bottom left corners.
        cairo_translate(_canvas, (2 * _anchor.x - 1) * half.x, (2 * _anchor.y - 1) * half.y);
        cairo_scale(_canvas, scale, scale);
        cairo_translate(_canvas, -ink.x - _anchor.x * ink.width, -ink.y - _anchor.y * ink.height);
    }

    /// Clockwise from the top.
    void traceArc(Point half, double fromDegrees, double toDegrees) const {
        if (half.x <= 0 || half.y <= 0)
            _layer.refuse("the shape has no room");
        // Saving covers the matrix but not the path, so the ellipse stays traced while a later
        // stroke gets an even width, not one squeezed along with the circle.
        cairo_save(_canvas);
        cairo_scale(_canvas, half.x, half.y);
        // Cairo counts from the right, so 90 degrees are taken off to start at the top. An end
        // smaller than the start is raised by full turns: 270 to 90 runs over the top.
        cairo_arc(_canvas, 0, 0, 1, toRadians(fromDegrees - 90), toRadians(toDegrees - 90));
        cairo_restore(_canvas);
    }

    /// Clockwise from the top, every second one drawn in to `depth`.
    std::vector<Point> cornersAround(int count, double depth) const {
        std::vector<Point> corners;
        const Point half = innerHalf();
        for (int i = 0; i < count; ++i) {
            const double angle = 2 * kPi * i / count;
            corners.push_back(Point{half.x * std::sin(angle), -half.y * std::cos(angle)} * (i % 2 ? depth : 1));
        }
        return corners;
    }

    void traceRounded(const std::vector<Point>& corners) const {
        const double radius = _formula.number(_layer, "radius", 0);
        const std::size_t count = corners.size();
        for (std::size_t i = 0; i < count; ++i) {
            // The point on an edge where the rounding begins or ends. It goes no further than the
            // edge's middle, so the bends of neighbouring corners cannot overlap: on an edge of
            // 30, a radius of 20 acts as 15.
            const auto towards = [&](std::size_t other) {
                const Point edge = corners[other % count] - corners[i];
                return corners[i] + edge.withLength(std::min(radius, edge.length() / 2));
            };
            // Adding the count before taking 1 off keeps the unsigned index from wrapping below 0
            // at the first corner.
            const Point entry = towards(i + count - 1);
            // On an empty path this acts as a move, so the first corner needs no case of its own.
            // With radius 0 both ends fall on the corner, which stays sharp.
            cairo_line_to(_canvas, entry.x, entry.y);
            bendTo(corners[i], towards(i + 1));
        }
        cairo_close_path(_canvas);
    }

    void bendTo(Point control, Point to) const {
        Point from;
        cairo_get_current_point(_canvas, &from.x, &from.y);
        // Cairo has only cubic curves; with both controls two thirds of the way to the single one,
        // the curve is the same. From (0, 0) by (3, 3) to (6, 0), they are (2, 2) and (4, 2). The
        // path must already have a current point.
        curveTo(interpolate(from, control, 2.0 / 3), interpolate(to, control, 2.0 / 3), to);
    }

    void curveTo(Point a, Point b, Point to) const { cairo_curve_to(_canvas, a.x, a.y, b.x, b.y, to.x, to.y); }

    Rect pathExtents() const {
        double left, top, right, bottom;
        cairo_path_extents(_canvas, &left, &top, &right, &bottom);
        return Rect::fromEdges(left, top, right, bottom);
    }

    double strokeWidth() const {
        const Node* field = _layer.find("stroke");
        // Checked here so that the width and the colour can be taken by index, here and in the
        // last step.
        if (field && field->children.size() != 2)
            field->refuse("[width, colour] is expected");
        return field ? _formula.number(field->children[0]) : 0;
    }

    /// Leaves room for the stroke within the box.
    Point innerHalf() const { return _half - Point{strokeWidth(), strokeWidth()} / 2; }

    /// A colour, or a list of colours for a gradient across the current path.
    void setSource(const Node& colors) const {
        if (colors.isScalar())
            return _canvas.setColor(_palette.color(colors));
        // The gradient spans the bounds of the current path, so the path must be traced before
        // this and not yet cleared.
        const Owned<cairo_pattern_t, cairo_pattern_destroy> gradient(makeGradient(pathExtents()));
        const auto last = static_cast<double>(colors.children.size()) - 1;
        for (double stop = 0; const Node& node : colors.children) {
            const Color color = _palette.color(node);
            // Stops are spread evenly: three colours lie at 0, 0.5 and 1. The lower limit of 1
            // avoids 0 / 0 for a single colour.
            cairo_pattern_add_color_stop_rgba(gradient.get(), stop++ / std::max(last, 1.0), color.red, color.green,
                                              color.blue, color.alpha);
        }
        cairo_set_source(_canvas, gradient.get());
    }

    // The caller owns the pattern that is returned.
    cairo_pattern_t* makeGradient(const Rect& area) const {
        const Node* field = _layer.find("gradient");
        const std::string direction = field ? field->scalar.toText() : "down";
        if (direction == "down")
            return cairo_pattern_create_linear(0, area.top(), 0, area.bottom());
        if (direction == "across")
            return cairo_pattern_create_linear(area.left(), 0, area.right(), 0);
        // The field exists here, as a missing one reads as "down".
        if (direction != "radial")
            field->refuse("down, across or radial is expected");
        // A unit circle, stretched by the pattern's matrix, which leads from the drawing to the
        // pattern. For an area 40 wide, a point 20 to the right of the centre lands at 1, the last
        // colour; the corners lie beyond and keep that colour.
        cairo_pattern_t* const pattern = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
        cairo_matrix_t toUnit;
        cairo_matrix_init_scale(&toUnit, 2 / area.width, 2 / area.height);
        cairo_matrix_translate(&toUnit, -area.center().x, -area.center().y);
        cairo_pattern_set_matrix(pattern, &toUnit);
        return pattern;
    }

    void stroke(double width) const {
        cairo_set_line_width(_canvas, width);
        cairo_set_line_cap(_canvas, CAIRO_LINE_CAP_ROUND);
        cairo_set_line_join(_canvas, CAIRO_LINE_JOIN_ROUND);
        // This also clears the path, so the ring needs no clearing of its own.
        cairo_stroke(_canvas);
    }

    /// Fills and strokes the current path.
    void finish(const Node* fill) const {
        const double width = strokeWidth();
        if (!fill && width <= 0)
            _layer.refuse("a fill or a stroke is missing");
        // The fill comes first, so the stroke's inner half covers it. It keeps the path, which the
        // stroke needs both for its line and for measuring a gradient.
        if (fill) {
            setSource(*fill);
            cairo_fill_preserve(_canvas);
        }
        if (width > 0) {
            setSource(_layer.find("stroke")->children[1]);
            stroke(width);
        }
        cairo_new_path(_canvas);
    }

    const Canvas& _canvas;
    const Node& _layer;
    // A reference to a temporary of the caller, which lasts just as long as the call to drawShape,
    // and so does this object.
    const Formula& _formula;
    const Palette& _palette;
    Point _anchor;
    Point _half;
};

} // namespace

void drawShape(const Canvas& canvas, const Node& layer, const Formula& formula, const Palette& palette, Point anchor) {
    Shape(canvas, layer, formula, palette, anchor).draw();
}

} // namespace zanderly::pack
