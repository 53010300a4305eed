/*
 * Builds common arrangements of elements on top of the container's add functions. Single children
 * are scaled and positioned first, then attached, then told that they were added. The frame and
 * card builders stretch and mirror a few small pictures around a box, and the text row measures
 * its fields to place them one after another.
 */
#include "gui/GUIUtil.h"

#include "gui/Elements.h"
#include "gui/images/GUIImage.h"
#include "gui/text/GUITextField.h"

namespace zanderly::gui::GUIUtil {
namespace {

void transform(GUIContainer& child, Point at, double scaleX, double scaleY) {
    child.setPosition(at);
    // Since 1 means "leave it", a child that already has another scale cannot be set back to 1
    // through this path.
    if (scaleX != 1)
        child.setScaleX(scaleX);
    if (scaleY != 1)
        child.setScaleY(scaleY);
}

} // namespace

void addTo(GUIContainer& parent, GUIContainer& child, double x, double y, double scaleX, double scaleY) {
    transform(child, {x, y}, scaleX, scaleY);
    parent.addChild(child);
    // Sent last, so that listeners find the child placed and already in its parent.
    child.node().dispatch(kAdded);
}

void addBoxFrame(GUIContainer& parent, const Rect& box) {
    // A side's picture rises above its point and a corner's reaches up and left of it, both 32 units.
    constexpr double kPiece = 32;
    // A box of 320 by 160 at the origin gives left 32, right 288, top 32 and bottom 128, so the
    // horizontal sides are stretched by 256 / 32 = 8. The box has to be more than 64 units each
    // way for the stretch to stay positive.
    const double left = box.x + kPiece;
    const double right = box.x + box.width - kPiece;
    const double top = box.y + kPiece;
    const double bottom = box.y + box.height - kPiece;
    // The bottom edge reuses the top pictures with a y scale of -1, and the right corners mirror
    // the left ones.
    for (const auto [edge, flip] : {std::pair{top, 1.0}, std::pair{bottom, -1.0}}) {
        addTo(parent, *asset("window_container_side", kWithAlpha), left, edge, (right - left) / kPiece, flip);
        addTo(parent, *asset("window_container_corner_out", kWithAlpha), left, edge, 1, flip);
        addTo(parent, *asset("window_container_corner_out", kWithAlpha), right, edge, -1, flip);
    }
    for (const auto [edge, outward] : {std::pair{left, -1.0}, std::pair{right, 1.0}}) {
        const auto side = asset("window_container_side", kWithAlpha);
        side->setRotation(90);
        // The turned side takes its length in the y scale, 96 / 32 = 3 for the box above, while
        // the x scale only mirrors it.
        addTo(parent, *side, edge, top, outward, (bottom - top) / kPiece);
    }
}

void addToAt(GUIContainer& parent, GUIContainer& child, double x, double y, double scaleX, double scaleY, int index) {
    transform(child, {x, y}, scaleX, scaleY);
    parent.addChildAt(child, index);
    child.node().dispatch(kAdded);
}

Ref<GUITextField> addLabel(GUIContainer& parent, std::string_view text, std::string_view style, const Rect& box,
                           HAlign hAlign) {
    auto field = parent.add(make<GUITextField>(style, box.width, box.height, text), box.topLeft());
    field->setHAlign(hAlign);
    field->setVAlign(VAlign::Middle);
    return field;
}

Ref<GUIContainer> alignTexts(const std::vector<Ref<GUITextField>>& texts, HAlign hAlign, VAlign vAlign, double offset) {
    Ref<GUIContainer> row = make<GUIContainer>();
    double x = 0;
    for (const Ref<GUITextField>& field : texts) {
        // Left alignment makes each text start exactly at its field's x, which the running sum
        // relies on.
        field->setHAlign(HAlign::Left);
        field->setVAlign(vAlign);
        row->add(field, {x, -vexlin::alignedOffset(forRenderer(vAlign), field->getTextHeight())});
        x += field->getProperTextWidth() + offset;
    }
    // The last field added a gap that nothing follows, so it is taken off: widths 100 and 60 with
    // an offset of 10 leave x at 180 and a row width of 170.
    row->setX(-vexlin::alignedOffset(forRenderer(hAlign), x - offset));
    return row;
}

namespace {

Ref<GUIImage> putPiece(GUIContainer& parent, const std::string& name, Point at, Point scale) {
    Ref<GUIImage> image = parent.add(asset(name), at);
    // Set directly rather than through `add`, so a scale of exactly 1 is applied as well.
    image->setScaleX(scale.x);
    image->setScaleY(scale.y);
    image->setMouseEnabled(false);
    return image;
}

} // namespace

void addDecorations(GUIContainer& parent, std::span<const Decoration> pieces) {
    for (const Decoration& piece : pieces) {
        const Ref<GUIImage> image = parent.add(asset(piece.name, kCentered), piece.at);
        image->setScaleX(piece.scale.x);
        image->setScaleY(piece.scale.y);
        image->setRotation(piece.rotation);
        image->setMouseEnabled(false);
    }
}

void addCard(GUIContainer& parent, std::string_view pieces, const Rect& box) {
    const std::string name(pieces);
    // The fill reaches a little under the edges, so that no seam shows between them at any scale.
    constexpr double kOverlap = 2;
    // The fill is added first so that the edges are drawn over it, and at scale 1 because the size
    // of a piece is only known from the picture itself.
    const Ref<GUIImage> fill = putPiece(parent, name + "_fill", box.topLeft() - Point{kOverlap, kOverlap}, {1, 1});
    const double piece = fill->originalImageWidth;
    // For a box 200 wide and pieces of 40 this is 204 / 40 = 5.1. The height divides by the
    // picture's width too, which relies on square pieces.
    fill->setScaleX((box.width + 2 * kOverlap) / piece);
    fill->setScaleY((box.height + 2 * kOverlap) / piece);
    // The first pass lays the top edge, the left side and the two top corners; the second mirrors
    // them into the bottom edge, the right side and the bottom corners.
    for (const double flip : {1.0, -1.0}) {
        const double y = flip > 0 ? box.y : box.bottom();
        const double x = flip > 0 ? box.x : box.right();
        putPiece(parent, name + "_side", {box.x, y}, {box.width / piece, flip});
        // The top edge's piece turned a quarter runs down the sides.
        const Ref<GUIImage> upright = putPiece(parent, name + "_side", {x, box.y}, {-flip, box.height / piece});
        upright->setRotation(90);
        putPiece(parent, name + "_corner", {box.x, y}, {1, flip});
        putPiece(parent, name + "_corner", {box.right(), y}, {-1, flip});
    }
}

} // namespace zanderly::gui::GUIUtil
