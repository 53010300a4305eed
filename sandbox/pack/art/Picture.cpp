/*
 * Splits a picture's recipe into its framing and the layer to draw, and later cuts the painted
 * pixels to that framing. The framing fields are taken off before the rest is planned, so that
 * pictures which differ only in crop or origin can share one painted drawing.
 */
#include "sandbox/pack/art/Picture.h"

#include "base/Numbers.h"
#include "base/Text.h"
#include "sandbox/pack/paint/Formula.h"

#include <cmath>

namespace zanderly::pack {

namespace {

Rect readCrop(const Node& crop, Size frame) {
    if (crop.children.size() != 4)
        crop.refuse("[x, y, width, height] is expected");
    const auto item = [&](std::size_t index) { return Formula(frame).number(crop.children[index]); };
    const Rect rect{item(0), item(1), item(2), item(3)};
    if (rect.isEmpty() || !Rect{0, 0, frame.width, frame.height}.contains(rect))
        crop.refuse("the crop must lie within the picture");
    return rect;
}

// A list is a position in units; anything else is a share of the box, by default its middle.
// Shares round up to whole units: the middle of 25 is 13.
Point readOrigin(const std::optional<Node>& origin, Size size) {
    if (origin && origin->isList())
        return Formula(size).pair(*origin);
    const Point share = origin ? shareOfBox(*origin) : Point{0.5, 0.5};
    return {std::ceil(share.x * size.width), std::ceil(share.y * size.height)};
}

} // namespace

// At a detail of 2, a raster 60 pixels wide that starts at -30 covers 30 units from -15.
Sprite Sprite::loose(Raster raster, double detail) {
    const Rect area{raster.left / detail, raster.top / detail, raster.width / detail, raster.height / detail};
    return {std::move(raster), area};
}

Picture::Picture(Node recipe, Studio& studio) : _name(recipe.key) {
    const std::optional<Node> size = recipe.take("size");
    const std::optional<Node> crop = recipe.take("crop");
    const std::optional<Node> origin = recipe.take("origin");
    const double detail = Formula().number(recipe, "detail", 1);
    recipe.take("detail");

    std::optional<Size> frame;
    if (size) {
        const Point sides = Formula().pair(*size);
        frame = Size{std::ceil(sides.x), std::ceil(sides.y)};
        _crop = crop ? readCrop(*crop, *frame) : Rect{0, 0, frame->width, frame->height};
        _origin = readOrigin(origin, _crop.size());
    } else if (crop || origin) {
        recipe.refuse("a picture with a crop or an origin needs a size");
    }
    _drawing = studio.plan(std::move(recipe), detail, frame);
}

// Crop and origin are added because the drawing's own key leaves them out.
std::string Picture::key() const {
    return text::format("{} {} {} {} {} {} {}", _drawing.key, _crop.x, _crop.y, _crop.width, _crop.height, _origin.x,
                        _origin.y);
}

Sprite Picture::paint(Studio& studio) const {
    const Raster whole = studio.paint(_drawing);
    if (!_drawing.frame)
        return Sprite::loose(whole, _drawing.detail);
    // Edges are rounded, not sizes, so that adjoining crops meet without gap or overlap. At a
    // detail of 1.5, a crop from 3 to 6 covers pixels 5 to 9, thus 4 of them.
    const auto pixels = [this](double units) { return toInt32(roundHalfUp(units * _drawing.detail)); };
    const int left = pixels(_crop.x);
    const int top = pixels(_crop.y);
    return {whole.cut(left, top, std::max(1, pixels(_crop.right()) - left), std::max(1, pixels(_crop.bottom()) - top)),
            {-_origin.x, -_origin.y, _crop.width, _crop.height}};
}

} // namespace zanderly::pack
