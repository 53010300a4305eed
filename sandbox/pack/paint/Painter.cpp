/*
 * Paints a recipe's layer together with the layers nested in it. Both entry points scale a canvas
 * from units to pixels and hand the layer to a Layer, which works out its box, places each copy,
 * draws the shape there and recurses into the inner layers, with its own box as the one around
 * them. Each level takes the canvas's matrix as its surroundings and puts it back afterwards.
 * Effects, alpha and blending take a detour over a separate canvas, so that they act on the layer
 * as a whole.
 */
#include "sandbox/pack/paint/Painter.h"

#include "base/Numbers.h"
#include "base/Text.h"
#include "sandbox/pack/paint/Copies.h"
#include "sandbox/pack/paint/Effects.h"
#include "sandbox/pack/paint/Shapes.h"

#include <algorithm>
#include <cmath>

namespace zanderly::pack {

namespace {

constexpr std::string_view kLayerFields =
    "size inset at anchor rotate scale flip plane alpha blend repeat scatter layers";

/// The skew that lays a flat drawing on the ground or on one of the two walls that face the player.
Matrix planeMatrix(const Node& plane) {
    // About 0.48: along a tile's edge, 100 units across go with 48 units up or down.
    constexpr double kSlope = kHalfTile.y / kHalfTile.x;
    if (plane.scalar == "ground")
        return Matrix().rotate(kPi / 4).scale(1, kSlope);
    if (plane.scalar != "left" && plane.scalar != "right")
        plane.refuse("ground, left or right is expected");
    // Only y changes, in proportion to x, so upright lines stay upright. A point 10 to the right
    // of the anchor ends 4.8 lower on the left wall and 4.8 higher on the right one.
    return {.b = plane.scalar == "left" ? kSlope : -kSlope};
}

/// From the layer's anchor to the box around it.
Matrix placement(const Node& layer, const Formula& outer) {
    Matrix matrix;
    if (const Node* scale = layer.find("scale"))
        matrix.scale(outer.pair(*scale).x, outer.pair(*scale).y);
    if (const Node* flip = layer.find("flip"); flip && flip->scalar.truthy())
        matrix.scale(-1, 1);
    matrix.rotate(toRadians(outer.number(layer, "rotate", 0)));
    if (const Node* plane = layer.find("plane"))
        matrix.concat(planeMatrix(*plane));
    const Point at = outer.point(layer, "at");
    // The move comes last, so that scale, flip, rotation and plane turn about the anchor and leave
    // `at` in the outer box's own units.
    return matrix.translate(at.x, at.y);
}

std::vector<Matrix> placements(const Node& layer, const Formula& outer) {
    const Matrix first = placement(layer, outer);
    // With both fields given, `repeat` wins and `scatter` has no effect.
    if (const Node* repeat = layer.find("repeat"))
        return repeated(*repeat, first, outer);
    if (const Node* scatter = layer.find("scatter"))
        return scattered(*scatter, first, outer);
    return {first};
}

cairo_operator_t blending(const Node& layer) {
    const Node* blend = layer.find("blend");
    if (!blend)
        return CAIRO_OPERATOR_OVER;
    // Paints only where something is already painted and keeps the alpha found there.
    if (blend->scalar == "inside")
        return CAIRO_OPERATOR_ATOP;
    if (blend->scalar == "behind")
        return CAIRO_OPERATOR_DEST_OVER;
    if (blend->scalar != "erase")
        blend->refuse("inside, behind or erase is expected");
    // The layer's colours do not matter here: its alpha alone takes away from what is already
    // painted.
    return CAIRO_OPERATOR_DEST_OUT;
}

Raster develop(const Canvas& canvas, const Node& layer) {
    try {
        return canvas.developed();
    } catch (const std::length_error& error) {
        layer.refuse(error.what());
    }
}

/// One layer, measured against the box that it lies in.
class Layer {
public:
    // The effects are measured against the box without a margin, because their reach, which sets
    // the margin, is known only once they exist.
    Layer(const Node& recipe, Size around, const Palette& palette)
        : _recipe(recipe), _palette(palette), _outer(around), _effects(recipe, Formula(box(0)), palette) {
        allowFields(recipe, text::format("{} {} {}", kLayerFields, kShapeFields, Effects::kFields));
    }

