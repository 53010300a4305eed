// The frame that every book draws before its pages: leather, the paper beneath, the two sheets and the ring spine.
// The right half is the left one mirrored about the spine; sizes come from stretching the frames' small pieces.
#include "gui/Elements.h"
#include "gui/GUIUtil.h"
#include "ui/books/Book.h"

namespace zanderly::ui {

using namespace gui;

namespace {

constexpr int kSides[] = {-1, 1};
/// The frames' corners, sides and fills are squares of this size.
constexpr double kPiece = 64;

/// A box on the right of the spine, by its inner part, which the fill covers; edges and corners lie around it.
struct Box {
    double left;
    double top;
    double right;
    double bottom;
};

// The book stands with its middle 764 units above the screen's bottom edge; its leather ends 40 units short of it.
constexpr Box kLeather{0, -470, 820, 660};
constexpr Box kUnderPaper{56, -470, 790, 644};
/// The bottom stitches run along the strip of leather below the paper.
constexpr double kBottomStitchesBelow = 56;
constexpr Box kSheet{60, -448, 760, 640};
constexpr int kSheetBands = 5;

constexpr int kRings = 9;
constexpr double kFirstRingY = -400;
constexpr double kRingStep = 122;

/// A picture at a point of the right half, turned onto the half of that side.
Ref<GUIImage> put(GUIContainer& layer, std::string_view name, int side, Point at, Point scale = {1, 1}) {
    Ref<GUIImage> image = asset(name, kWithAlpha);
    GUIUtil::addTo(layer, *image, at.x * side, at.y, scale.x * side, scale.y);
    return image;
}

/// A side piece that runs down an edge from a point: the top edge's piece turned a quarter, facing out or in.
void putUpright(GUIContainer& layer, std::string_view name, int side, Point at, double length, bool outward) {
    const Ref<GUIImage> image = asset(name, kWithAlpha);
    // The picture turns within its node, and the node's scale then stretches the turned piece down the edge.
    image->setRotation(90);
    GUIUtil::addTo(layer, *image, at.x * side, at.y, outward ? side : -side, length / kPiece);
}

/// The pieces of a frame around a box: its fill, the four edges and the corners that `corners` names.
void frame(GUIContainer& layer, std::string_view pieces, int side, const Box& box, bool innerEdge) {
    const std::string name(pieces);
    const double width = box.right - box.left;
    const double height = box.bottom - box.top;
    put(layer, name + "_fill", side, {box.left, box.top}, {width / kPiece, height / kPiece});
    put(layer, name + "_side", side, {box.left, box.top}, {width / kPiece, 1});
    put(layer, name + "_side", side, {box.left, box.bottom}, {width / kPiece, -1});
    putUpright(layer, name + "_side", side, {box.right, box.top}, height, true);
    put(layer, name + "_corner", side, {box.right, box.top}, {-1, 1});
    put(layer, name + "_corner", side, {box.right, box.bottom}, {-1, -1});
    if (innerEdge) {
        putUpright(layer, name + "_side", side, {box.left, box.top}, height, false);
        put(layer, name + "_corner", side, {box.left, box.top});
        put(layer, name + "_corner", side, {box.left, box.bottom}, {1, -1});
    }
}

} // namespace

void Book::setupCover() {
    GUIContainer& layer = coverLayer();
    for (const int side : kSides) {
        frame(layer, "window_leather", side, kLeather, false);
        put(layer, "window_leather_colors", side, {(kLeather.left + kLeather.right) / 2, 110}, {3.4, 3.4});
        // Stitches down the outer edge and along the bottom.
        for (int stitch = 0; stitch < 22; ++stitch) {
            const double y = kLeather.top - 20 + 54 * stitch;
            put(layer, "window_leather_sew", side, {kLeather.right + 30, y}, {0.28, 3.6});
            put(layer, "window_leather_sew", side, {kLeather.left - 10, y}, {0.28, 3.6});
        }
        for (int stitch = 0; stitch < 17; ++stitch)
            put(layer, "window_leather_sew", side,
                {kLeather.left + 20 + 48.0 * stitch, kLeather.bottom + kBottomStitchesBelow});
    }
}

void Book::setupBackPaper() {
    GUIContainer& layer = coverLayer();
    for (const int side : kSides) {
        const Box& box = kUnderPaper;
        put(layer, "window_paper_shadow", side, {box.left, box.top - 40},
            {(box.right - box.left + 80) / 32, (box.bottom - box.top + 100) / 32});
        frame(layer, "window_paper_under", side, box, false);
    }
}

void Book::setupFrontPaper() {
    GUIContainer& layer = backPageLayer();
    for (const int side : kSides) {
        frame(layer, "window_paper", side, kSheet, false);
        // The fill in bands, so that the sheet reads as paper laid on paper.
        const double band = (kSheet.bottom - kSheet.top) / kSheetBands;
        for (int piece = 1; piece < kSheetBands; ++piece)
            put(layer, "window_paper_fill", side, {kSheet.left, kSheet.top + band * piece},
                {(kSheet.right - kSheet.left) / kPiece, 2 / kPiece});
        put(layer, "window_paper_tear_02", side, {kSheet.left + 70, kSheet.top - kPiece + 8});
        put(layer, "window_paper_tear_03", side, {kSheet.left + 150, kSheet.top - kPiece + 8});
        put(layer, "window_paper_tear_04", side, {kSheet.left + 460, kSheet.bottom + kPiece - 8});
        put(layer, "window_paper_stain_big", side, {(kSheet.left + kSheet.right) / 2, 80});
    }
}

void Book::setupSpine() {
    for (int ring = 0; ring < kRings; ++ring)
        spineLayer().add(asset("window_paper_rings_double"), {0, kFirstRingY + kRingStep * ring});
}

} // namespace zanderly::ui