    void paint(const Canvas& canvas) const {
        const double alpha = _outer.number(_recipe, "alpha", 1);
        const cairo_operator_t blend = blending(_recipe);
        const Matrix around = canvas.matrix();
        // Straight painting is only right if nothing has to treat the layer as one picture.
        // Otherwise overlapping copies would show through each other at half alpha, and an inner
        // layer that erases would also erase what lies beneath this one.
        if (!_effects.any() && alpha == 1 && blend == CAIRO_OPERATOR_OVER && !holdsBlendedLayer()) {
            paintCopies(canvas, around);
        } else {
            const Canvas apart;
            paintCopies(apart, around);
            const Raster drawn = develop(apart, _recipe);
            // The developed raster is already in pixels, so the surrounding matrix must not be
            // applied a second time.
            canvas.setMatrix({});
            cairo_set_operator(canvas, blend);
            // The root of the determinant is the number of pixels per unit: a scale of 2 on both
            // axes has the determinant 4 and gives 2.
            canvas.paint(_effects.apply(drawn, std::sqrt(std::abs(around.determinant()))), alpha);
            cairo_set_operator(canvas, CAIRO_OPERATOR_OVER);
        }
        // The next sibling reads this matrix as its own surroundings.
        canvas.setMatrix(around);
    }

private:
    /// The given size, or else all of the box around but for a margin.
    Size box(double margin) const {
        const Node* size = _recipe.find("size");
        const Node* inset = _recipe.find("inset");
        // The margin counts only without a `size`, while the inset is taken off either way. In a
        // box of 100 by 100, a margin of 5 and an inset of 10 leave 100 - 10 - 20 = 70 on each
        // axis.
        const Point whole =
            size ? _outer.pair(*size) : Point{_outer.box().width - 2 * margin, _outer.box().height - 2 * margin};
        const Point inner = whole - (inset ? _outer.pair(*inset) * 2 : Point{});
        if (inner.x <= 0 || inner.y <= 0)
            _recipe.refuse("the layer has no room");
        return {inner.x, inner.y};
    }

    std::span<const Node> innerLayers() const {
        const Node* layers = _recipe.find("layers");
        return layers ? std::span(layers->children) : std::span<const Node>();
    }

    // Direct children are enough, since a deeper blended layer makes its own parent paint apart.
    bool holdsBlendedLayer() const {
        return std::ranges::any_of(innerLayers(), [](const Node& inner) { return inner.find("blend") != nullptr; });
    }

    void paintCopies(const Canvas& canvas, const Matrix& around) const {
        const Size own = box(_effects.reach());
        const Node* anchorField = _recipe.find("anchor");
        const Point anchor = anchorField ? shareOfBox(*anchorField) : Point{0.5, 0.5};
        // Shapes are drawn around the middle of their box, and this shift brings the anchor to the
        // origin instead. For "bottom-left" in a box of 40 by 20 it is (20, -10), which takes the
        // corner (-20, 10) to (0, 0).
        const Matrix toAnchor{.tx = (0.5 - anchor.x) * own.width, .ty = (0.5 - anchor.y) * own.height};
        for (const Matrix& copy : placements(_recipe, _outer)) {
            // A matrix that flattens everything has no inverse, and cairo does not accept one.
            if (copy.determinant() == 0)
                _recipe.refuse("the scale must not be 0");
            canvas.setMatrix(toAnchor.then(copy).then(around));
            drawShape(canvas, _recipe, Formula(own), _palette, anchor);
            for (const Node& inner : innerLayers())
                Layer(inner, own, _palette).paint(canvas);
        }
    }

    const Node& _recipe;
    const Palette& _palette;
    // Must stay declared before the effects, whose initializer measures the box with it.
    Formula _outer;
    Effects _effects;
};

} // namespace

Raster paintLoose(const Node& layer, const Palette& palette, double pixelsPerUnit) {
    const Canvas canvas;
    canvas.setMatrix(Matrix().scale(pixelsPerUnit, pixelsPerUnit));
    Layer(layer, kUsualBox, palette).paint(canvas);
    // Trimming first makes the margin exactly one pixel, however much clear space the drawing had.
    return develop(canvas, layer).trimmed().grown(1);
}

Raster paintFramed(const Node& layer, const Palette& palette, double pixelsPerUnit, Size frame) {
    // Whole pixels, and at least one, even for a tiny frame.
    const auto pixels = [pixelsPerUnit](double units) { return std::max(1.0, roundHalfUp(units * pixelsPerUnit)); };
    const Size size{pixels(frame.width), pixels(frame.height)};
    Raster raster = Raster::blank(0, 0, toInt32(size.width), toInt32(size.height));
    const Canvas canvas(raster);
    // The scale follows the rounded size, so that the frame fills the raster to its edges: 10.3
    // units at 2 pixels each become 21 pixels, and the scale is 21 / 10.3 instead of 2.
    canvas.setMatrix({size.width / frame.width, 0, 0, size.height / frame.height, size.width / 2, size.height / 2});
    Layer(layer, frame, palette).paint(canvas);
    return raster;
}

} // namespace zanderly::pack
